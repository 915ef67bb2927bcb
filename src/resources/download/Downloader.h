#pragma once

#include "platform/core/Signal.h"
#include "resources/download/Download.h"

namespace sorrelwick::bundles {

/// A queue of downloads, idle until `Start`. A file that fails to come is retried for as long as it takes,
/// after a wait that grows with each failure of that file (see `Download::Retry`); while it waits, it keeps
/// its place among the transfers. One that the disk refuses is given up, since trying again would only fail
/// again, and the queue ends with `onFailed` in place of `onFinished` once the other files are through.
class Downloader {
public:
    /// Is given the position, the size and the speed, at most once in each `sampleTime`.
    Signal<std::int64_t, std::int64_t, float> onUpdate;
    Signal<> onFinished;
    /// Is given the error of the first file that was given up.
    Signal<std::string> onFailed;
    std::size_t maxDownloads = 3;
    float sampleTime = 1;

    void AddDownload(std::string url, std::string filename, std::string hash, std::int64_t len);
    void Start();
    void Pause();
    void UnPause();
    /// Ends the queue without `onFinished`. Partial files are kept.
    void Clear();
    /// Raises `onFinished`, or `onFailed` if a file was given up, and ends the queue.
    void Finish();
    /// The step of each frame. The asset manager calls it for the queues that it made.
    void Update();

    bool IsDone() const { return m_isDone; }
    /// The bytes that were missing when the downloads were added, and how many of them have come.
    std::int64_t Size() const { return m_size; }
    std::int64_t Position() const { return m_position; }
    /// In bytes a second.
    float Speed() const { return m_speed; }
    const std::vector<std::unique_ptr<Download>>& Downloads() const { return m_downloads; }
    /// Whether the temporary file of that CRC is being written.
    bool IsFetching(std::string_view hash) const;

    static std::string GetDisplaySize(std::int64_t downloadSize);
    static std::string GetDisplaySpeed(float downloadSpeed);

private:
    void StartPrepared();
    void CollectFinished();
    void ReportProgress();

    std::vector<std::unique_ptr<Download>> m_downloads;
    std::vector<Download*> m_prepared;
    std::vector<Download*> m_progressing;
    std::string m_failure;
    std::int64_t m_size = 0;
    std::int64_t m_position = 0;
    float m_speed = 0;
    double m_lastSampleTime = 0;
    std::int64_t m_lastSamplePosition = 0;
    bool m_isStarted = false;
    bool m_isPaused = false;
    bool m_isDone = false;
};

} // namespace sorrelwick::bundles

namespace sorrelwick {
using bundles::Downloader;
}
