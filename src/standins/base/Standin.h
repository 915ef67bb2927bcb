#pragma once

#include "platform/core/RunState.h"
#include "platform/native/Native.h"

namespace sorrelwick::standins {

/// How a stand-in is told to end an operation.
enum class Outcome {
    Ask, ///< the default: the player decides where there is a screen, and otherwise it succeeds
    Succeed,
    Fail,
    Cancel,
};

/// Base of a desktop double. One lives in `RunState`, and defines its native methods when it is made:
///
///     Scanner::Scanner() : Standin("scanner") {
///         Native::Register("com.example.Scanner").Define("Scan", this, [this](NativeHandle listener) {
///             Record("Scan");
///             Answer("scan", listener, OutcomeOf("scan") == Outcome::Fail ? "onFail" : "onCode", {"42"});
///         });
///     }
///
/// Its switches are settings, read at each use: `{"standins": {"scanner": {"scan": "fail", "delay": 3}}}`
/// fails one operation and slows all of them down; "scanDelay" would slow only that one.
class Standin : public Trackable {
public:
    Standin(const Standin&) = delete;
    Standin& operator=(const Standin&) = delete;
    virtual ~Standin() = default;

protected:
    /// Names it in the journal and in the settings.
    explicit Standin(std::string name) : m_name(std::move(name)) {}

    /// Appends a call to the journal. Pass `Journal::Withheld` in the place of a secret.
    void Record(std::string_view call, const NativeArgs& arguments = {}) const;

    /// "standins.<name>.<key>", for a switch of the stand-in's own.
    std::string SettingKey(std::string_view key) const;
    /// From the texts "ask", "succeed", "fail" and "cancel"; any other throws `SettingsError`.
    Outcome OutcomeOf(std::string_view operation) const;
    /// In seconds of real time.
    double DelayOf(std::string_view operation) const;

    /// Runs an action on the main thread after the operation's delay, and never in the same frame phase.
    /// Actions with equal delays keep their order; those that are left when the run ends are dropped.
    void Later(std::string_view operation, Action action) const;
    /// `CallBack`, but `Later`.
    void Answer(std::string_view operation, NativeHandle listener, std::string method,
                NativeArgs arguments = {}) const;
    /// Calls a listener, if there is one, on another thread as a phone's SDK does. The caller waits for it,
    /// so that the frame in which an answer arrives depends on the game's clock alone.
    static void CallBack(const NativeHandle& listener, std::string_view method,
                         const NativeArgs& arguments = {});

private:
    std::string m_name;
};

} // namespace sorrelwick::standins
