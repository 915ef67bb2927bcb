#include "resources/download/Downloader.h"

#include "kernel/log/Log.h"
#include "platform/loop/FrameTime.h"
#include "resources/download/Updater.h"

#include <algorithm>

namespace sorrelwick::bundles {
namespace {

constexpr std::int64_t KiB = 1024;
constexpr std::int64_t MiB = KiB * KiB;

std::int64_t MissingBytes(const Download& download) {
    return std::max<std::int64_t>(download.len - download.Position(), 0);
}

} // namespace

void Downloader::AddDownload(std::string url, std::string filename, std::string hash, std::int64_t len) {
    m_downloads.push_back(
        std::make_unique<Download>(std::move(url), std::move(filename), std::move(hash), len));
    m_size += MissingBytes(*m_downloads.back());
}

void Downloader::Start() {
    if (m_isDone && m_downloads.empty())
        return;
    m_prepared.clear();
    for (const auto& download : m_downloads)
        if (std::ranges::count(m_progressing, download.get()) == 0)
            m_prepared.push_back(download.get());
    m_lastSampleTime = FrameTime::UnscaledSinceStart();
    m_lastSamplePosition = 0;
    m_failure.clear();
    m_isStarted = true;
    m_isDone = false;
}

void Downloader::Pause() {
    if (!std::exchange(m_isPaused, true))
        std::ranges::for_each(m_progressing, &Download::Pause);
}

void Downloader::UnPause() {
    if (std::exchange(m_isPaused, false))
        std::ranges::for_each(m_progressing, &Download::UnPause);
}

void Downloader::Clear() {
    m_prepared.clear();
    m_progressing.clear();
    m_downloads.clear();
    m_failure.clear();
    m_size = m_position = 0;
    m_isDone = true;
}

void Downloader::Finish() {
    m_isDone = true;
    if (m_failure.empty())
        onFinished.RaiseGuarded();
    else
        onFailed.RaiseGuarded(m_failure);
}

void Downloader::Update() {
    if (!m_isStarted || m_isPaused || m_isDone)
        return;
    StartPrepared();
    CollectFinished();
    if (m_prepared.empty() && m_progressing.empty())
        Finish();
    ReportProgress();
}

bool Downloader::IsFetching(std::string_view hash) const {
    return std::ranges::count(m_progressing, hash, &Download::hash) > 0;
}

void Downloader::StartPrepared() {
    // Files with the same content share a temporary file, so they take turns.
    const auto isFree = [this](const Download* download) {
        return !IsFetching(download->hash) && !Updater::Instance().IsFetching(download->hash);
    };
    while (m_progressing.size() < maxDownloads) {
        const auto next = std::ranges::find_if(m_prepared, isFree);
        if (next == m_prepared.end())
            return;
        m_progressing.emplace_back(*next)->Start();
        m_prepared.erase(next);
    }
}

void Downloader::CollectFinished() {
    std::erase_if(m_progressing, [this](Download* download) {
        if (download->IsWaiting())
            download->StartWhenDue();
        if (!download->IsFinished() || download->IsWaiting())
            return false;
        if (download->Finish())
            return true;
        Log::Error("Download Error:{0}, {1}", download->url, download->Error());
        if (download->CannotBeStored()) {
            if (m_failure.empty())
                m_failure = download->Error();
            download->Cancel(false);
            return true;
        }
        download->Retry();
        return false;
    });
}

void Downloader::ReportProgress() {
    std::int64_t missing = 0;
    for (const auto& download : m_downloads)
        missing += MissingBytes(*download);
    m_position = std::max<std::int64_t>(m_size - missing, 0);

    const double elapsed = FrameTime::UnscaledSinceStart() - m_lastSampleTime;
    if (elapsed < sampleTime)
        return;
    m_speed = static_cast<float>((m_position - m_lastSamplePosition) / elapsed);
    m_lastSampleTime = FrameTime::UnscaledSinceStart();
    m_lastSamplePosition = m_position;
    onUpdate.RaiseGuarded(m_position, m_size, m_speed);
}

std::string Downloader::GetDisplaySize(std::int64_t downloadSize) {
    if (downloadSize >= MiB)
        return Format("{0:f2}MB", static_cast<float>(downloadSize) / MiB);
    return downloadSize >= KiB ? Format("{0:f2}KB", downloadSize / KiB) : Format("{0:f2}B", downloadSize);
}

std::string Downloader::GetDisplaySpeed(float downloadSpeed) {
    if (downloadSpeed >= MiB)
        return Format("{0:f2}MB/s", downloadSpeed / MiB);
    return downloadSpeed >= KiB ? Format("{0:f2}KB/s", downloadSpeed / KiB)
                                : Format("{0:f2}B/s", downloadSpeed);
}

} // namespace sorrelwick::bundles
