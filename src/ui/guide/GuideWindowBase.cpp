/*
 * Draws what a guide step shows over the game: typed tips, a mask, hands placed on targets, and
 * pooled effects. Tips, hands and effects are each noted in a list as they appear, and the
 * matching clear method empties that list and puts them away. The lists hold references that may
 * have gone null, as an element can sit inside another window and be destroyed with it.
 */
#include "ui/guide/GuideWindowBase.h"

#include "kernel/log/Log.h"
#include "kernel/pool/PoolStrategies.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Utf8.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Text.h"
#include "resources/Assets.h"
#include "ui/element/TemplatePooling.h"

namespace sorrelwick {

namespace {

// A tip of 12 UTF-16 units takes 1.2 seconds to type.
constexpr float SecondsPerCharacter = 0.1f;
/// Between the UI camera and a hand whose offset has no z.
constexpr float HandDistance = 2;
constexpr int PreloadedEffects = 3;

void Type(Text& text, const std::string& content) {
    // A tip still being typed would otherwise go on writing into the same text.
    Tween::KillAll(text);
    text.SetText("");
    Tweens::Typing(text, content, utf8::Utf16Length(content) * SecondsPerCharacter);
}

void ShowWithParent(SceneObject& object, bool isShown) {
    object.Parent()->SetActive(isShown);
    object.SetActive(isShown);
}

// Zero stays zero, so an axis without an offset gets no half-size shift.
float Sign(float value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

void GuideWindowBase::OnOpen() {
    // Only a click with a listener is dispatched, and so heard by the guide.
    AddOnClickListener("mask", [] { Log::Write(LogLevel::Debug, "clickMask"); });
    OnOpenUI();
}

void GuideWindowBase::ShowDefaultTips(const std::string& content, Vector3 position) {
    SetActive("Tips", !content.empty());
    if (content.empty())
        return;
    Type(GetText("Text_tip"), content);
    SetAnchoredPosition("Tips", position.x, position.y);
}

// Names and contents share an index, so a skipped name still uses up its content. A name without a
// content makes `at` throw; the text is listed by then, and `ClearTips` still hides it.
void GuideWindowBase::ShowCustomTips(const Texts& textObjects, const Texts& textContents) {
    for (std::size_t i = 0; i < textObjects.size(); ++i) {
        if (textObjects[i].empty())
            continue;
        Text& text = GetText(textObjects[i]);
        m_customTxtList.emplace_back(text.Object());
        Type(text, textContents.at(i));
        ShowWithParent(text.Object(), true);
    }
}

void GuideWindowBase::ShowTips(const std::string& content, Vector3 position, const Texts& textObjects,
                               const Texts& textContents) {
    ShowDefaultTips(content, position);
    ShowCustomTips(textObjects, textContents);
}

void GuideWindowBase::ClearTips() {
    SetActive("Tips", false);
    for (const Ref<SceneObject>& text : std::exchange(m_customTxtList, {}))
        if (text)
            ShowWithParent(*text, false);
}

void GuideWindowBase::SetMaskAlpha(float alpha) {
    SetActive("mask", alpha != 0);
    if (alpha != 0)
        SetImageAlpha("mask", alpha);
}

void GuideWindowBase::ShowGuideUI(RectTransform& guideUI, SceneObject& aimUI, Vector3 offset, bool isFollow) {
    SceneObject& element = guideUI.Object();
    // Listed so that `HideAllGuideUI` can fetch it back, even from inside the target. Showing an
    // element twice lists it twice, and the second putting away changes nothing.
    m_guideUiList.emplace_back(element);
    element.SetActive(true);
    element.SetParent(&aimUI);
    element.SetAsFirstSibling();
    guideUI.SetAnchoredPosition3D({});

    const Camera& camera = UIManager::GetCamera();
    // Measured while the element still sits on the target, because the next step may move it to
    // this window.
    const Vector2 onTarget = camera.WorldToScreenPoint(guideUI.Position()).XY();
    if (!isFollow)
        element.SetParent(&Object());
    // With an offset x of 0.5, an element 80 wide and a target 200 wide, the shift is 40 + 100 =
    // 140 canvas units; at a scale factor of 2 that is 280 pixels to the right.
    const Vector2 shift =
        Vector2{Sign(offset.x), Sign(offset.y)} * guideUI.Size() / 2 + offset.XY() * aimUI.Transform().Size();
    const Vector2 onScreen = onTarget + shift * UIManager::GetCanvas().ScaleFactor();
    guideUI.SetPosition(camera.ScreenToWorldPoint(Vector3::From(onScreen, offset.z + HandDistance)));
}

void GuideWindowBase::ShowGuideUIByObject(std::string_view uiName, UIWindowBase& ui, std::string_view objName,
                                          Vector3 offset, bool isFollow) {
    ShowGuideUI(GetRectTransform(uiName), ui.GetGameObject(objName), offset, isFollow);
}

void GuideWindowBase::ShowGuideUIByItem(std::string_view uiName, UIWindowBase& ui, std::string_view itemName,
                                        Vector3 offset, bool isFollow) {
    if (SceneObject* item = ui.GetGuideDynamicCreateItem(itemName))
        ShowGuideUI(GetRectTransform(uiName), *item, offset, isFollow);
}

void GuideWindowBase::HideGuideUI(std::string_view uiName) {
    PutAway(GetGameObject(uiName));
}

void GuideWindowBase::HideAllGuideUI() {
    for (const Ref<SceneObject>& element : std::exchange(m_guideUiList, {}))
        if (element)
            PutAway(*element);
}

// An element that follows its target is still its child, so it has to return to this window before
// it can be found under it again.
void GuideWindowBase::PutAway(SceneObject& guideUI) {
    guideUI.SetParent(&ContentRoot());
    guideUI.SetActive(false);
}

RectTransform* GuideWindowBase::CreateEffect(const std::string& effectName) {
    if (UIPoolGroup().HasPool(effectName))
        return &SpawnEffect(effectName);

    // This is logged as an error, yet the load goes on and the effect is spawned when it
    // completes. Loading the effect beforehand avoids both the message and the delay.
    Log::Error("请先load好资源 {0}", effectName);
    const auto onLoaded = [this, effectName](AssetRequest& request) {
        if (PoolLoadedTemplate(request, effectName,
                               {.strategy = &UIPoolStrategy::Instance(), .preloadCount = PreloadedEffects}))
            SpawnEffect(effectName);
        else
            Log::Error("CreateEffect 加载失败，查看资源是否存在，格式是否正确:{0}", effectName);
    };
    Assets::LoadAssetAsync<Template>(FrameworkConstant::AssetPath::GetUIEffect(effectName))->completed +=
        {this, onLoaded};
    return nullptr;
}

void GuideWindowBase::CreateEffect(const std::string& effectName, UIBase& ui, Vector3 offset, bool isFollow) {
    // Null means that the effect is still loading; its target and offset are then not applied.
    RectTransform* effect = CreateEffect(effectName);
    if (!effect)
        return;
    // The offset counts in the target's own space, so the effect is attached there first. One that
    // does not follow then moves to this window, keeping its place in the world.
    effect->Object().SetParent(&ui.Object());
    effect->SetLocalPosition(offset);
    if (!isFollow)
        effect->Object().SetParent(&ContentRoot(), sorrelwick::Keep::WorldPose);
}

RectTransform& GuideWindowBase::SpawnEffect(const std::string& effectName) {
    // Listed at once, so that `ClearEffect` returns it to the pool wherever it has been attached
    // since.
    RectTransform& effect =
        m_effectList.emplace_back(UIPoolGroup().Spawn(effectName, &Object()))->Transform();
    effect.SetAnchoredPosition3D({});
    return effect;
}

void GuideWindowBase::ClearEffect() {
    for (const Ref<SceneObject>& effect : std::exchange(m_effectList, {}))
        if (effect)
            UIPoolGroup().Despawn(*effect);
}

} // namespace sorrelwick
