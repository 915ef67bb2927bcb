#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "ui/window/UITypes.h"

#include <map>

namespace sorrelwick {

class Camera;
class Canvas;
class EventSystem;
class IAudioManager;
class IEventManager;
class ILanguageManager;
class ITableConfigManager;
class ITimerManager;
class PoolGroup;
class Template;
class UIAnimManager;
class UIBase;
class UILayerManager;
class UIStackManager;
struct UpdateEventArgs;

namespace bundles {
class AssetRequest;
}

/// Where a window's template is loaded from, and how.
struct TemplateSource {
    /// Otherwise from the built-in resources.
    bool isFromAssetBundle = true;
    bool isAsync = true;
};

/// Loads, opens, closes and destroys the windows. A window's name is that of its class and of its template,
/// so each operation takes the name or the class. A closed window is kept, hidden, for the next open.
///
///     UIManager::OpenUIWindow<ShopWindow>({gold, Action{this, &Quiz::Next}});
///
/// A pointer that it returns is good for this frame; keep it in a `Ref`.
class UIManager final : public TMonoSingleton<UIManager> {
public:
    static constexpr std::string_view SingletonPath = "[SORREL WICK]/UIManager";
    using Request = std::shared_ptr<bundles::AssetRequest>;

    /// Builds the UI root, once. Initialise the object pools first: the UI pool goes beside theirs.
    static void Init();

    /// The most windows of a name that may be open at once. No entry, or a negative one, means no limit.
    static std::map<std::string, int>& UIRestrict();
    /// The asset paths of the templates that do not lie at the default path.
    static std::map<std::string, std::string>& UICustomPath();
    static std::string TemplatePath(const std::string& uiName, bool isFromAssetBundle = true);

    /// `callback` runs when the enter animation has ended. The first open of a name returns null, and opens
    /// the window in a later frame even if the load is synchronous. An open during that wait, or beyond the
    /// limit, is dropped.
    static UIWindowBase* OpenUIWindow(TemplateSource source, const std::string& uiName,
                                      const UIParams& objs = {}, const UICallBack& callback = {});
    static UIWindowBase* OpenUIWindow(const std::string& uiName, const UIParams& objs = {},
                                      const UICallBack& callback = {}) {
        return OpenUIWindow(TemplateSource{}, uiName, objs, callback);
    }
    static UIWindowBase* OpenUIWindowSync(const std::string& uiName, const UIParams& objs = {},
                                          const UICallBack& callback = {}) {
        return OpenUIWindow(TemplateSource{.isAsync = false}, uiName, objs, callback);
    }
    static UIWindowBase* OpenUIWindowFromResourcesAsync(const std::string& uiName, const UIParams& objs = {},
                                                        const UICallBack& callback = {}) {
        return OpenUIWindow(TemplateSource{.isFromAssetBundle = false}, uiName, objs, callback);
    }
    static UIWindowBase* OpenUIWindowFromResourcesSync(const std::string& uiName, const UIParams& objs = {},
                                                       const UICallBack& callback = {}) {
        return OpenUIWindow(TemplateSource{.isFromAssetBundle = false, .isAsync = false}, uiName, objs,
                            callback);
    }

    /// Makes a hidden window for a later open. Returns the load of its template, or null when none was
    /// needed.
    static Request CreateUIWindow(const std::string& uiName, TemplateSource source = {});
    static Request CreateUIWindowSync(const std::string& uiName) {
        return CreateUIWindow(uiName, {.isAsync = false});
    }
    static Request CreateUIWindowFromResources(const std::string& uiName) {
        return CreateUIWindow(uiName, {.isFromAssetBundle = false});
    }
    static Request CreateUIWindowFromResourcesSync(const std::string& uiName) {
        return CreateUIWindow(uiName, {.isFromAssetBundle = false, .isAsync = false});
    }
    /// Null at the limit.
    static UIWindowBase* CreateUIWindowFromPool(const std::string& uiName);
    /// Pools the window's template under the window's name.
    static void InitUIPool(const Template& source, const std::string& uiName);

