#pragma once

#include "services/analytics/IDataAnalyzeAdapter.h"

namespace sorrelwick {

/// Base of the adapters whose back ends know nothing of users, windows and ads: each of those operations
/// becomes a counted event with an id of its own.
class NamedEventAdapter : public IDataAnalyzeAdapter {
public:
    void UserFirstInstall() final { CustomEventCount("user_install"); }
    void UserAppOpen() final { CustomEventCount("user_open"); }
    void Register() final { CustomEventCount("user_register"); }
    void Login() final;

    void BeginWindow(std::string_view panelName) override;
    void EndWindow(std::string_view panelName, std::string_view duration) override;

    void AdBtnShow(AdType type, std::string_view position, std::string_view id) final;
    void AdBtnClick(AdType type, std::string_view position, std::string_view id) final;
    void OnAdLoad(AdType type, std::string_view, std::string_view id, bool isOk) final;
    void OnAdShow(AdType type, std::string_view, std::string_view id, bool isOk) final;
    void OnAdShowEnd(AdType type, std::string_view, std::string_view id, std::string_view result) final;
    void OnAdClick(AdType type, std::string_view, std::string_view id) final;

private:
    /// Names the user to the back end, ahead of the login event.
    virtual void SignIn(const std::string& uid) = 0;

    void CountAdButton(std::string_view eventId, AdType type, std::string_view position, std::string_view id);
    void CountAd(std::string_view prefix, AdType type, std::string_view key, std::string_view value);
};

} // namespace sorrelwick
