#pragma once

#include "app/components/ModuleComponent.h"
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/event/IEventManager.h"
#include "kernel/fsm/IFsmManager.h"
#include "kernel/fsm/IProcedureManager.h"
#include "kernel/timer/ITimeManager.h"
#include "kernel/timer/ITimerManager.h"
#include "resources/language/ILanguageManager.h"
#include "resources/scene/ISceneManager.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "services/review/IReviewManager.h"

// The components that add little or nothing to their modules, which `AppBoot` therefore hands out directly.

namespace sorrelwick {

struct EventComponent final : ModuleComponent<EventComponent, IEventManager> {
    static constexpr std::string_view ModuleName = "Event";
};

struct FsmComponent final : ModuleComponent<FsmComponent, IFsmManager, LogLevel::Fatal> {
    static constexpr std::string_view ModuleName = "FSM";
};

struct DataNodeComponent final : ModuleComponent<DataNodeComponent, IDataNodeManager> {
    static constexpr std::string_view ModuleName = "Data node";
};

struct TimeComponent final : ModuleComponent<TimeComponent, ITimeManager> {
    static constexpr std::string_view ModuleName = "Time";
};

struct ReviewComponent final : ModuleComponent<ReviewComponent, IReviewManager> {
    static constexpr std::string_view ModuleName = "Review";
};

class TimerComponent final : public ModuleComponent<TimerComponent, ITimerManager> {
public:
    static constexpr std::string_view ModuleName = "Timer";

private:
    void OnModuleReady() override { Module().Init(); }
};

class LanguageComponent final : public ModuleComponent<LanguageComponent, ILanguageManager> {
public:
    static constexpr std::string_view ModuleName = "Language";

private:
    void OnModuleReady() override { Module().Init(); }
};

class ProcedureComponent final
    : public ModuleComponent<ProcedureComponent, IProcedureManager, LogLevel::Fatal> {
public:
    static constexpr std::string_view ModuleName = "Procedure";

    void Start(FsmStates<IProcedureManager> procedures, const std::type_info& entranceProcedure);
    /// Null before `Start`.
    ProcedureBase* EntranceProcedure() const { return m_entranceProcedure.Get(); }

private:
    Ref<ProcedureBase> m_entranceProcedure;
};

class SceneComponent final : public ModuleComponent<SceneComponent, ISceneManager, LogLevel::Fatal> {
public:
    static constexpr std::string_view ModuleName = "Scene";

    /// The file name of a scene's path, without its extension. A path that has none is logged.
    static std::optional<std::string> GetSceneName(std::string_view sceneAssetName);

    /// The name of the scene that was loaded first.
    const std::string& LaunchScene() const { return m_launchScene; }

private:
    void OnModuleReady() override;

    std::string m_launchScene;
};

class DataAnalyzeComponent final : public ModuleComponent<DataAnalyzeComponent, IDataAnalyzeManager> {
public:
    static constexpr std::string_view ModuleName = "Data";

    /// Reports a login, and before an installation's first one the registration.
    void Login();
};

} // namespace sorrelwick
