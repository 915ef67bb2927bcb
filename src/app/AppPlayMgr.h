#pragma once

#include "app/play/AndroidPermissions.h"
#include "app/play/GamePlayPools.h"
#include "kernel/singleton/Singleton.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"

namespace sorrelwick {

struct Finger;

/// Takes the app from the end of loading into play: it asks for consent and permissions, and starts the game
/// when five things have happened. During play it has the pools, the tap effect and the touch sums.
class AppPlayMgr final : public Singleton<AppPlayMgr>, public GamePlayPools, public AndroidPermissions {
public:
    /// The start signals. Each counts once, however often it comes, and none counts after the start. Consent
    /// is the fifth, and the two progress bars are one signal.
    void LoadMainSceneDone() { CountOnce(StartSignal::MainScene); }
    void UserLoginDone();
    void UserInfoDone() { CountOnce(StartSignal::RiskCheck); }
    void CheckVersionWindowProgressDone() { CountOnce(StartSignal::ProgressBar); }
    void LogoWindowProgressDone() { CountOnce(StartSignal::ProgressBar); }
    /// A signal without a source, which counts every time.
    void TryStartGamePlay();

    /// Closes the start-up window and boots the game's state machine.
    void StartGamePlay();
    bool HasStarted() const { return m_hasStarted; }

    /// Sums the next eleven taps and swipes, and the device's attitude at each, from zero.
    void StartRecordNext10Click();
    void EndRecordNext10Click();
    Vector3 RecordedTapPosition() const { return m_recordedTapPosition; }
    Vector3 RecordedTLYPosition() const { return m_recordedTLYPosition; }

    /// Steps of the procedures, in their order.
    void OnProcedureInitDone();
    void CloseProcedureSplashWindow();
    void OnTableConfigPreReadFinish();
    void OnTableConfigDelayLoadFinish();
    void OnEnterProcedureAppPlay();
    void OnLeaveProcedureAppPlay();

private:
    enum class StartSignal { MainScene, Login, RiskCheck, Consent, ProgressBar, Count };

    void CountOnce(StartSignal source);
    void AskForConsent();
    void OnConsentGiven() { Routines::Start(*this, AfterConsent()); }
    Routine AfterConsent();
    void ShowTapEffect(const Finger& finger);
    void RecordPosition(const Finger& finger);

    /// One bit for each source that has signalled.
    unsigned m_signalledSources = 0;
    int m_signalCount = 0;
    bool m_hasStarted = false;

    int m_recordedTouches = 0;
    Vector3 m_recordedTapPosition;
    Vector3 m_recordedTLYPosition;
};

} // namespace sorrelwick
