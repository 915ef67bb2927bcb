/*
 * Resets two session values on entry, does the day's bookkeeping, starts a repeating one-minute
 * timer and moves straight on to ProcedureAppPlayLaunch. The timer callback and the touch handler
 * share m_hasTouchDown: a finger sets it, the next minute tick reads and clears it. The day string
 * kept in the data record decides, on entry and at the ticks, whether a new day has begun.
 */
#include "app/procedures/ProcedureAppPlayPreProcess.h"

#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "app/config/VantleMgr.h"
#include "app/data/AppData.h"
#include "app/data/CoreData.h"
#include "app/procedures/Procedures.h"
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/timer/ITimeManager.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "platform/input/TouchGestures.h"
#include "platform/loop/DateTime.h"
#include "resources/Constant.h"

namespace sorrelwick {
namespace {

namespace Keys = Constant::DataRecord;

constexpr std::string_view LastDayKey = "IS_NEW_DAY";
constexpr int SecondsInAMinute = 60;

/// The local date's midnight, read as UTC.
std::string Today() {
    // The time of day is dropped, so 00:30 and 23:30 on 2 January 1970 both give "86400" and the
    // string changes only with the local date.
    return std::to_string(DateTime::LocalNow().Date().ToUnixMilliseconds() / 1000);
}

bool IsNewDay() {
    return AppBoot::DataRecord().GetString(LastDayKey) != Today();
}

void CheckIsNewDayFirstOpenApp() {
    const bool isNewDay = IsNewDay();
    AppBoot::DataNode().SetData<VarBool>(Constant::DataNode::DN_APP_ISTODAYFIRSTOPEN, isNewDay);
    if (!isNewDay)
        return;
    // Storing today's string makes IsNewDay false until the date changes, so the reset below is
    // not repeated on a second start the same day.
    AppBoot::DataRecord().SetString(LastDayKey, Today());
    AppBoot::DataRecord().SetInt(Keys::GameTimeTotalToday, 0);
    AppData::CoreData().TodayIsNewDayFirstLogin();
}

void RecordPlayTime(int minutes) {
    DataRecordComponent& records = AppBoot::DataRecord();
    records.SetString(Keys::GameTimeStamp, AppBoot::Time().GetLocalTimeStampSecondsString());
    for (const std::string_view counter : {Keys::GameTimeTotal, Keys::GameTimeTotalToday})
        records.SetInt(counter, records.GetInt(counter) + minutes);
}

} // namespace

void ProcedureAppPlayPreProcess::OnEnter(ProcedureOwner&) {
    AppBoot::DataRecord().SetBool("IsOpenFullModule", false);
    AppBoot::DataNode().SetData<VarString>("USERRANKINFO_USERNAME", "");
    VantleMgr::Instance();

    CheckIsNewDayFirstOpenApp();
    // Zero minutes leave both totals as they are and only refresh the time stamp.
    RecordPlayTime(0);
    AppBoot::Timer().Post2Scale({this, &ProcedureAppPlayPreProcess::CheckPlayTimePerMinute}, SecondsInAMinute,
                                ITimerManager::Forever);
    TouchGestures::Current().fingerDown += {this, [this](const Finger&) { m_hasTouchDown = true; }};
    GoTo<ProcedureAppPlayLaunch>();
}

void ProcedureAppPlayPreProcess::CheckPlayTimePerMinute() {
    // Counted before the midnight check, so the minute that crosses midnight goes to the old day:
    // 41 becomes 42 and is then reset to 0.
    RecordPlayTime(1);
    UploadActiveMinute();
    CheckMidNightPass();
    AppBoot::DataRecord().Save();
}

void ProcedureAppPlayPreProcess::UploadActiveMinute() {
    // The exchange clears the flag as it reads it, so one touch accounts for one uploaded minute
    // at most.
    if (std::exchange(m_hasTouchDown, false))
        HTTPNetMgr::Instance()->GameRankUploadPlayTime(SecondsInAMinute);
}

void ProcedureAppPlayPreProcess::CheckMidNightPass() {
    if (m_isMidnightPass || !IsNewDay())
        return;
    m_isMidnightPass = true;
    HTTPNetMgr::Instance()->SendLoginVisitorRequest();
    CheckIsNewDayFirstOpenApp();
}

} // namespace sorrelwick
