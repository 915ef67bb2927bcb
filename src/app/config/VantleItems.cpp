/*
 * Ties each key of the remote configuration to a function that stores its value and, for some, to
 * one that applies a default. A request picks its rule from the table, calls `apply` with the
 * reply's value, and calls `fallBack` when the request fails. Values end up in `NetData` or in the
 * manager concerned, and some also fire an event.
 */
#include "app/config/VantleItems.h"

#include "ads/AdMgr.h"
#include "ads/forbid/AdForbidRules.h"
#include "app/AppBoot.h"
#include "app/AppEvents.h"
#include "app/components/DataRecordComponent.h"
#include "game/minors/YoungAgeMgr.h"
#include "kernel/event/IEventManager.h"
#include "kernel/json/JsonHelper.h"
#include "net/HTTPNetMgr.h"
#include "net/NetData.h"
#include "resources/Constant.h"

#include <boost/mp11/algorithm.hpp>

namespace sorrelwick {
namespace {

int NumberOf(const JsonValue& value) {
    return value.IsNull() ? 0 : value.AsInt();
}

// Converts before it stores, so a value of the wrong type throws and leaves the old one in place.
// The result is what the success action receives.
template <void (*Store)(int)>
int Number(const JsonValue& value) {
    const int number = NumberOf(value);
    Store(number);
    return number;
}

// The value is a template argument because `fallBack` is a plain function pointer and can't carry
// one.
template <void (*Store)(int), int Value>
void Default() {
    Store(Value);
}

template <void (NetData::*Setter)(int)>
void SetSwitch(int value) {
    (NetData::Instance().*Setter)(value);
}

constexpr auto SetPureGame = &SetSwitch<&NetData::SetIsOpenPureGame>;
constexpr auto SetFullModule = &SetSwitch<&NetData::SetIsOpenFullModule>;
constexpr auto SetPromotion = &SetSwitch<&NetData::SetIsOpenPromotionAppsWindow>;
constexpr auto SetLoginProcedure = &SetSwitch<&NetData::SetHaveLoginProcedure>;
constexpr auto SetPhoneLogin = &SetSwitch<&NetData::SetHavePhoneLogin>;

// Stores first, so that handlers of the event see the new value. The default goes through
// `SetFullModule` instead, so a failed request neither fires the event nor touches the record. A
// value such as 2 is stored and announced, but leaves the record alone.
void AnnounceFullModule(int value) {
    SetFullModule(value);
    AppBoot::Event().Fire<IsOpenFullModuleEventArgs>();
    // The next start's logo window needs it before any request has been made.
    if (value == 0 || value == 1)
        AppBoot::DataRecord().SetBool(Constant::DataRecord::OpenLogoWindowHideElement, value == 1);
}

void AnnouncePromotion(int value) {
    SetPromotion(value);
    AppBoot::Event().Fire<IsOpenPromotionAppsWindowEventArgs>();
}

// Also serves as the default, so a failure fires the event too. Any number but 1 turns the limit
// off.
void AnnounceYoungAgeLimit(int value) {
    YoungAgeMgr::Instance().SetIsOpenYoungAgeLimit(value == 1);
    AppBoot::Event().Fire<FreshYoungAgeLimitEventArgs>();
}

void SetDailyRewardCap(int value) {
    HTTPNetMgr::Instance()->Daily_Max_RewardNum = value;
}

// Fills a local copy, so that a reply that throws leaves the manager's rules as they were. Returns
// 0 because the item has no number of its own.
int ForbidRules(const JsonValue& value) {
    // A rule that the reply leaves out is 0, not its built-in value.
    AdForbidRules rules;
    boost::mp11::mp_for_each<boost::describe::describe_members<AdForbidRules, boost::describe::mod_public>>(
        [&](auto rule) { rules.*rule.pointer = 0; });
    JsonHelper::Read(value, rules);
    AdMgr::Instance().SetForbidRules(rules);
    return 0;
}

/// Nothing uses the store's code on this platform, so it is only checked.
int AppStoreUrlCode(const JsonValue& value) {
    std::string code;
    JsonHelper::Read(value["app_url_code"], code);
    return 0;
}

// clang-format off
constexpr VantleItemRule Rules[] = {
    {"IsOpenPureGame",            Number<SetPureGame>,           Default<SetPureGame, 1>},
    {"IsOpenFullModule",          Number<AnnounceFullModule>,    Default<SetFullModule, 0>},
    {"YoungAgeLimit",             Number<AnnounceYoungAgeLimit>, Default<AnnounceYoungAgeLimit, 0>},
    {"ForbidRules",               ForbidRules},
    {"IsOpenPromotionAppsWindow", Number<AnnouncePromotion>,     Default<SetPromotion, 0>},
    {"AdReward_Daily_Max_Num",    Number<SetDailyRewardCap>},
    {"HaveLoginProcedure",        Number<SetLoginProcedure>,     Default<SetLoginProcedure, 0>},
    {"HavePhoneLogin",            Number<SetPhoneLogin>,         Default<SetPhoneLogin, 0>},
    {"RandomForbid",              NumberOf},
    {"APPSTORE_URL_CODE",         AppStoreUrlCode},
};
// clang-format on

} // namespace

// The array is static, so a request may keep a reference to its rule.
std::span<const VantleItemRule> VantleItemRules() {
    return Rules;
}

} // namespace sorrelwick
