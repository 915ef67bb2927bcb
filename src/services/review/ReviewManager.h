/*
 * Implements the review interface as a framework module; the in-app prompts and the iOS store page
 * have empty bodies, so calling them has no effect, while the Google Play and TapTap entry points
 * are defined out of line.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "services/review/IReviewManager.h"

namespace sorrelwick {

class ReviewManager final : public SorrelWickFrameworkModule, public IReviewManager {
public:
    int Priority() const override { return 9; }

    void ReviewInSelfApp_ios_appstore() override {}
    void ReviewInSelfApp_android_googleplay() override {}
    void ReviewInAppStore_ios(std::string_view) override {}

    void ReviewInGooglePlay_android(std::string_view productName) override;
    bool ReviewInTaptap_android(std::string_view appId) override;
    bool IsTaptapInstalled() const override;
};

} // namespace sorrelwick
