#pragma once

#include <string_view>

namespace sorrelwick {

/// The ways of asking the player for a store review, reached as `AppBoot::Review()`.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    /// These three have no effect on this platform.
    virtual void ReviewInSelfApp_ios_appstore() = 0;
    virtual void ReviewInSelfApp_android_googleplay() = 0;
    virtual void ReviewInAppStore_ios(std::string_view appId) = 0;

    /// Opens the store's page of a package.
    virtual void ReviewInGooglePlay_android(std::string_view productName) = 0;
    /// Opens the app's review tab. False, with nothing opened, when the store's client is not installed.
    virtual bool ReviewInTaptap_android(std::string_view appId) = 0;
    virtual bool IsTaptapInstalled() const = 0;
};

} // namespace sorrelwick
