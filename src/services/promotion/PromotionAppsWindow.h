#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

class PromotionAppsWindowScrollView;

/// Lists the apps that `PromotionMgr` has fetched.
///
/// Template keys: `scrollView`.
class PromotionAppsWindow final : public UIWindowBase {
public:
    void Configure(const Properties& properties) override;

private:
    void OnOpen() override;
    bool Escape2CloseWindow() const override { return true; }

    Ref<PromotionAppsWindowScrollView> m_scrollView;
};

} // namespace sorrelwick
