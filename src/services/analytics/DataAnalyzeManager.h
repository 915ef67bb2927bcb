/*
 * Declares the manager that is itself an adapter and passes each call on to the real ones. Simple
 * operations are one-line overrides that go through ToAll, which calls the same member function on
 * each entry of m_adapters. The single and dated events carry logic of their own and end in
 * CustomEventCount, so they reach the back ends by the same route. Init fills the list and hooks
 * up the window events and the timer; Shutdown takes both hooks away but leaves the adapters in
 * place.
 */
#pragma once

#include "kernel/module/SorrelWickFrameworkModule.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "ui/window/UITypes.h"

namespace sorrelwick {

// The declaration is enough here, because the type is used just by reference.
struct SDKConfigAdapter;

/// Besides handing calls on, it reports the installation, each start, and how long each window was open.
class DataAnalyzeManager final : public SorrelWickFrameworkModule, public IDataAnalyzeManager {
public:
    /// Makes the adapters that `SDKConfig` switches on.
    void Init() override;
    // Undoes the event registrations and the timer of Init, and does nothing unless Init ran to
    // its end.
    void Shutdown() override;

    // The mark is stored before the event is sent, so it is set even when no adapter is there to
    // receive it.
    void CustomEventLifeSingle(std::string_view eventId, std::string_view label,
                               const std::optional<EventAttributes>& attributes) override;
    // The day is m_installDays, which is fixed during Init, so a run that passes midnight still
    // counts as the same day.
    void CustomEventDailySingle(std::string_view eventId, std::string_view label,
                                const EventAttributes& attributes) override;
    void CustomEventWithDate(std::string_view eventId, std::string_view label,
                             const EventAttributes& attributes) override;

    void PrivacyOkInit() override { ToAll(&Adapter::PrivacyOkInit); }
    // CountInstallDays calls this when no installation date is stored.
    void UserFirstInstall() override { ToAll(&Adapter::UserFirstInstall); }
    void UserAppOpen() override { ToAll(&Adapter::UserAppOpen); }
    void Register() override { ToAll(&Adapter::Register); }
    void Login() override { ToAll(&Adapter::Login); }

    // Also called for each opened window through ReceviceUIOpenEvent.
    void BeginWindow(std::string_view name) override { ToAll(&Adapter::BeginWindow, name); }
    void EndWindow(std::string_view name, std::string_view duration) override {
        ToAll(&Adapter::EndWindow, name, duration);
    }

    void AdBtnShow(AdType type, std::string_view position, std::string_view id) override {
        ToAll(&Adapter::AdBtnShow, type, position, id);
    }
    void AdBtnClick(AdType type, std::string_view position, std::string_view id) override {
        ToAll(&Adapter::AdBtnClick, type, position, id);
    }
    void OnAdLoad(AdType type, std::string_view platform, std::string_view id, bool isOk) override {
        ToAll(&Adapter::OnAdLoad, type, platform, id, isOk);
    }
    void OnAdShow(AdType type, std::string_view platform, std::string_view id, bool isOk) override {
        ToAll(&Adapter::OnAdShow, type, platform, id, isOk);
    }
    void OnAdShowEnd(AdType type, std::string_view platform, std::string_view id,
                     std::string_view result) override {
        ToAll(&Adapter::OnAdShowEnd, type, platform, id, result);
    }
    void OnAdClick(AdType type, std::string_view platform, std::string_view id) override {
        ToAll(&Adapter::OnAdClick, type, platform, id);
    }

    void StartLevel(std::string_view level) override { ToAll(&Adapter::StartLevel, level); }
    void FinishLevel(std::string_view level) override { ToAll(&Adapter::FinishLevel, level); }
    void FailLevel(std::string_view level) override { ToAll(&Adapter::FailLevel, level); }

    // The two forms of Pay differ in their argument types, and that is what ToAll chooses by.
    void Pay(double cash, PaySourceType source, double coin) override {
        ToAll(&Adapter::Pay, cash, source, coin);
    }
    void Pay(double cash, PaySourceType source, std::string_view item, int amount, double price) override {
        ToAll(&Adapter::Pay, cash, source, item, amount, price);
    }
    void Buy(std::string_view item, int amount, double price) override {
        ToAll(&Adapter::Buy, item, amount, price);
    }
    void Achieve(std::string_view item, int amount, double price) override {
        ToAll(&Adapter::Achieve, item, amount, price);
    }
    void Use(std::string_view item, int amount, double price) override {
        ToAll(&Adapter::Use, item, amount, price);
    }

    // The type of the second argument separates the overloads, so a label has to arrive as a
    // string_view and not as a std::string.
    void CustomEventCount(std::string_view id) override { ToAll(&Adapter::CustomEventCount, id); }
    void CustomEventCount(std::string_view id, std::string_view label) override {
        ToAll(&Adapter::CustomEventCount, id, label);
    }
    void CustomEventCount(std::string_view id, const EventAttributes& attributes) override {
        ToAll(&Adapter::CustomEventCount, id, attributes);
    }
    void CustomEventValue(std::string_view id, const EventAttributes& attributes, int value) override {
        ToAll(&Adapter::CustomEventValue, id, attributes, value);
    }

private:
    using Adapter = IDataAnalyzeAdapter;

    // Rebuilds the parameter types of the adapter's methods from the argument types:
    // EventAttributes by const reference, everything else by value. An adapter method that takes
    // another type by reference would not match.
    template <class T>
    using Parameter = std::conditional_t<std::same_as<T, EventAttributes>, const T&, T>;

    // One window that is open now, with the UTC time in milliseconds at which it opened.
    struct OpenWindow {
        std::string uiName;
        std::int64_t openedAt = 0;
    };

    /// The types of the arguments pick the overload.
    template <class... Args>
    void ToAll(std::type_identity_t<void (Adapter::*)(Parameter<Args>...)> operation, const Args&... args) {
        // Calls run in the order of registration. With an empty list, as before Init or when
        // SDKConfig is missing, the call does nothing. The operation's type is kept out of
        // deduction by type_identity_t, so the arguments alone settle Args, and the overloaded
        // member name is then resolved against the finished signature.
        for (const auto& adapter : m_adapters)
            (*adapter.*operation)(args...);
    }

    // Makes, initializes and stores the adapter of one record, if the record is enabled and an
    // adapter exists for it.
    void RegistAdapters(const SDKConfigAdapter& record);
    // Sets m_installDays and stores today's date when there is no readable one yet.
    void CountInstallDays();
    void OnRealUser();
    void ReceviceUIOpenEvent(UIWindowBase& window, const UIParams&);
    void ReceviceUICloseEvent(UIWindowBase& window, const UIParams&);

    // Owns the adapters. Init empties the list before it fills it, so running it again does not
    // double them.
    std::vector<std::unique_ptr<Adapter>> m_adapters;
    /// Oldest first.
    std::vector<OpenWindow> m_openWindows;
    /// As of the start of the run.
    int m_installDays = 0;
    // The handle that Post2Real returned, kept so that Shutdown can cancel the timer.
    int m_realUserTimer = 0;
    // Set as the last step of Init and cleared by Shutdown.
    bool m_isInitOK = false;
};

} // namespace sorrelwick
