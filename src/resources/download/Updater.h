#pragma once

#include "platform/core/RunState.h"
#include "resources/download/Downloader.h"

namespace sorrelwick::bundles {

/// The running download queues. They follow the network: see `Assets::OnReachablityChanged`.
class Updater {
public:
    static Updater& Instance() { return RunState::Get<Updater>(); }
    Updater();

    std::shared_ptr<Downloader> AddDownloader() {
        return m_downloaders.emplace_back(std::make_shared<Downloader>());
    }
    const std::vector<std::shared_ptr<Downloader>>& Downloaders() const { return m_downloaders; }
    bool IsFetching(std::string_view hash) const;
    /// Steps every queue, and drops those that are done.
    void UpdateDownloaders();

private:
    std::vector<std::shared_ptr<Downloader>> m_downloaders;
};

} // namespace sorrelwick::bundles
