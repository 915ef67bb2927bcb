/*
 * Carries a window from its template to its close. `Configure` reads the settings, `InitWindow`
 * initialises the window and the elements nested in it, and `OnInit` fits it to the screen.
 * Opening and closing are left to `UIManager`, which `Close` and `IsOpen` ask. While open, the
 * window refreshes itself on the events it subscribed to, and `RemoveAllListener` undoes those
 * subscriptions and gives back the buttons that were switched off.
 */
#include "ui/window/UIWindowBase.h"

#include "kernel/FrameworkException.h"
#include "kernel/event/IEventManager.h"
#include "kernel/log/Log.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/template/Properties.h"
#include "platform/widgets/Button.h"
#include "ui/window/UIManager.h"
#include "ui/window/UISystemEvent.h"

#include <algorithm>

namespace sorrelwick {

UIWindowBase::UIWindowBase() = default;
UIWindowBase::~UIWindowBase() = default;

void UIWindowBase::Configure(const Properties& properties) {
    UIBase::Configure(properties);
    using enum UIType;
    properties.ReadChoice(
        "layer", m_uiType,
        {{"GameUI", GameUI}, {"Fixed", Fixed}, {"Normal", Normal}, {"TopBar", TopBar}, {"PopUp", PopUp}});
    properties.Read("cameraKey", m_cameraKey);
    properties.Read("z", m_posZ);
    properties.Read("bgMask", m_bgMask);
    properties.Read("autoScale", m_awaitingAutoScale);
    // The template's root has priority; the child is looked up only when the key is not there.
    if (!properties.Read("uiRoot", m_uiRoot))
        m_uiRoot = Object().FindChild("root");
}

// One list of initialised components serves the whole recursion, so a component listed by two
// elements at different depths is still found to be a duplicate.
void UIWindowBase::InitWindow(int id) {
    Init({}, id);
    std::vector<const Component*> initialised;
    RecursionInitUI(*this, initialised);
}

void UIWindowBase::RecursionInitUI(UIBase& element, std::vector<const Component*>& initialised) {
    for (const Ref<SceneObject>& object : element.ObjectList()) {
        // Null for an empty reference as well as for an object without a life cycle component;
        // both are passed over silently.
        auto* component =
            object ? dynamic_cast<Component*>(object->GetComponent<UILifeCycleInterface>()) : nullptr;
        if (!component)
            continue;
        if (std::ranges::count(initialised, component) > 0) {
            Log::Error("InitWindow 重复的引用 {0} {1}", element.UIEventKey(), object->Name());
            continue;
        }
        // The component is noted before its own list is walked, so nested elements that list each
        // other do not recurse forever. The element that lists it first gets it.
        element.AddLifeCycleComponent(*component);
        initialised.push_back(component);
        if (UIBase* nested = object->GetComponent<UIBase>())
            RecursionInitUI(*nested, initialised);
    }
}

void UIWindowBase::OnInit() {
    UIManager& manager = *UIManager::Instance();
    // Only the top edge moves. With an inset of 80 and a layout that already leaves 30 free, the
    // top offset becomes 30 - 80 = -50. The value is set, not added, so initialising again gives
    // the same result.
    if (const float top = manager.NotchInset(); m_uiRoot && IsAutoFixNotchScreen() && top != 0) {
        RectTransform& root = m_uiRoot->Transform();
        root.SetOffsets(root.OffsetMin(), {root.OffsetMax().x, OffsetIfNotchScreen() - top});
    }
    // An instance that comes back from the pool is initialised again, and has grown already.
    for (const Ref<SceneObject>& object : std::exchange(m_awaitingAutoScale, {}))
        object->Transform().SetLocalScale(object->Transform().LocalScale() * manager.GetSafeHeightScale());
}

// A second call during the exit animation does nothing, because `IsOpen` is false from the start
// of the close.
void UIWindowBase::Close() {
    if (IsOpen())
        UIManager::CloseUIWindow(*this);
}

bool UIWindowBase::IsOpen() const {
    return UIManager::GetIsExits(*this);
}

// Unless `Escape2CloseWindow` is overridden, the press is passed on and the window stays open.
bool UIWindowBase::OnEscapeActive() {
    if (!Escape2CloseWindow())
        return false;
    Close();
    return true;
}

// `co_return` makes this a coroutine. The callback is taken by value, so the coroutine's frame
// holds it however late the body runs.
Routine UIWindowBase::EnterAnim(UIAnimCallBack animComplete) {
    animComplete();
    co_return;
}

// The qualified call keeps a window that overrides only `EnterAnim` from playing its enter
// animation on closing.
Routine UIWindowBase::ExitAnim(UIAnimCallBack animComplete) {
    return UIWindowBase::EnterAnim(std::move(animComplete));
}

// With two parameters, index 2 gives the shared absent one. A reference to a real parameter holds
// only until `SetOpenParam` replaces the list.
const UIParam& UIWindowBase::OpenParamAt(std::size_t index) const {
    static const UIParam absent;
    return index < m_openParams.size() ? m_openParams[index] : absent;
}

void UIWindowBase::ThrowBadParam(std::size_t index, const std::type_info& wanted) const {
    const UIParam& given = OpenParamAt(index);
    throw FrameworkException("{0} open parameter {1} should be {2}, but is {3}", UIName(), index,
                             TypeName(wanted), given.IsAbsent() ? "absent" : TypeName(given.Type()));
}

// An id is subscribed once, so one event causes one refresh, and the single unsubscription in
// `RemoveAllListener` matches it.
void UIWindowBase::AddEventListener(int eventId) {
    if (std::ranges::count(m_refreshEvents, eventId) > 0)
        return;
    m_refreshEvents.push_back(eventId);
    EventMgr().Subscribe(eventId, {this, &UIWindowBase::Refresh});
}

// Outside listeners come before the window's own `OnRefresh`; if one throws, `OnRefresh` is not
// reached.
void UIWindowBase::Refresh() {
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
    OnRefresh();
}

void UIWindowBase::RemoveAllListener() {
    UIBase::RemoveAllListener();
    // Emptying the list lets the next opening subscribe to the same ids again; otherwise
    // `AddEventListener` would take them for present.
    for (const int eventId : std::exchange(m_refreshEvents, {}))
        EventMgr().Unsubscribe(eventId, {this, &UIWindowBase::Refresh});
    for (const Ref<Button>& button : std::exchange(m_guardedButtons, {}))
        if (button)
            button->SetInteractable(true);
}

void UIWindowBase::BtnCanClickControl(Button& button, float seconds) {
    button.SetInteractable(false);
    UIManager::TimerMgr().Post2Real({&button, [&button] { button.SetInteractable(true); }}, seconds);
    // The button stays listed after its time is up, so closing may switch on one that is already
    // on. Listing it once is enough for that.
    if (std::ranges::count(m_guardedButtons, &button, &Ref<Button>::Get) == 0)
        m_guardedButtons.emplace_back(button);
}

void UIWindowBase::BtnCanClickControl(const InputUIOnClickEvent& click, float seconds) {
    BtnCanClickControl(GetButton(click.m_compName), seconds);
}

} // namespace sorrelwick
