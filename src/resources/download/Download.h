#pragma once

#include "platform/http/Http.h"

#include <optional>

namespace sorrelwick::bundles {

/// One file on its way into the update folder. It grows in a temporary file named after its CRC, which
/// outlasts pauses, lost connections and restarts.
class Download final : public Trackable {
public:
    Download(std::string url, std::string filename, std::string hash, std::int64_t len);
    ~Download() { m_transfer.Abort(); }

    const std::string url;
    /// Where it is installed.
    const std::string filename;
    /// The CRC text and the length that it should have.
    const std::string hash;
    const std::int64_t len;

    /// Asks for whatever the temporary file lacks.
    void Start();
    void Pause() { Cancel(true); }
    void UnPause() { Start(); }
    /// Stops the transfer, and deletes the temporary file unless it is to be saved.
    void Cancel(bool save);
    /// Drops a failed attempt and waits before the next, which takes up where the connection was lost, or
    /// else starts from the first byte. The first wait is a second, and each further failure of this file
    /// doubles it, up to half a minute: a file that is not there is asked for every half minute, for as long
    /// as it takes. A new download of it starts again with a second.
    void Retry();
    /// Sends the attempt that `Retry` put off, once its wait is over.
    void StartWhenDue();
    /// Between `Retry` and the attempt that it put off. `UnPause` ends the wait at once.
    bool IsWaiting() const { return m_retryTime.has_value(); }

    /// Checks and installs a download whose transfer has ended. False, with `Error` set, when it failed.
    bool Finish();
    bool IsValid();
    /// Puts the file in place and remembers its CRC. Throws `FileError`, and then leaves the old file whole.
    void Copy();

    /// The transfer has ended, in whatever way.
    bool IsFinished() const { return m_isFinished; }
    const std::string& Error() const { return m_error; }
    /// The failure was the disk's, which refused the bytes: a full or read-only one.
    bool CannotBeStored() const { return m_cannotBeStored; }
    /// The bytes in the temporary file.
    std::int64_t Position() const { return m_position; }
    std::string TempPath() const;
    std::string ToString() const;

private:
    bool Write(std::string_view bytes);
    void OnResponse(const HttpResponse& response);

    HttpTransfer m_transfer;
    std::string m_error;
    std::int64_t m_position;
    /// On the unscaled clock of the frames.
    std::optional<double> m_retryTime;
    double m_nextWait;
    bool m_isFinished = false;
    bool m_wasCutOff = false;
    bool m_cannotBeStored = false;
};

} // namespace sorrelwick::bundles
