#include "resources/download/Updater.h"

#include "resources/Assets.h"
#include "resources/download/NetworkMonitor.h"

#include <algorithm>

namespace sorrelwick::bundles {

Updater::Updater() {
    if (NetworkMonitor* monitor = NetworkMonitor::Instance())
        monitor->onReachabilityChanged += &Assets::OnReachablityChanged;
}

bool Updater::IsFetching(std::string_view hash) const {
    return std::ranges::any_of(m_downloaders, [&](const auto& queue) { return queue->IsFetching(hash); });
}

void Updater::UpdateDownloaders() {
    // By index, since a handler may add a queue.
    for (std::size_t index = 0; index < m_downloaders.size(); ++index)
        m_downloaders[index]->Update();
    std::erase_if(m_downloaders, [](const auto& queue) { return queue->IsDone(); });
}

} // namespace sorrelwick::bundles
