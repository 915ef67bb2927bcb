#include "ui/window/UIManager.h"

#include "kernel/FrameworkException.h"
#include "kernel/module/FrameworkBoot.h"
#include "kernel/pool/IGameObjectPoolManager.h"
#include "kernel/singleton/UniUpdater.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/display/Screen.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/pool/PoolGroup.h"
#include "resources/Resources.h"
#include "resources/audio/IAudioManager.h"
#include "resources/language/ILanguageManager.h"
#include "resources/table/ITableConfigManager.h"
#include "ui/UIComponents.h"
#include "ui/window/UIAnimManager.h"
#include "ui/window/UILayerManager.h"
#include "ui/window/UIStackManager.h"
#include "ui/window/UIWindowBase.h"

#include <algorithm>

namespace sorrelwick {

namespace {

constexpr std::string_view RootTemplatePath = "UI/UIManager";
constexpr const char* PoolGroupName = "UIGroup";

struct UIRoot {
    Ref<SceneObject> object;
    Ref<UILayerManager> layers;
    Ref<UIAnimManager> animations;
    Ref<UIStackManager> stacks;
};

UIRoot& Root() {
    UIManager::Init();
    return RunState::Get<UIRoot>();
}

SceneObject& FindOrBuildRoot() {
    // The singleton's own object is also named "UIManager", so the name would not tell.
    if (const auto* layers = SceneGraph::Current().FindComponent<UILayerManager>())
        return layers->Object();
    const auto source = Resources::Load<Template>(RootTemplatePath);
    if (!source)
        throw FrameworkException("The built-in resource {0} is missing", RootTemplatePath);
    return source->Instantiate();
}

} // namespace

void UIManager::Init() {
    if (RunState::Get<UIRoot>().object)
        return;
    RegisterUIComponents();
    SetUIManager(FindOrBuildRoot());
    Instance();
    UIPoolGroup();
}

SceneObject& UIManager::UIManagerGo() {
    return *Root().object;
}

void UIManager::SetUIManager(SceneObject& root) {
    RunState::Get<UIRoot>() = {root, root.RequireComponent<UILayerManager>(),
                               root.RequireComponent<UIAnimManager>(),
                               root.RequireComponent<UIStackManager>()};
    root.SurviveSceneChanges();
}

UILayerManager& UIManager::GetUILayerManager() {
    return *Root().layers;
}

UIAnimManager& UIManager::GetUIAnimManager() {
    return *Root().animations;
}

UIStackManager& UIManager::GetUIStackManager() {
    return *Root().stacks;
}

void UIManager::SetUIManagerGo(SceneObject& root) {
    Root().object = root;
}

void UIManager::SetUILayerManager(UILayerManager& manager) {
    Root().layers = manager;
}

void UIManager::SetUIAnimManager(UIAnimManager& manager) {
    Root().animations = manager;
}

void UIManager::SetUIStackManager(UIStackManager& manager) {
    Root().stacks = manager;
}

EventSystem& UIManager::GetEventSystem() {
    return EventSystem::Current();
}

void UIManager::SetEventSystemEnable(bool enable) {
    GetEventSystem().SetEnabled(enable);
}

PoolGroup& UIManager::UIPoolGroup() {
    if (PoolGroup* group = PoolGroups::Current().Find(PoolGroupName))
        return *group;
    auto& pools = FrameworkBoot::GetModule<IGameObjectPoolManager>();
    const SceneObject* defaultRoot = pools.GetDefaultRootTransform();
    SceneObject& owner = SceneObject::Create(PoolGroupName, defaultRoot ? defaultRoot->Parent() : nullptr);
    owner.SurviveSceneChanges();
    return pools.CreatePoolGroup(PoolGroupName, &owner);
}

IEventManager& UIManager::EventMgr() {
    return FrameworkBoot::Event();
}

ILanguageManager& UIManager::LanguageMgr() {
    return FrameworkBoot::GetModule<ILanguageManager>();
}

ITableConfigManager& UIManager::TableConfigMgr() {
    return FrameworkBoot::TableConfig();
}

IAudioManager& UIManager::AudioMgr() {
    return FrameworkBoot::GetModule<IAudioManager>();
}

ITimerManager& UIManager::TimerMgr() {
    return FrameworkBoot::Timer();
}

Camera& UIManager::GetCamera(std::string_view cameraKey) {
    return *GetUILayerManager().GetUICameraDataByKey(cameraKey).camera;
}

Canvas& UIManager::GetCanvas(std::string_view cameraKey) {
    return *GetUILayerManager().GetUICameraDataByKey(cameraKey).canvas;
}

std::vector<std::string> UIManager::GetCameraNames() {
    std::vector<std::string> names;
    for (const UICameraData& entry : GetUILayerManager().uiCameraList)
        names.push_back(entry.key);
    return names;
}

void UIManager::ChangeUICamera(UIWindowBase& ui, std::string_view cameraKey) {
    GetUILayerManager().SetLayer(ui, cameraKey);
}

void UIManager::ResetUICamera(UIWindowBase& ui) {
    GetUILayerManager().SetLayer(ui);
}

float UIManager::SafeScreenTopOffset() {
    if (!m_safeScreenTopOffset)
        m_safeScreenTopOffset = Screen::Size().y - Screen::SafeArea().Max().y;
    return *m_safeScreenTopOffset;
}

float UIManager::NotchInset() {
    constexpr float LeastNotchInset = 100;
    return SafeScreenTopOffset() == 0 ? 0 : std::max(LeastNotchInset, SafeScreenTopOffset());
}

float UIManager::GetSafeHeightScale() {
    if (!m_heightScale) {
        const Canvas& canvas = GetCanvas();
        const float referenceHeight =
            canvas.Object().RequireComponent<CanvasScaler>().ReferenceResolution().y;
        m_heightScale = std::max(1.f, Screen::Size().y / referenceHeight / canvas.ScaleFactor());
    }
    return *m_heightScale;
}

void UIManager::SetIsEscapeWork(bool isOn) {
    m_isEscapeWork = isOn;
    Input::Current().isWebViewEscapeOn = isOn;
}

void UIManager::OnSingletonInit() {
    // Ahead of every message box: one that Escape answers switches the key on again in the same frame.
    UniUpdater::Instance().Uni_Update += {this, &UIManager::UIMgrUpdate};
}

void UIManager::UIMgrUpdate(const UpdateEventArgs&) {
    if (!m_isEscapeWork || !Input::Current().WasEscapePressed())
        return;
    for (const UIType layer : {UIType::PopUp, UIType::TopBar, UIType::Normal, UIType::Fixed}) {
        UIWindowBase* top = GetUIStackManager().GetLastUI(layer);
        // A window on its way out has had its say, but still covers those behind it.
        if (top && (!top->IsOpen() || top->OnEscapeActive()))
            return;
    }
}

} // namespace sorrelwick
