#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// The overlay through which a guide shows its steps: a mask, tips, hands and effects.
///
/// Its named children are "mask" (an image with a button), "Tips" with "Text_tip" in it, the hands, and the
/// texts of custom tips, each inside an object that comes and goes with it.
class GuideWindowBase : public UIWindowBase {
public:
    using Texts = std::vector<std::string>;

    /// Types a tip into the box at that position. An empty one hides the box.
    virtual void ShowDefaultTips(const std::string& content, Vector3 position);
    /// Types each content into the text of that name; an empty name is skipped.
    virtual void ShowCustomTips(const Texts& textObjects, const Texts& textContents);
    void ShowTips(const std::string& content, Vector3 position, const Texts& textObjects,
                  const Texts& textContents);
    virtual void ClearTips();
    /// At 0 the mask is gone, and lets every press through.
    virtual void SetMaskAlpha(float alpha);

    /// Puts one of this window's elements on a target. The offset's x and y count in sizes of the target, and
    /// where they are not zero the element also moves that way by half its own size.
    void ShowGuideUI(RectTransform& guideUI, SceneObject& aimUI, Vector3 offset, bool isFollow);
    void ShowGuideUIByObject(std::string_view uiName, UIWindowBase& ui, std::string_view objName,
                             Vector3 offset, bool isFollow);
    void ShowGuideUIByItem(std::string_view uiName, UIWindowBase& ui, std::string_view itemName,
                           Vector3 offset, bool isFollow);
    void HideGuideUI(std::string_view uiName);
    void HideAllGuideUI();

    /// An effect that is not pooled yet is loaded first: this returns null, and it appears later at the
    /// window's centre.
    RectTransform* CreateEffect(const std::string& effectName);
    void CreateEffect(const std::string& effectName, UIBase& ui, Vector3 offset, bool isFollow);
    /// Has no effect: items carry none.
    void CreateEffect(const std::string& /*effectName*/, std::string_view /*windowName*/,
                      std::string_view /*itemName*/, bool /*isFollow*/) {}
    void ClearEffect();

protected:
    /// The window covers the whole screen, notch and all.
    void OnInit() override { OnInitUI(); }
    void OnOpen() override;
    virtual void OnInitUI() {}
    virtual void OnOpenUI() {}

private:
    SceneObject& ContentRoot() const { return UIRoot() ? *UIRoot() : Object(); }
    void PutAway(SceneObject& guideUI);
    RectTransform& SpawnEffect(const std::string& effectName);

    std::vector<Ref<SceneObject>> m_effectList;
    std::vector<Ref<SceneObject>> m_guideUiList;
    std::vector<Ref<SceneObject>> m_customTxtList;
};

} // namespace sorrelwick