    /// Throws if the window is not open. `callback` runs when it has been hidden.
    static void CloseUIWindow(UIWindowBase& ui, bool isPlayAnim = true, const UIParams& objs = {},
                              const UICallBack& callback = {});
    /// These close the latest open window of the name, and log an error when there is none.
    static void CloseUIWindow(const std::string& uiName, bool isPlayAnim = true, const UIParams& objs = {},
                              const UICallBack& callback = {});
    static void CloseAndDestroyUIWindow(const std::string& uiName, bool isPlayAnim = true,
                                        const UIParams& objs = {}, const UICallBack& callback = {});
    /// The same without the error. False when there was none.
    static bool CloseIfOpen(const std::string& uiName, bool isPlayAnim = true);
    static void CloseAllUI(bool isPlayAnim = true);
    static void CloseLastUI(UIType uiType = UIType::Normal);

    /// Disposes the window and returns it to the pool.
    static void DestroyUI(UIWindowBase& ui);
    static void DestroyAllActiveUI();
    static void DestroyAllHideUI();
    static void DestroyAllUI();

    /// A window that is hidden this way stays open, and is still asked about Escape.
    static UIWindowBase& HideUI(UIWindowBase& ui);
    static UIWindowBase& ShowUI(UIWindowBase& ui);
    /// Null when none is open.
    static UIWindowBase* HideUI(const std::string& uiName);
    static UIWindowBase* ShowUI(const std::string& uiName);
    static void HideOtherUI(const std::string& uiName);
    static void ShowOtherUI(const std::string& uiName);

    /// The latest open window of the name, and the latest closed one; null when there is none.
    static UIWindowBase* GetUI(const std::string& uiName);
    static UIWindowBase* GetHideUI(const std::string& uiName);
    static bool GetIsExits(const UIWindowBase& ui);
    static bool GetIsExitsHide(const UIWindowBase& ui);
    /// Whether a window of the name has been open: it stays true after the close.
    static bool GetIsExits(const std::string& uiName);
    /// Whether an open is waiting for the template.
    static bool GeIsCreating(const std::string& uiName);
    static bool GetUiIsOrTryOpen(const std::string& uiName) {
        return GeIsCreating(uiName) || GetIsExits(uiName);
    }
    static int GetNormalUICount();
    /// An id that no window of the name has.
    static int GetUIID(const std::string& uiName);
    /// These throw when there is no such open window, or no such item in it.
    static UIWindowBase& GetUIWindowByEventKey(std::string_view eventKey);
    static UIBase& GetUIBaseByEventKey(std::string_view eventKey);

    template <class T>
    static T* OpenUIWindow(const UIParams& objs = {}, const UICallBack& callback = {}) {
        return dynamic_cast<T*>(OpenUIWindow(TypeName<T>(), objs, callback));
    }
    template <class T>
    static T* OpenUIWindowSync(const UIParams& objs = {}, const UICallBack& callback = {}) {
        return dynamic_cast<T*>(OpenUIWindowSync(TypeName<T>(), objs, callback));
    }
    template <class T>
    static T* OpenUIWindowFromResourcesAsync(const UIParams& objs = {}, const UICallBack& callback = {}) {
        return dynamic_cast<T*>(OpenUIWindowFromResourcesAsync(TypeName<T>(), objs, callback));
    }
    template <class T>
    static T* OpenUIWindowFromResourcesSync(const UIParams& objs = {}, const UICallBack& callback = {}) {
        return dynamic_cast<T*>(OpenUIWindowFromResourcesSync(TypeName<T>(), objs, callback));
    }
    template <class T>
    static Request CreateUIWindow() {
        return CreateUIWindow(TypeName<T>());
    }
    template <class T>
    static Request CreateUIWindowSync() {
        return CreateUIWindowSync(TypeName<T>());
    }
    template <class T>
    static Request CreateUIWindowFromResources() {
        return CreateUIWindowFromResources(TypeName<T>());
    }
    template <class T>
    static Request CreateUIWindowFromResourcesSync() {
        return CreateUIWindowFromResourcesSync(TypeName<T>());
    }
    template <class T>
    static void CloseUIWindow(bool isPlayAnim = true, const UIParams& objs = {},
                              const UICallBack& callback = {}) {
        CloseUIWindow(TypeName<T>(), isPlayAnim, objs, callback);
    }
    template <class T>
    static void CloseAndDestroyUIWindow(bool isPlayAnim = true, const UIParams& objs = {},
                                        const UICallBack& callback = {}) {
        CloseAndDestroyUIWindow(TypeName<T>(), isPlayAnim, objs, callback);
    }
    template <class T>
    static bool CloseIfOpen(bool isPlayAnim = true) {
        return CloseIfOpen(TypeName<T>(), isPlayAnim);
    }
    template <class T>
    static T* HideUI() {
        return dynamic_cast<T*>(HideUI(TypeName<T>()));
    }
    template <class T>
    static T* ShowUI() {
        return dynamic_cast<T*>(ShowUI(TypeName<T>()));
    }
    template <class T>
    static T* GetUI() {
        return dynamic_cast<T*>(GetUI(TypeName<T>()));
    }
    template <class T>
    static T* GetHideUI() {
        return dynamic_cast<T*>(GetHideUI(TypeName<T>()));
    }
    template <class T>
    static void HideOtherUI() {
        HideOtherUI(TypeName<T>());
    }
    template <class T>
    static void ShowOtherUI() {
        ShowOtherUI(TypeName<T>());
    }

