#pragma once

#include "app/procedures/AppProcedure.h"
#include "platform/http/Reachability.h"

#include <cstdint>

namespace sorrelwick {

class CheckVersionWindow;

namespace bundles {
class Downloader;
class NetworkMonitor;
} // namespace bundles

/// Fetches the resource versions, and downloads the bundles that have changed. When that cannot be done the
/// player chooses between trying again and quitting, or going on without the bundles that the disk refused.
class ProcedureCheckVersion final : public AppProcedure {
    void OnEnter(ProcedureOwner&) override;
    void OnLeave(ProcedureOwner&, bool isShutdown) override;

    void OpenWindow();
    void StartUpdate();
    void OnVersions(const std::string& error);
    void StartDownload(bundles::Downloader& downloader);
    void OnProgress(std::int64_t downloaded, std::int64_t total, float speed);
    void OnComplete();
    void OnStoringFailed(const std::string& error);
    void OnReachabilityChanged(NetworkReachability reachability);
    void ShowMessage(std::string_view message);

    Ref<CheckVersionWindow> m_window;
    Ref<bundles::NetworkMonitor> m_monitor;
};

} // namespace sorrelwick
