/*
 * Takes windows from template to screen and back by moving them between the open, hidden and
 * closing tables. An open reuses a hidden window or spawns one from the name's pool, loading the
 * template first if there is no pool; either way OpenHidden takes it out of the hidden table. A
 * close passes through the closing table and ends in the hidden one, where the window waits for
 * reuse or destruction. Game code runs in between, so the steps check whether the window is still
 * theirs.
 */
#include "kernel/FrameworkConstant.h"
#include "kernel/log/Log.h"
#include "kernel/pool/PoolStrategies.h"
#include "platform/core/ScopeExit.h"
#include "platform/pool/PoolGroup.h"
#include "resources/Assets.h"
#include "ui/window/UIAnimManager.h"
#include "ui/window/UILayerManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIStackManager.h"
#include "ui/window/UISystemEvent.h"
#include "ui/window/WindowTable.h"

#include <set>

namespace sorrelwick {

namespace {

struct WindowTemplates {
    std::map<std::string, int> limits;
    std::map<std::string, std::string> customPaths;
    /// The one reference that keeps each pooled template loaded.
    std::map<std::string, AssetRequestPtr> requests;
    // Names whose load an OpenUIWindow call is waiting for; another open of such a name is turned
    // down until the load completes.
    std::set<std::string> awaitedByAnOpen;
};

WindowTemplates& Templates() {
    return RunState::Get<WindowTemplates>();
}

WindowTables& Windows() {
    return WindowTables::Current();
}

// `count` is the number before the new window: a limit of 2 lets a count of 1 pass and stops a
// count of 2. No entry or a negative limit means no limit, while 0 stops even the first window.
bool IsBelowLimit(const std::string& uiName, int count) {
    const auto found = Templates().limits.find(uiName);
    return found == Templates().limits.end() || found->second < 0 || count < found->second;
}

UIWindowBase* FindToClose(const std::string& uiName) {
    UIWindowBase* ui = UIManager::GetUI(uiName);
    if (!ui)
        Log::Error("CloseUIWindow Error UI ->{0}<-  not Exist!", uiName);
    return ui;
}

void DestroyAllOf(WindowTable& table) {
    // Destroying one window runs game code that may take others with it, so a later entry can be
    // empty or out of the table. A failure is logged, not passed on, so the rest still get their
    // turn.
    for (const Ref<UIWindowBase>& ui : table.All()) {
        try {
            if (ui && table.Contains(*ui))
                UIManager::DestroyUI(*ui);
        } catch (const std::exception& failure) {
            Log::Error("OnDestroy :{0}", failure.what());
        }
    }
    table.DropEmptyNames();
}

} // namespace

std::map<std::string, int>& UIManager::UIRestrict() {
    return Templates().limits;
}

std::map<std::string, std::string>& UIManager::UICustomPath() {
    return Templates().customPaths;
}

std::string UIManager::TemplatePath(const std::string& uiName, bool isFromAssetBundle) {
    if (const auto custom = UICustomPath().find(uiName); custom != UICustomPath().end())
        return custom->second;
    return isFromAssetBundle ? FrameworkConstant::AssetPath::GetUI(uiName)
                             : FrameworkConstant::AssetPath::GetUIFromResources(uiName);
}

bool UIManager::GeIsCreating(const std::string& uiName) {
    return Templates().awaitedByAnOpen.contains(uiName);
}

// Null need not mean failure: while a template loads, the window is yet to come. The limit is held
// against open windows alone here, because a hidden one can be reused: with a limit of 1 and one
// hidden, 0 < 1 lets it open.
UIWindowBase* UIManager::OpenUIWindow(TemplateSource source, const std::string& uiName, const UIParams& objs,
                                      const UICallBack& callback) {
    if (GeIsCreating(uiName) || !IsBelowLimit(uiName, Windows().open.Count(uiName)))
        return nullptr;
    const Request request = GetHideUI(uiName) ? nullptr : CreateUIWindow(uiName, source);
    if (!request)
        return OpenHidden(uiName, objs, callback);

    // Marked before subscribing, so that a handler run at once would still find the name to erase.
    // CreateUIWindow has attached its own handler earlier, which makes the hidden window that
    // OpenHidden needs.
    Templates().awaitedByAnOpen.insert(uiName);
    request->completed += [uiName, objs, callback](AssetRequest&) {
        Templates().awaitedByAnOpen.erase(uiName);
        OpenHidden(uiName, objs, callback);
    };
    return nullptr;
}

UIWindowBase* UIManager::OpenHidden(const std::string& uiName, const UIParams& objs,
                                    const UICallBack& callback) {
    UIWindowBase* ui = GetHideUI(uiName);
    if (!ui)
        return nullptr;
    // A fresh token marks this opening. DestroyUI and a later OpenHidden replace it, which empties
    // the references to the old one, so `opening` tells whether this open is still the current
    // one.
    ui->m_opening = std::make_unique<UIWindowBase::Opening>();
    const Ref opening = *ui->m_opening;

    RemoveHideUI(ui);
    AddUI(*ui);
    GetUIStackManager().OnUIOpen(*ui);
    GetUILayerManager().SetLayer(*ui);
    ui->m_status = WindowStatus::OpenAnim;
    UISystemEvent::Dispatch(ui, UIEvent::OnOpen);
    // Each step from here on runs the game's code, which may destroy the window or open it anew.
    if (opening) {
        ui->SetOpenParam(objs);
        ui->OnOpen();
    }
    if (opening)
        UISystemEvent::Dispatch(ui, UIEvent::OnOpened);
    if (opening)
        GetUIAnimManager().StartEnterAnim(*ui, callback, objs);
    return opening ? ui : nullptr;
}

// Null means there is nothing to wait for: with a pool, the window is already in the hidden table
// unless the limit or the spawn stopped it.
UIManager::Request UIManager::CreateUIWindow(const std::string& uiName, TemplateSource source) {
    if (UIPoolGroup().HasPool(uiName)) {
        CreateUIWindowFromPool(uiName);
        return nullptr;
    }
    const std::string path = TemplatePath(uiName, source.isFromAssetBundle);
    Request request =
        source.isAsync ? Assets::LoadAssetAsync<Template>(path) : Assets::LoadAsset<Template>(path);
    // Held weakly, as a request that owned itself through its own handler would not be freed.
    request->completed += [uiName, loading = std::weak_ptr(request)](AssetRequest&) {
        OnTemplateLoaded(uiName, loading.lock());
    };
    return request;
}

void UIManager::OnTemplateLoaded(const std::string& uiName, const Request& request) {
    const auto source = request->Asset<Template>();
    if (!source) {
        Log::Error("CreateUIWindow Error UI ->{0}<-  can not be loaded: {1}", uiName, request->Error());
        return;
    }
    // Loads of one name can overlap. The first keeps its reference and a later one gives its own
    // back, so OnClosedToDestroy has one to release.
    if (!Templates().requests.emplace(uiName, request).second)
        request->Release();
    InitUIPool(*source, uiName);
    CreateUIWindowFromPool(uiName);
}

void UIManager::InitUIPool(const Template& source, const std::string& uiName) {
    if (!UIPoolGroup().HasPool(uiName))
        UIPoolGroup().CreatePool(source, {.strategy = &UIPoolStrategy::Instance(), .name = uiName});
}

UIWindowBase* UIManager::CreateUIWindowFromPool(const std::string& uiName) {
    // Hidden windows count too, since this makes a new one: with a limit of 2, one open and one
    // hidden stop it.
    if (!IsBelowLimit(uiName, Windows().open.Count(uiName) + Windows().hidden.Count(uiName)))
        return nullptr;
    SceneObject* instance = UIPoolGroup().Spawn(uiName, &UIManagerGo());
    if (!instance) {
        Log::Error("CreateUIWindow Error UI ->{0}<-  has no pooled template", uiName);
        return nullptr;
    }
    try {
        auto& ui = instance->RequireComponent<UIWindowBase>();
        UISystemEvent::Dispatch(&ui, UIEvent::OnInit);
        ui.m_status = WindowStatus::Create;
        // Numbered before it enters a table, so that the window is not among the namesakes GetUIID
        // checks.
        ui.InitWindow(GetUIID(uiName));
        AddHideUI(ui);
        GetUILayerManager().SetLayer(ui);
        return &ui;
    } catch (...) {
        // Left half made, it would cover the screen with nobody to close it.
        instance->DestroyImmediate();
        throw;
    }
}

void UIManager::CloseUIWindow(UIWindowBase& ui, bool isPlayAnim, const UIParams& objs,
                              const UICallBack& callback) {
    // Throws if the window is not open, so a second close during the exit animation fails before
    // it changes anything. The closing table keeps the window within reach of DestroyUI until the
    // close ends.
    RemoveUI(&ui);
    Windows().closing.Add(ui);
    ui.RemoveAllListener();
    ui.SetCloseParam(objs);

    const auto finish = [callback](UIWindowBase& closed, const UIParams& closeParams) {
        CloseUIWindowCallBack(closed);
        callback(closed, closeParams);
    };
    if (!isPlayAnim)
        return finish(ui, objs);
    ui.m_status = WindowStatus::CloseAnim;
    GetUIAnimManager().StartExitAnim(ui, finish, objs);
}

void UIManager::CloseUIWindow(const std::string& uiName, bool isPlayAnim, const UIParams& objs,
                              const UICallBack& callback) {
    if (UIWindowBase* ui = FindToClose(uiName))
        CloseUIWindow(*ui, isPlayAnim, objs, callback);
}

void UIManager::CloseAndDestroyUIWindow(const std::string& uiName, bool isPlayAnim, const UIParams& objs,
                                        const UICallBack& callback) {
    const auto destroy = [callback](UIWindowBase& closed, const UIParams& closeParams) {
        // Someone who heard of the close may have opened it again.
        if (GetIsExitsHide(closed))
            OnClosedToDestroy(closed);
        callback(closed, closeParams);
    };
    CloseUIWindow(uiName, isPlayAnim, objs, destroy);
}

bool UIManager::CloseIfOpen(const std::string& uiName, bool isPlayAnim) {
    UIWindowBase* ui = GetUI(uiName);
    if (ui)
        CloseUIWindow(*ui, isPlayAnim);
    return ui != nullptr;
}

void UIManager::CloseAllUI(bool isPlayAnim) {
    for (const Ref<UIWindowBase>& ui : Windows().open.All())
        if (ui && ui->IsOpen())
            CloseUIWindow(*ui, isPlayAnim);
}

void UIManager::CloseLastUI(UIType uiType) {
    GetUIStackManager().CloseLastUIWindow(uiType);
}

void UIManager::CloseUIWindowCallBack(UIWindowBase& ui) {
    // If a listener or OnClose destroys the window, DestroyUI has already taken it off the tables
    // and the stack. The emptied reference then keeps the code below from listing it as hidden.
    const Ref opening = *ui.m_opening;
    ui.m_status = WindowStatus::Close;
    UISystemEvent::Dispatch(&ui, UIEvent::OnClose);
    // A failing OnClose must not leave the window stuck in the closing table.
    try {
        ui.OnClose();
    } catch (const std::exception& failure) {
        Log::Error("{0} OnClose Exception: {1}", ui.UIName(), failure.what());
    }
    if (!opening)
        return;
    GetUIStackManager().OnUIClose(ui);
    Windows().closing.Remove(ui);
    AddHideUI(ui);
    UISystemEvent::Dispatch(&ui, UIEvent::OnClosed);
}

void UIManager::OnClosedToDestroy(UIWindowBase& uiClosed) {
    const std::string uiName = uiClosed.Name();
    DestroyUI(uiClosed);
    if (!Windows().Named(uiName).empty())
        return;
    // The last window of the name is gone. The pool goes before the request, whose reference keeps
    // its template loaded.
    UIPoolGroup().DestroyPool(uiName);
    if (const auto entry = Templates().requests.extract(uiName))
        entry.mapped()->Release();
}

void UIManager::DestroyUI(UIWindowBase& ui) {
    // The removal also guards against re-entry: a second call, even one made from OnDestroy, finds
    // the window in no table and returns.
    if (!Windows().hidden.Remove(ui) && !Windows().open.Remove(ui) && !Windows().closing.Remove(ui))
        return;
    ui.m_opening = std::make_unique<UIWindowBase::Opening>();
    GetUIStackManager().OnUIClose(ui);
    // Runs on leaving the function, after Dispose or when a listener or Dispose throws, so the
    // object is despawned either way.
    const ScopeExit returnToPool = [&ui] { UIPoolGroup().Despawn(ui.Object()); };
    UISystemEvent::Dispatch(&ui, UIEvent::OnDestroy);
    ui.Dispose();
}

void UIManager::DestroyAllActiveUI() {
    DestroyAllOf(Windows().open);
}

void UIManager::DestroyAllHideUI() {
    DestroyAllOf(Windows().hidden);
}

void UIManager::DestroyAllUI() {
    DestroyAllActiveUI();
    DestroyAllHideUI();
}

} // namespace sorrelwick