    /// An empty key means the first camera.
    static Camera& GetCamera(std::string_view cameraKey = {});
    static Canvas& GetCanvas(std::string_view cameraKey = {});
    static std::vector<std::string> GetCameraNames();
    static void ChangeUICamera(UIWindowBase& ui, std::string_view cameraKey);
    static void ResetUICamera(UIWindowBase& ui);

    /// The height of the notch, in pixels.
    float SafeScreenTopOffset();
    /// How far the windows' roots stay below the top of the screen: 0 without a notch, else at least 100.
    float NotchInset();
    /// How much taller than the reference the screen is, and 1 if it is not.
    float GetSafeHeightScale();

    /// Whether Escape reaches the windows and the embedded web view.
    bool IsEscapeWork() const { return m_isEscapeWork; }
    void SetIsEscapeWork(bool isOn);
    static void SetEventSystemEnable(bool enable);

    static SceneObject& UIManagerGo();
    /// Makes another object, with the same three components, the UI root.
    static void SetUIManager(SceneObject& root);
    static UILayerManager& GetUILayerManager();
    static UIAnimManager& GetUIAnimManager();
    static UIStackManager& GetUIStackManager();
    /// Each of these replaces one of the four, and nothing else.
    static void SetUIManagerGo(SceneObject& root);
    static void SetUILayerManager(UILayerManager& manager);
    static void SetUIAnimManager(UIAnimManager& manager);
    static void SetUIStackManager(UIStackManager& manager);

    static EventSystem& GetEventSystem();
    static PoolGroup& UIPoolGroup();
    static IEventManager& EventMgr();
    static ILanguageManager& LanguageMgr();
    static ITableConfigManager& TableConfigMgr();
    static IAudioManager& AudioMgr();
    static ITimerManager& TimerMgr();

    /// The steps that opening and closing are made of. The two removals throw for a window that is not there.
    static void AddUI(UIWindowBase& ui);
    static void RemoveUI(UIWindowBase* ui);
    static void AddHideUI(UIWindowBase& ui);
    static void RemoveHideUI(UIWindowBase* ui);
    static void CloseUIWindowCallBack(UIWindowBase& ui);
    /// Destroys a closed window, and with the last of its name the template too.
    static void OnClosedToDestroy(UIWindowBase& uiClosed);

private:
    void OnSingletonInit() override;
    void UIMgrUpdate(const UpdateEventArgs&);

    static UIWindowBase* OpenHidden(const std::string& uiName, const UIParams& objs,
                                    const UICallBack& callback);
    static void OnTemplateLoaded(const std::string& uiName, const Request& request);

    bool m_isEscapeWork = true;
    std::optional<float> m_safeScreenTopOffset;
    std::optional<float> m_heightScale;
};

} // namespace sorrelwick
