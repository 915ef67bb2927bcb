/*
 * Drives the analytics adapters and works out what they cannot know: the days since the
 * installation, whether a single event was already sent, and how long a window stayed open. Init
 * makes the adapters first, because the steps after it already report through them. From then on,
 * window events and one timer call back into the class. FileBasedPrefs keeps what must outlast a
 * run, namely the installation date and the marks of single events.
 */
#include "services/analytics/DataAnalyzeManager.h"

#include "kernel/log/Log.h"
#include "kernel/record/FileBasedPrefs.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/loop/Clock.h"
#include "services/analytics/adapters/AdapterRegistry.h"
#include "services/device/SDKConfig.h"
#include "ui/window/UISystemEvent.h"
#include "ui/window/UIWindowBase.h"

#include <algorithm>
#include <cstdio>

namespace sorrelwick {
namespace {

constexpr std::string_view InstallTimeKey = "installTime";
/// Whoever stays this long counts as a real user.
constexpr float RealUserSeconds = 15;

// The zero padding matters, because ParseDate compares its input with this text: 5 March 2024
// gives "2024-03-05".
std::string DateText(const DateTime& date) {
    return Format("{0:D4}-{1:D2}-{2:D2}", date.year, date.month, date.day);
}

// Accepts just the form that DateText writes. "2023-02-30" comes back as 2 March, and "2024-3-5"
// lacks its zeros, so both differ from the text made again and give an empty optional.
std::optional<DateTime> ParseDate(const std::string& text) {
    DateTime date;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day) != 3)
        return {};
    // A day that no calendar has comes back as another.
    const DateTime real = DateTime::FromUnixMilliseconds(date.ToUnixMilliseconds());
    return DateText(real) == text ? std::optional(real) : std::nullopt;
}

/// Every year counts 365 days, as it does in the figures that the back ends already hold.
int GetPassDay(const DateTime& installed, const DateTime& today) {
    // Installed on 30 December 2023, day 364, and run on 2 January 2024, day 2: 2 - 364 + 365 = 3.
    return today.DayOfYear() - installed.DayOfYear() + 365 * (today.year - installed.year);
}

std::int64_t NowMilliseconds() {
    return RunState::Get<IClock>().UtcMilliseconds();
}

} // namespace

void DataAnalyzeManager::Init() {
    m_adapters.clear();
    if (const SDKConfig* sdkConfig = SDKConfig::Instance()) {
        const DataAnalyzeConfig& config = sdkConfig->dataAnalyzeConfig;
        RegistAdapters(config.umengAnalyzeConfig);
        RegistAdapters(config.sensorsAnalyzeConfig);
        RegistAdapters(config.rangersAnalyzeConfig);
        RegistAdapters(config.talkingDataConfig);
        RegistAdapters(config.buglyAnalyzeConfig);
        RegistAdapters(config.fireBaseAnalyzeConfig);
    } else {
        Log::Error("{0} is missing, so no analytics are sent.", SDKConfig::SDK_CONFIG_FILE);
    }

    // Needs the adapters, since it may report a first installation, and comes before UserAppOpen
    // so that the first installation is reported ahead of the start.
    CountInstallDays();
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpened, {this, &DataAnalyzeManager::ReceviceUIOpenEvent});
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClosed, {this, &DataAnalyzeManager::ReceviceUICloseEvent});
    m_realUserTimer =
        FrameworkBoot::Timer().Post2Real({this, &DataAnalyzeManager::OnRealUser}, RealUserSeconds);
    UserAppOpen();
    m_isInitOK = true;
}

void DataAnalyzeManager::Shutdown() {
    // The flag is cleared as it is read, so a second call, or one without a finished Init, removes
    // nothing.
    if (!std::exchange(m_isInitOK, false))
        return;
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnOpened, {this, &DataAnalyzeManager::ReceviceUIOpenEvent});
    UISystemEvent::RemoveAllUIEvent(UIEvent::OnClosed, {this, &DataAnalyzeManager::ReceviceUICloseEvent});
    FrameworkBoot::Timer().Cancel(m_realUserTimer);
}

