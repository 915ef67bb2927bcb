#pragma once

#include "ui/window/UIWindowBase.h"

namespace sorrelwick {

/// What is on screen until the game starts. Its bar runs after the scene's progress, faster as it fills, and
/// gives a start signal when it passes a mark.
class StartUpWindow : public UIWindowBase {
public:
    /// Raises the value that the bar moves towards; it never falls.
    void SetLoadSceneProgressValue(float progress);
    virtual void SetMessageString(std::string_view message) = 0;

protected:
    struct Bar {
        /// In bars a second, when it is empty.
        float speed;
        float mark;
        /// Whether it stands still until the scene begins to load.
        bool waitsForScene;
    };

    explicit StartUpWindow(Bar bar) : m_bar(bar) {}

    void OnOpen() override;
    /// May close and destroy the window.
    virtual void OnMarkPassed() = 0;
    void ShowOnSlider(float value) { SetSlider("Slider_percentage", value); }

private:
    void Update() override;

    Bar m_bar;
    float m_target = 0;
    float m_shown = 0;
    bool m_isMoving = false;
    bool m_hasPassedMark = false;
};

/// The first thing the player sees. It may be opened with an action, which it runs at once.
class CompanyLogoWindow final : public StartUpWindow {
public:
    CompanyLogoWindow() : StartUpWindow({.speed = 0.25f, .mark = 0.6f, .waitsForScene = false}) {}

    void SetProgressValue(float progress) { SetLoadSceneProgressValue(progress); }
    /// This window has no place for messages.
    void SetMessageString(std::string_view) override {}
    void FinshAnim() { m_animFinishCallback(); }

private:
    void OnOpen() override;
    void OnMarkPassed() override;
    Routine EnterAnim(UIAnimCallBack animComplete) override;
    Routine ExitAnim(UIAnimCallBack animComplete) override;

    Action m_animFinishCallback;
};

/// Takes the logo's place when the resource version is checked.
class CheckVersionWindow final : public StartUpWindow {
public:
    CheckVersionWindow() : StartUpWindow({.speed = 0.7f, .mark = 0.95f, .waitsForScene = true}) {}

    void SetVersionString(std::string_view version) { SetText("Txt_bottomLeft", version); }
    void SetMessageString(std::string_view message) override { SetText("Txt_tips", message); }
    /// Shows the download's progress at once, on the bar and as a percentage.
    void SetProgressValue(float progress);

private:
    void OnMarkPassed() override;
};

} // namespace sorrelwick
