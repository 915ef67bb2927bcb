#pragma once

#include "kernel/singleton/Singleton.h"
#include "platform/core/Delegate.h"

#include <optional>
#include <string>
#include <vector>

namespace sorrelwick {

struct HTTPMsgReceive_PromotionAppsListEventArgs;

struct PromotionApp {
    std::string appName;
    std::string iconAddress;
    std::string descriptionString;
    /// The web page that offers the app, and the package itself.
    std::string downloadAddress;
    std::string appDownloadAddress;
};

/// Fetches the list of the operator's other apps, and keeps it for the run.
class PromotionMgr final : public Singleton<PromotionMgr> {
public:
    /// Runs `onSuccess` when the list is there: at once if it has been fetched, never if the request fails.
    void TryGetPromotionAppsInfo(const Action& onSuccess);
    const std::optional<std::vector<PromotionApp>>& PromotionAppsInfo() const { return m_apps; }

private:
    void OnSingletonInit() override;
    void OnReply(const HTTPMsgReceive_PromotionAppsListEventArgs& reply);
    void CopyStoredReply();

    std::optional<std::vector<PromotionApp>> m_apps;
};

} // namespace sorrelwick
