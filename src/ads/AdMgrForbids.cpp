/*
 * Decides which kinds of ad the user is denied, and keeps those decisions for later runs. Each
 * kind has its own flag, while a verdict on the device blocks all kinds together. At start-up the
 * stored flags are restored at once, and five seconds later the device is checked; a flagged
 * device leads to a request for a rate, then to a random draw that sets a new verdict if one is
 * due. Forbids, unlocks and draws are reported to analytics.
 */
#include "ads/AdMgr.h"
#include "ads/forbid/AdData.h"
#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "app/config/VantleMgr.h"
#include "app/data/AppData.h"
#include "kernel/timer/ITimerManager.h"
#include "kernel/util/RandomService.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "services/device/SDKTools.h"

namespace sorrelwick {

namespace {

constexpr PerAdKind<std::string_view> S_IsForbidUser{{"IsForbidUser_Splash", "IsForbidUser_Banner",
                                                      "IsForbidUser_Native", "IsForbidUser_HalfInterstitial",
                                                      "IsForbidUser_Fullscreen", "IsForbidUser_Rewarded"}};
constexpr std::string_view S_IsForbidUser_ShuMeng = "IsForbidUser_ShuMeng";
constexpr std::string_view DataRecord_Random_Forbid = "random_forbid";
constexpr std::string_view DataRecord_Vantle_LastRandomForbid = "vantle_lastRandomForbid";

constexpr float DeviceCheckDelay = 5;
constexpr int Certain = 100;

void SendForbidEvent(AdKind kind, const EventAttributes& attributes) {
    AppBoot::DataAnalyze().CustomEventCount(Format("ad_{0}_forbid", AdFormatWords[kind]), attributes);
}

} // namespace

void AdMgr::Forbid(AdKind kind, int ruleIndex) {
    // The server repeats its reasons with every answer.
    if (kind == AdKind::Rewarded && IsForbidUser(kind))
        return;
    // Only a repeated rewarded forbid stops above; for the other kinds a repeat is stored and
    // reported again.
    SetForbidUser(kind, true);

    const AdData& data = AppData::AdData().Data();
    const AdTally total = data.TotalStatistics.Of(kind);
    const AdTally run = data.CurrentStatistics.Of(kind);
    const AdTally round = data.CurrentTenShowStatistics.Of(kind);
    SendForbidEvent(kind, {{"ad_show_num", std::to_string(total.shows)},
                           {"ad_click_num", std::to_string(total.clicks)},
                           {"ad_show_once_num", std::to_string(run.shows)},
                           {"ad_click_once_num", std::to_string(run.clicks)},
                           {"ad_show_tence_num", std::to_string(round.shows)},
                           {"ad_click_tence_num", std::to_string(round.clicks)},
                           {"forbid_rule_index", std::to_string(ruleIndex)}});
}

// A call while nothing is forbidden sends no event. The verdict on the device is left alone, so
// rewarded ads may still be refused afterwards.
void AdMgr::UnlockForbidRewarded() {
    if (!IsForbidUser(AdKind::Rewarded))
        return;
    SetForbidUser(AdKind::Rewarded, false);
    SendForbidEvent(AdKind::Rewarded, {{"forbid_rule_index", "-100"}});
}

// Memory and record change together, because the next start reads only the record.
void AdMgr::SetForbidUser(AdKind kind, bool isForbidden) {
    m_isForbidUser[kind] = isForbidden;
    AppBoot::DataRecord().SetBool(S_IsForbidUser[kind], isForbidden);
}

void AdMgr::InitForbidUser() {
    m_isForbidUserShuMeng = AppBoot::DataRecord().GetBool(S_IsForbidUser_ShuMeng);
    for (const AdKind kind : AdKinds)
        m_isForbidUser[kind] = AppBoot::DataRecord().GetBool(S_IsForbidUser[kind]);
    AppBoot::Timer().Post2Scale({this, &AdMgr::CheckDevice}, DeviceCheckDelay);
}

void AdMgr::CheckDevice() {
    const ActionOf<int> onResult{this, &AdMgr::OnDeviceChecked};
    SDKTools::Instance().GetDeviceValidInfo(std::make_shared<SDKTools::DeviceValidCallback>(onResult));
}

void AdMgr::OnDeviceChecked(int status) {
    if (status == 0) {
        // For this run only: the stored draw holds again if the device is flagged later.
        m_isForbidUserShuMeng = false;
        return;
    }
    const auto onRate = [this, status](int rate) {
        // An unchanged rate keeps the stored verdict: with 30 stored, an answer of 30 draws
        // nothing, while 40 draws again. The default of -1 makes a first answer of 0 or more count
        // as new.
        if (rate != AppBoot::DataRecord().GetInt(DataRecord_Vantle_LastRandomForbid, -1))
            RandomForbid(rate, status);
    };
    // Without an answer the highest rate applies, and the test for an unchanged rate is skipped.
    // This stores 100 as the last rate, so a later answer of 30 draws anew.
    const auto onNoRate = [this, status] { RandomForbid(Certain, status); };
    VantleMgr::Instance()->LoadVantle_RandomForbid({this, onRate}, {this, onNoRate});
}

void AdMgr::RandomForbid(int rate, int deviceStatus) {
    const int draw = RandomService::GetRand(0, Certain);
    // At a rate of 30, a draw of 29 forbids and a draw of 30 does not; a rate of 0 forbids nobody.
    m_isForbidUserShuMeng = draw < rate;

    DataRecordComponent& records = AppBoot::DataRecord();
    // The rate must be stored along with its verdict, since `OnDeviceChecked` takes an unchanged
    // rate to mean that the verdict still holds.
    records.SetInt(DataRecord_Vantle_LastRandomForbid, rate);
    records.SetInt(DataRecord_Random_Forbid, draw);
    records.SetBool(S_IsForbidUser_ShuMeng, m_isForbidUserShuMeng);
    AppBoot::DataAnalyze().CustomEventCount(
        "ad_shumen_forbid", EventAttributes{{"sm_type", std::to_string(deviceStatus)},
                                            {"sm_random_forbid", m_isForbidUserShuMeng ? "1" : "0"}});
}

} // namespace sorrelwick
