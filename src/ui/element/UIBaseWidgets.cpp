/*
 * Looks up an element's children by name and widget type, and changes their text, colour, size and
 * position by name. The typed getters pass the name to Get with the wanted type, and the setters
 * that take a name go through those getters, GetGameObject or GetTransform. They keep no widget
 * reference, so each call goes through the lookup again. The listener, guide and model code uses
 * the same getters.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIView.h"
#include "resources/language/ILanguageManager.h"
#include "ui/element/LineBreaks.h"
#include "ui/element/UIBase.h"
#include "ui/input/DragAcceptor.h"
#include "ui/input/LongPressAcceptor.h"
#include "ui/joystick/JoySticks.h"
#include "ui/list/UGridListView.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

// The result has getters of its own, which is how GetGuideFixGameObject walks a dotted path. Like
// the other getters it returns a reference, so callers get no null to test for a missing child.
UIBase& UIBase::GetUIBase(std::string_view name) {
    return Get<UIBase>(name);
}

Text& UIBase::GetText(std::string_view name) {
    return Get<Text>(name);
}

TextMesh& UIBase::GetTextMesh(std::string_view name) {
    return Get<TextMesh>(name);
}

Toggle& UIBase::GetToggle(std::string_view name) {
    return Get<Toggle>(name);
}

Button& UIBase::GetButton(std::string_view name) {
    return Get<Button>(name);
}

InputField& UIBase::GetInputField(std::string_view name) {
    return Get<InputField>(name);
}

ScrollRect& UIBase::GetScrollRect(std::string_view name) {
    return Get<ScrollRect>(name);
}

Image& UIBase::GetImage(std::string_view name) {
    return Get<Image>(name);
}

RawImage& UIBase::GetRawImage(std::string_view name) {
    return Get<RawImage>(name);
}

Slider& UIBase::GetSlider(std::string_view name) {
    return Get<Slider>(name);
}

Canvas& UIBase::GetCanvas(std::string_view name) {
    return Get<Canvas>(name);
}

CanvasGroup& UIBase::GetCanvasGroup(std::string_view name) {
    return Get<CanvasGroup>(name);
}

UIView& UIBase::GetUIView(std::string_view name) {
    return Get<UIView>(name);
}

LongPressAcceptor& UIBase::GetLongPressComp(std::string_view name) {
    return Get<LongPressAcceptor>(name);
}

// Serves both the begin-drag and the end-drag listeners, so one component on the child is enough
// for the two.
DragAcceptor& UIBase::GetDragComp(std::string_view name) {
    return Get<DragAcceptor>(name);
}

// Returns a copy, so changing the result does not move the child; SetPosition with the same
// isLocal writes it back.
Vector3 UIBase::GetPosition(std::string_view name, bool isLocal) {
    const RectTransform& transform = GetTransform(name);
    return isLocal ? transform.LocalPosition() : transform.Position();
}

UGridListView& UIBase::GetUGridListView(std::string_view name) {
    return Get<UGridListView>(name);
}

UIJoyStick& UIBase::GetJoyStick(std::string_view name) {
    return Get<UIJoyStick>(name);
}

// Asks for UIJoyStickBase where GetJoyStick asks for UIJoyStick, so the two lookups go by
// different types.
UIJoyStickBase& UIBase::GetJoyStick_ro(std::string_view name) {
    return Get<UIJoyStickBase>(name);
}

// Acts on the whole object, while SetEnabeled acts on its Button alone.
void UIBase::SetActive(std::string_view name, bool isShow) {
    GetGameObject(name).SetActive(isShow);
}

// The content passes through WithLineBreaks first; SetLocalText, SetMeshText and SetInputText hand
// their text on without that step.
void UIBase::SetText(std::string_view name, std::string_view content) {
    GetText(name).SetText(WithLineBreaks(content));
}

void UIBase::SetLocalText(std::string_view name, std::string_view key,
                          std::initializer_list<FormatArgument> objs) {
    const std::string text = UIManager::LanguageMgr().GetValue(key);
    // An empty text from the language manager is set as it is, which blanks the widget, and objs
    // are then ignored; only a text with content reaches FormatList.
    GetText(name).SetText(text.empty() ? text : Utility::Text::FormatList(text, objs));
}

void UIBase::SetTextColor(std::string_view name, Color color) {
    GetText(name).SetColor(color);
}

void UIBase::SetMeshText(std::string_view name, std::string_view text) {
    GetTextMesh(name).SetText(text);
}

void UIBase::SetInputText(std::string_view name, std::string_view content) {
    GetInputField(name).SetText(content);
}

void UIBase::SetImageColor(std::string_view name, Color color) {
    GetImage(name).SetColor(color);
}

void UIBase::SetImageAlpha(std::string_view name, float alpha) {
    Image& image = GetImage(name);
    // SetColor takes the whole colour, so the current one is read back and only its alpha is
    // replaced.
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

void UIBase::SetImageFillAmount(std::string_view name, float value) {
    GetImage(name).SetFillAmount(value);
}

void UIBase::SetSlider(std::string_view name, float value) {
    GetSlider(name).SetValue(value);
}

void UIBase::SetEnabeled(std::string_view name, bool enable) {
    GetButton(name).SetEnabled(enable);
}

// Uses a different switch on the button from SetEnabeled; neither method calls the other, so each
// has to be undone by its own setter.
void UIBase::SetButtonInteractable(std::string_view name, bool enable) {
    GetButton(name).SetInteractable(enable);
}

// Writes both parts of the size, so a caller that wants only a new width must pass the current
// height too.
void UIBase::SetWidth(std::string_view name, float width, float height) {
    GetTransform(name).SetSizeDelta({width, height});
}

// The inset counts once for each of two sides and turns the width negative: an inset of 15 gives
// -30. The height is passed on unchanged.
void UIBase::SetRectWidth(std::string_view name, float inset, float height) {
    SetWidth(name, -2 * inset, height);
}

void UIBase::SetAnchoredPosition(std::string_view name, float x, float y) {
    GetTransform(name).SetAnchoredPosition({x, y});
}

// isLocal must match the one given to GetPosition when a position is read and put back, or the
// child may land elsewhere.
void UIBase::SetPosition(std::string_view name, Vector3 position, bool isLocal) {
    if (isLocal)
        GetTransform(name).SetLocalPosition(position);
    else
        GetTransform(name).SetPosition(position);
}

void UIBase::SetScale(std::string_view name, Vector3 scale) {
    GetTransform(name).SetLocalScale(scale);
}

// Takes no name because it sizes the element's own transform and not a child's.
void UIBase::SetSizeDelta(float width, float height) {
    Transform().SetSizeDelta({width, height});
}

} // namespace sorrelwick
