#pragma once

#include "ui/element/UIBase.h"
#include "ui/window/UITypes.h"

namespace sorrelwick {

/// Base of every window. A window is made once and reused, so `OnOpen` resets whatever an opening changes.
///
///     void ShopWindow::OnOpen() {
///         SetText("Txt_Gold", Format("{0}", OpenParam<int>(0)));
///         m_next = OpenParam<Action>(1, {});
///         AddOnClickListener("Btn_Close", {this, &ShopWindow::Close});
///     }
///
/// Template keys: `layer` (a `UIType`, "Normal" by default), `cameraKey`, `z`, `bgMask`, `uiRoot` (what moves
/// below a notch, by default the child "root"), `autoScale` (what grows on tall screens) and `objects`.
class UIWindowBase : public UIBase {
public:
    UIWindowBase();
    ~UIWindowBase() override;

    /// Closes the window with its animation, if it is open.
    void Close();
    /// True from the start of an open to the start of the close.
    bool IsOpen() const;

    /// A parameter of the latest open, counted from 0. Throws when it is absent or of another type.
    template <class T>
    T OpenParam(std::size_t index) const {
        if (auto value = OpenParamAt(index).As<T>())
            return *std::move(value);
        ThrowBadParam(index, typeid(T));
    }
    /// The same for one that may be absent.
    template <class T>
    T OpenParam(std::size_t index, std::type_identity_t<T> fallback) const {
        return HasOpenParam(index) ? OpenParam<T>(index) : fallback;
    }
    bool HasOpenParam(std::size_t index) const { return !OpenParamAt(index).IsAbsent(); }
    /// Absent beyond the last.
    const UIParam& OpenParamAt(std::size_t index) const;

    const UIParams& OpenParams() const { return m_openParams; }
    const UIParams& CloseParams() const { return m_closeParams; }
    void SetOpenParam(UIParams objs) { m_openParams = std::move(objs); }
    void SetCloseParam(UIParams objs) { m_closeParams = std::move(objs); }

    /// Runs `OnRefresh` at each such event, until the window closes.
    template <EventType Event>
    void AddEventListener() {
        AddEventListener(EventId<Event>());
    }
    void AddEventListener(int eventId);
    using UIBase::AddEventListener;
    void Refresh();
    void RemoveAllListener() override;

    /// Switches a button off for that much real time, or until the window closes.
    void BtnCanClickControl(Button& button, float seconds);
    void BtnCanClickControl(const InputUIOnClickEvent& click, float seconds);

    UIType Layer() const { return m_uiType; }
    WindowStatus Status() const { return m_status; }
    const std::string& CameraKey() const { return m_cameraKey; }
    float PosZ() const { return m_posZ; }
    SceneObject* UIRoot() const { return m_uiRoot.Get(); }
    SceneObject* BgMask() const { return m_bgMask.Get(); }

    /// Initialises the window, and then the elements nested in it.
    void InitWindow(int id);
    void Configure(const Properties& properties) override;

    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }
    /// Escape was pressed, and this window is on top of its layer. True keeps the press from the layers
    /// behind.
    virtual bool OnEscapeActive();

protected:
    /// Fits the window to the screen; an override calls this first.
    void OnInit() override;
    virtual void OnOpen() {}
    /// After the exit animation. The listeners went when the close began.
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}
    virtual void OnRefresh() {}

    /// The open, or the close, ends when `animComplete` is called: here, at once.
    virtual Routine EnterAnim(UIAnimCallBack animComplete);
    virtual Routine ExitAnim(UIAnimCallBack animComplete);
    virtual void OnCompleteEnterAnim() {}
    virtual void OnCompleteExitAnim() {}

    virtual bool Escape2CloseWindow() const { return false; }
    virtual bool IsAutoFixNotchScreen() const { return true; }
    /// How much of the notch the window's layout already leaves free.
    virtual float OffsetIfNotchScreen() const { return 0; }

private:
    friend class UIAnimManager;
    friend class UIManager;

    /// Owns the animations of one opening and of its close. The next opening, or the window's destruction,
    /// replaces it and so ends them.
    struct Opening : Trackable {};

    static void RecursionInitUI(UIBase& element, std::vector<const Component*>& initialised);
    [[noreturn]] void ThrowBadParam(std::size_t index, const std::type_info& wanted) const;

    std::string m_cameraKey;
    UIType m_uiType = UIType::Normal;
    WindowStatus m_status = WindowStatus::Create;
    float m_posZ = 0;
    Ref<SceneObject> m_bgMask;
    Ref<SceneObject> m_uiRoot;
    std::vector<Ref<SceneObject>> m_awaitingAutoScale;
    UIParams m_openParams;
    UIParams m_closeParams;
    std::vector<int> m_refreshEvents;
    std::vector<Ref<Button>> m_guardedButtons;
    std::unique_ptr<Opening> m_opening = std::make_unique<Opening>();
};

} // namespace sorrelwick
