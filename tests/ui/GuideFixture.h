#pragma once

#include "Probes.h"
#include "ui/guide/GuideWindowBase.h"

namespace sorrelwick::test {

/// The game's guide templates over a small shop, whose listeners note what reaches them.
class GuideFixture : public ProbeFixture {
protected:
    void RegisterTypes() override { ComponentRegistry::RegisterAs<GuideWindowBase>("GuideWindow"); }

    UIWindowBase& OpenShop() {
        UIWindowBase& shop = Open("GuidedWindow");
        for (const char* button : {"Btn_Buy", "Btn_BuyMore", "Btn_Gift"})
            shop.AddOnClickListener(button, {this, [this, button] { taps.push_back(button); }});
        shop.AddLongPressListener("Img_Hold", [] {});
        return shop;
    }

    /// Two items, one above the other.
    void AddRows(UIWindowBase& shop) {
        for (const float y : {50.f, -110.f}) {
            UIBase* row = nullptr;
            ASSERT_TRUE(WaitUntil([&] { return (row = shop.CreateItem("Row_Item", "Go_List")) != nullptr; }));
            row->Transform().SetAnchoredPosition({0, y});
            row->AddOnClickListener("Btn_Row", [] {});
        }
    }

    void TapOver(std::string_view path) { player.TapAt(Player::CenterOf(Player::Get(path))); }

    std::vector<std::string> taps;
};

} // namespace sorrelwick::test
