#pragma once

#include "kernel/singleton/MonoSingleton.h"
#include "platform/math/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace sorrelwick {

class AudioComponent;
class DataRecordComponent;
class GameObjectPoolComponent;
class IDataAnalyzeManager;
class IDataNodeManager;
class IEventManager;
class IFsmManager;
class ILanguageManager;
class IProcedureManager;
class IReviewManager;
class ISceneManager;
class ITableConfigManager;
class ITimeManager;
class ITimerManager;
class UniUpdater;
struct StartUpValues;

/// The start-up object, which the first scene holds. It builds the app components, starts the resource system
/// and the procedures, and drives the framework in every frame.
class AppBoot final : public TMonoSingleton<AppBoot> {
public:
    /// The game's way to the framework; include the header of the one you use. Where a component adds nothing
    /// for its callers, the accessor hands out the module itself.
    ///
    ///     AppBoot::Timer().Post2Scale({this, &Board::ShowHint}, 2.5f);
    static IEventManager& Event();
    static IFsmManager& Fsm();
    static IProcedureManager& Procedure();
    static DataRecordComponent& DataRecord();
    static ITableConfigManager& TableConfig();
    static IDataNodeManager& DataNode();
    static ITimeManager& Time();
    static ITimerManager& Timer();
    static GameObjectPoolComponent& Pool();
    static ILanguageManager& Language();
    static ISceneManager& Scene();
    static AudioComponent& Audio();
    static IDataAnalyzeManager& DataAnalyze();
    static IReviewManager& Review();
    static UniUpdater& Updater();

    /// Throws when the settings' start-up values are malformed.
    AppBoot();
    ~AppBoot() override;

    /// Unlike `Instance`, this never makes one: null once the object is destroyed.
    static AppBoot* Existing() { return InstanceOf<AppBoot>().Get(); }

    const StartUpValues& Values() const { return *m_values; }
    bool NeedCheckVersion() const;
    bool ScriptHotFixMode() const;

    int FrameRate() const;
    void SetFrameRate(int frameRate);
    bool RunInBackground() const;
    void SetRunInBackground(bool isOn);
    bool NeverSleep() const;
    void SetNeverSleep(bool isOn);

    float GameSpeed() const;
    /// A negative speed counts as 0.
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return GameSpeed() <= 0; }
    bool IsNormalGameSpeed() const { return GameSpeed() == 1; }
    void PauseGame();
    /// Goes back to the speed that the last `PauseGame` interrupted.
    void ResumeGame();
    void ResetNormalGameSpeed() { SetGameSpeed(1); }

    /// As they were when the object, and the UI root, were made.
    Vector2 CurrentScreenSize() const { return m_currentScreenSize; }
    Vector2 ReferenceScreenSize() const { return m_referenceScreenSize; }
    float ScaleFactor() const { return m_scaleFactor; }

    static std::int64_t GetLocalTimeStampSeconds();

    /// The game is in front again, which on the desktop is the end of a pause. It shows a splash ad if the
    /// focus was lost and has not come back yet, and at most one in six seconds.
    void AndroidOnResume(std::string_view message = {});

    /// Steps of the procedures.
    void InitialPool();
    void InitialUI();
    static void ProcedureLoadTableConfigOnEnter();

    /// Tells the player that the start cannot go on. The one button and the back key both quit.
    static void ReportStartFailure(std::string_view content);

    /// Destroys the object at the end of the frame. To end the game, use `ComponentBoot::Shutdown`.
    void Shutdown() { Object().Destroy(); }

    /// The template path of a window of each group.
    static std::string GetCustonmUIPath_Ad(std::string_view name) { return UIPath("ad", name); }
    static std::string GetCustonmUIPath_Cash(std::string_view name) { return UIPath("cash", name); }
    static std::string GetCustonmUIPath_Common(std::string_view name) { return UIPath("common", name); }
    static std::string GetCustonmUIPath_Procedure(std::string_view name) { return UIPath("procedure", name); }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool isFocused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void OnResSystemReady(const std::string& error);
    static std::string UIPath(std::string_view group, std::string_view name);
    static void RestrictUIMaxOpenNum();
    static void RedirectionCustomUIPath();
    /// Tells the player that the progress is not being saved.
    void ReportSaveFailure();

    std::unique_ptr<StartUpValues> m_values;
    float m_gameSpeedBeforePause = 1;
    Vector2 m_currentScreenSize;
    Vector2 m_referenceScreenSize;
    float m_scaleFactor = 0;
    std::int64_t m_appOpenTimeStamp = 0;
    std::optional<std::uint32_t> m_splashShowTimeStamp;
    bool m_isInBackground = false;
};

} // namespace sorrelwick
