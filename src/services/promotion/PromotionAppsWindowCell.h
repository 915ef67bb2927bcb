#pragma once

#include "platform/widgets/GridView.h"
#include "services/promotion/PromotionMgr.h"

namespace sorrelwick {

class Button;
class Image;
class Sprite;
class Text;

/// One promoted app, with a button that leads to its download page.
///
/// Template keys: `icon`, `gameName`, `description`, `download`.
class PromotionAppsWindowCell final : public GridCell<PromotionApp> {
public:
    void Configure(const Properties& properties) override;
    void Initialize() override;
    void UpdateContent(const PromotionApp& app) override;

private:
    void OnDownloadClicked();

    Ref<Image> m_icon;
    Ref<Text> m_gameName;
    Ref<Text> m_description;
    Ref<Button> m_download;

    PromotionApp m_app;
    /// Shown until the app's own icon has come.
    std::shared_ptr<const Sprite> m_defaultIcon;
    RoutineId m_iconLoad{};
};

class PromotionAppsWindowScrollView final : public GridView<PromotionApp> {};

} // namespace sorrelwick
