/*
 * Keeps minors out of play on the strength of the server's answer. `CheckYoungAge` stores the
 * action that enters the game and asks the server; `Decide` then reads the age, result and time
 * held here, and either runs the action or opens a window. The real-name form leads back to
 * `AskServer`, so the gate repeats until an answer settles it.
 */
#include "game/minors/YoungAgeMgr.h"

#include "app/AppBoot.h"
#include "game/GameRecords.h"
#include "game/minors/YoungAgeLimitBindIDCardWindow.h"
#include "game/minors/YoungAgeLimitWindow.h"
#include "kernel/timer/ITimerManager.h"
#include "net/HTTPNetMgr.h"
#include "platform/core/Utf8.h"
#include "platform/loop/Clock.h"
#include "platform/loop/DateTime.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {
namespace {

constexpr SavedFlag IsIdCardBound{"ID_IS_BIND"};
constexpr SavedInt UserAge{"ID_AGE", -1};

constexpr int Retries = 2;
constexpr int Sunday = 0, Friday = 5;
constexpr int ClosingHour = 21;

} // namespace

void YoungAgeMgr::CheckYoungAge(Action enterGame) {
    m_enterGame = std::move(enterGame);
    AskServer();
}

void YoungAgeMgr::AskServer() {
    HTTPNetMgr::Instance()->SendTask_YoungAgeLimit_GetRequest({this, &YoungAgeMgr::Decide},
                                                              {this, &YoungAgeMgr::OnRequestFailed});
}

void YoungAgeMgr::Decide() {
    // The order matters: result 0 is tested before the age, so an unverified player gets the form
    // even when the age is below 18. With another result, such as 2, age 20 may go on through the
    // notice on a Saturday at 20:30, but not at 21:00.
    if (IsVerifiedAdult())
        m_enterGame();
    else if (m_result == 0)
        UIManager::OpenUIWindow<YoungAgeLimitBindIDCardWindow>(
            {false, Action{this, &YoungAgeMgr::AskServer}});
    else if (!IsNotEnoughAge() && CheckGameTimerCanEnter())
        UIManager::OpenUIWindow<YoungAgeLimitWindow>({m_enterGame});
    else
        ShowLimitNotice();
}

void YoungAgeMgr::OnRequestFailed() {
    // The first two failures ask again after a second; the third shows the message and stops.
    if (++m_failureCount > Retries)
        FloatMessage::Show("未检测到网络连接，请退出重试");
    else
        AppBoot::Timer().Post2Scale({this, &YoungAgeMgr::AskServer}, 1);
}

void YoungAgeMgr::OnGameCheckInfo() {
    // No failure action is given here, so a failed request does not start the gate's retries.
    HTTPNetMgr::Instance()->SendTask_YoungAgeLimit_GetRequest({this, [this] {
                                                                   if (!IsVerifiedAdult())
                                                                       ShowLimitNotice();
                                                               }});
}

void YoungAgeMgr::ShowLimitNotice() {
    // An adult turned away for the hour or the missing verification keeps the flag as it was.
    if (IsNotEnoughAge())
        m_youngAgeCanEnter = false;
    UIManager::OpenUIWindow<YoungAgeLimitWindow>();
}

bool YoungAgeMgr::CheckGameTimerCanEnter() const {
    // Adding the zone's offset before the conversion makes the UTC fields read as local time. At
    // UTC+8, Friday 12:30 UTC becomes 20:30 and is allowed; 13:30 becomes 21:30 and is not.
    const std::int64_t localSeconds = m_currentTime + RunState::Get<IClock>().LocalOffsetSeconds();
    const DateTime now = DateTime::FromUnixMilliseconds(localSeconds * 1000);
    // Days count from Sunday as 0, so Friday and Saturday are 5 and 6 and Sunday needs its own
    // test.
    return (now.DayOfWeek() >= Friday || now.DayOfWeek() == Sunday) && now.hour < ClosingHour;
}

bool YoungAgeMgr::IsIdCardValidOffline(std::string_view id) {
    // Blanks around the number are trimmed and do not count towards the length.
    const std::size_t length = utf8::Utf16Length(utf8::Trim(id));
    return length == 15 || length == 18;
}

bool YoungAgeMgr::IsBindIdCard() {
    return IsIdCardBound.Get();
}

void YoungAgeMgr::RecordIdCardBound() {
    IsIdCardBound.Set();
}

int YoungAgeMgr::GetUserAge() {
    // Reads the saved record, which is separate from the server's `m_age` that the gate uses.
    return UserAge.Get();
}

} // namespace sorrelwick
