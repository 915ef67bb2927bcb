#pragma once

#include "ui/guide/GuideWindowBase.h"

namespace sorrelwick {

/// The novice guide's overlay. Its default tip appears at once; only the one in the middle is typed.
class GuideWindow final : public GuideWindowBase {
public:
    void ShowDefaultTips(const std::string& content, Vector3 position) override {
        SetActive("Tips", !content.empty());
        SetActive("Text_midTip", false);
        if (content.empty())
            return;
        SetText("Text_tip", content);
        GetTransform("Tips").SetAnchoredPosition3D(position);
    }
};

} // namespace sorrelwick