void DataAnalyzeManager::RegistAdapters(const SDKConfigAdapter& record) {
    if (!record.isAndroidEnable)
        return;
    // A null adapter has already been logged by the registry and is left out, so m_adapters holds
    // no null pointers.
    if (auto adapter = CreateAnalyzeAdapter(record)) {
        adapter->Init();
        m_adapters.push_back(std::move(adapter));
    }
}

void DataAnalyzeManager::CountInstallDays() {
    const DateTime today = DateTime::LocalNow();
    const std::string stored = FileBasedPrefs::GetString(InstallTimeKey);
    const std::optional<DateTime> installed = ParseDate(stored);
    // Without a readable date the installation counts as today, which makes this day 0.
    m_installDays = GetPassDay(installed.value_or(today), today);
    if (installed)
        return;

    FileBasedPrefs::SetString(InstallTimeKey, DateText(today));
    FileBasedPrefs::ManualySave();
    // Text that was there but could not be parsed is replaced by today's date, yet does not count
    // as a first installation.
    if (stored.empty())
        UserFirstInstall();
}

// Runs RealUserSeconds after Init. The first event goes out in each run that lasts this long, the
// second once per counted day, and the third once per installation.
void DataAnalyzeManager::OnRealUser() {
    CustomEventCount("f_app_start");
    CustomEventDailySingle("f_daily_retain", {}, {});
    CustomEventLifeSingle("f_first_install", {}, {});
}

void DataAnalyzeManager::CustomEventLifeSingle(std::string_view eventId, std::string_view label,
                                               const std::optional<EventAttributes>& attributes) {
    // The event id itself is the key of the mark, so an empty id is turned away.
    if (eventId.empty() || FileBasedPrefs::GetInt(eventId) > 0)
        return;
    FileBasedPrefs::SetInt(eventId, 1);

    if (!label.empty())
        CustomEventCount(eventId, label);
    else if (attributes)
        CustomEventCount(eventId, *attributes);
    else
        CustomEventCount(eventId);
}

void DataAnalyzeManager::CustomEventDailySingle(std::string_view eventId, std::string_view label,
                                                const EventAttributes& attributes) {
    const std::string key = std::string(eventId).append(label);
    // The default is -1 because 0 is a real value, the day of the installation. With 0 as the
    // default, nothing would be sent on that day.
    if (FileBasedPrefs::GetInt(key, -1) == m_installDays)
        return;
    FileBasedPrefs::SetInt(key, m_installDays);
    FileBasedPrefs::ManualySave();
    CustomEventWithDate(eventId, label, attributes);
}

void DataAnalyzeManager::CustomEventWithDate(std::string_view eventId, std::string_view label,
                                             const EventAttributes& attributes) {
    // The caller's attributes are const, so the day goes into a copy. On day 3 without a label
    // this adds "date" = "3", replacing any "date" that the caller had set.
    EventAttributes dated = attributes;
    CustomEventCount(eventId, dated.Set(label.empty() ? "date" : label, std::to_string(m_installDays)));
}

void DataAnalyzeManager::ReceviceUIOpenEvent(UIWindowBase& window, const UIParams&) {
    BeginWindow(window.Name());
    // Adapters get Name(), while the record is kept under UIName(), which the close event looks up
    // again.
    m_openWindows.push_back({window.UIName(), NowMilliseconds()});
}

void DataAnalyzeManager::ReceviceUICloseEvent(UIWindowBase& window, const UIParams&) {
    // Takes the oldest record of that name when several are open. A window whose opening was not
    // seen has no record and is not reported.
    const auto record = std::ranges::find(m_openWindows, window.UIName(), &OpenWindow::uiName);
    if (record == m_openWindows.end())
        return;
    // The duration is in milliseconds: opened at 1000 and closed at 2500 gives "1500".
    EndWindow(window.Name(), std::to_string(NowMilliseconds() - record->openedAt));
    m_openWindows.erase(record);
}

} // namespace sorrelwick
