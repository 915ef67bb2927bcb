#include "resources/download/Download.h"

#include "platform/core/Console.h"
#include "platform/loop/FrameTime.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PlayerPreferences.h"
#include "resources/Assets.h"
#include "resources/bundles/Utility.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace sorrelwick::bundles {
namespace {

constexpr double FirstRetryWait = 1;
constexpr double LongestRetryWait = 30;

} // namespace

Download::Download(std::string url, std::string filename, std::string hash, std::int64_t len)
    : url(std::move(url)), filename(std::move(filename)), hash(std::move(hash)), len(len),
      m_position(Files::Size(TempPath()).value_or(0)), m_nextWait(FirstRetryWait) {}

void Download::Start() {
    m_transfer.Abort();
    m_retryTime.reset();
    m_error.clear();
    m_wasCutOff = m_cannotBeStored = false;
    m_position = Files::Size(TempPath()).value_or(0);
    // Writing nothing makes the file, which an empty bundle needs too.
    m_isFinished = !Write({}) || m_position >= len;
    if (!m_isFinished)
        m_transfer = Http::Send({.url = url, .rangeStart = m_position, .onData = {this, &Download::Write}},
                                {this, &Download::OnResponse});
}

void Download::Cancel(bool save) {
    m_transfer.Abort();
    if (!save)
        Guarded([this] { Files::Remove(TempPath()); });
}

void Download::Retry() {
    Cancel(m_wasCutOff);
    m_position = Files::Size(TempPath()).value_or(0);
    m_retryTime = FrameTime::UnscaledSinceStart() + m_nextWait;
    m_nextWait = std::min(m_nextWait * 2, LongestRetryWait);
}

void Download::StartWhenDue() {
    if (m_retryTime && FrameTime::UnscaledSinceStart() >= *m_retryTime)
        Start();
}

bool Download::Finish() {
    try {
        if (m_error.empty() && IsValid())
            Copy();
    } catch (const FileError& failure) {
        m_error = failure.what();
        m_cannotBeStored = true;
    }
    return m_error.empty();
}

bool Download::IsValid() {
    const auto size = Files::Size(TempPath());
    if (!size || static_cast<std::int64_t>(*size) != len) {
        m_error = fmt::format("文件长度校验不通过，期望值:{}，实际值:{}", len, size.value_or(0));
        return false;
    }
    if (Assets::Settings().verifyBy == VerifyBy::CRC) {
        std::ifstream file(TempPath(), std::ios::binary);
        if (const std::string actual = Utility::GetCRC32Hash(file); !Utility::VerifyCrc32Hash(actual, hash)) {
            m_error = fmt::format("文件hash校验不通过，期望值:{}，实际值:{}", hash, actual);
            return false;
        }
    }
    return true;
}

void Download::Copy() {
    Files::CopyAtomically(TempPath(), filename);
    PlayerPreferences::SetString(filename, hash);
    PlayerPreferences::Save();
    Files::Remove(TempPath());
}

std::string Download::TempPath() const {
    return Folders::TemporaryCache() + "/" + hash;
}

std::string Download::ToString() const {
    return fmt::format("{}, size:{}, hash:{}", url, len, hash);
}

bool Download::Write(std::string_view bytes) {
    try {
        Files::Append(TempPath(), bytes);
    } catch (const FileError& failure) {
        m_error = failure.what();
        m_cannotBeStored = true;
        return false;
    }
    m_position += std::ssize(bytes);
    return m_position <= len;
}

void Download::OnResponse(const HttpResponse& response) {
    m_isFinished = true;
    // A transfer that `Write` ended has its error already, or is about to fail the length check.
    if (!m_error.empty() || m_position > len)
        return;
    m_wasCutOff = response.IsNetworkError();
    if (m_wasCutOff)
        m_error = fmt::format("Error downloading [{}]: [{}]", url, response.error);
    else if (response.IsHttpError())
        m_error = fmt::format("Error downloading [{}]: [{}] [{}]", url, response.status, response.error);
}

} // namespace sorrelwick::bundles
