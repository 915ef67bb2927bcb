/*
 * Fetches one configuration item over HTTP and sees that a failure leaves its default in place.
 * `Load` arms a timer and sends a numbered request. The reply or the timer then ends in the
 * success action or in `Fail`. `LoadWithRetry` builds its second attempt from the failure action
 * of the first. The timer, the actions and the numbers are shared by all requests for the item, so
 * a new load takes them over.
 */
#include "app/config/VantleRequest.h"

#include "app/AppBoot.h"
#include "kernel/config/AppConfig.h"
#include "kernel/crypto/Encrypt.h"
#include "kernel/json/JsonHelper.h"
#include "kernel/log/Log.h"
#include "kernel/timer/ITimerManager.h"
#include "platform/http/Http.h"
#include "platform/http/Reachability.h"
#include "platform/http/Url.h"
#include "platform/storage/Settings.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {
namespace {

constexpr float TimeOutSeconds = 5;
constexpr int SuccessStatus = 1000;

struct VantleReply {
    int status = 0;
    JsonValue data;
};
BOOST_DESCRIBE_STRUCT(VantleReply, (), (status, data))

/// The item's number if the service answered with a value, which has then been applied.
std::optional<int> Accept(const HttpResponse& response, const VantleItemRule& rule) {
    if (!response.IsSuccess())
        return std::nullopt;
    const auto reply = JsonHelper::FromJson<VantleReply>(response.body);
    // Thrown, not returned as no value: `OnResponse` leaves an unreadable reply to the time-out,
    // but fails at once when there is no value.
    if (!reply)
        throw JsonError("expected a reply");
    if (reply->status != SuccessStatus)
        return std::nullopt;
    return rule.apply(reply->data[rule.key]);
}

} // namespace

void VantleRequest::Load(VantleMgr::Loaded onSuccess, Action onFail) {
    m_onSuccess = std::move(onSuccess);
    m_onFail = std::move(onFail);
    // The timer of an earlier load would otherwise fail this one.
    Disarm();
    m_timerId = AppBoot::Timer().Post2Scale({this, &VantleRequest::OnTimeOut}, TimeOutSeconds);
    // Each reply carries the number its request was sent with, so that `OnResponse` can tell an
    // old one from the latest.
    Http::Send({.url = Address()}, {this, [this, serial = ++m_lastSent](const HttpResponse& reply) {
                                        OnResponse(serial, reply);
                                    }});
}

void VantleRequest::LoadWithRetry(const VantleMgr::Loaded& onSuccess,
                                  const VantleMgr::AttemptFailed& onFail) {
    const auto giveUp = [key = m_rule.key, onFail] {
        Log::Error("Vantle:加载配置 {0} 最终失败", key);
        onFail(1);
    };
    // Runs after the first failure. Offline, `onFail` gets 0 and then 1 at once. Online, the
    // second load has `giveUp` as its failure action, so there is no third attempt.
    const auto retry = [this, onSuccess, onFail, giveUp] {
        onFail(0);
        if (Reachability::Current() == NetworkReachability::NotReachable)
            giveUp();
        else
            Load(onSuccess, giveUp);
    };
    Load(onSuccess, {this, retry});
}

std::string VantleRequest::Address() const {
    return Format(
        "{0}/vantle/api/app/config/v2/{1}/base/prod/?item_key={2}&sign={3}&version_code={4}&channel={5}",
        Settings::GetString("configServer"), Url::Encode(Settings::GetString("appKey")), m_rule.key,
        Encrypt::Md532(Settings::GetString("vantleSign")), AppConfig::Instance().VersionCode(),
        Url::Encode(SDKTools::Instance().GetChannelID()));
}

void VantleRequest::OnResponse(int serial, const HttpResponse& response) {
    std::optional<int> value;
    try {
        value = Accept(response, m_rule);
    } catch (const JsonError& error) {
        // The time-out, which stays armed, makes a failure of it.
        return Log::Error("Vantle: the reply for {0} is unreadable: {1}", m_rule.key, error.what());
    }

    // Tests for presence, so a value of 0 is a success.
    if (value) {
        Disarm();
        m_onSuccess(*value);
    } else if (serial > m_lastTimedOut) {
        // A request that has timed out has failed already, and must not undo its retry.
        Fail();
    }
}

void VantleRequest::OnTimeOut() {
    // Marks every request sent so far. If request 1 times out and the retry is request 2, a late
    // failure of 1 is ignored (1 > 1 is false), while a failure of 2 counts (2 > 1).
    m_lastTimedOut = m_lastSent;
    Fail();
}

void VantleRequest::Fail() {
    // Must come before the action, which may be a retry that arms a new timer. The default also
    // goes first, so that the action finds it in place.
    Disarm();
    if (m_rule.fallBack)
        m_rule.fallBack();
    m_onFail();
}

void VantleRequest::Disarm() {
    AppBoot::Timer().Cancel(std::exchange(m_timerId, 0));
}

} // namespace sorrelwick
