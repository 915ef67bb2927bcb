#include "standins/device/PermissionStandin.h"

#include "platform/storage/PlayerPreferences.h"

namespace sorrelwick::standins {
namespace {

std::string KeyOf(std::string_view permission) {
    return "standins." + std::string(permission);
}

} // namespace

PermissionState PermissionStandin::Check(std::string_view permission) const {
    return PermissionState{
        PlayerPreferences::GetInt(KeyOf(permission), static_cast<int>(PermissionState::ShouldAsk))};
}

std::vector<PermissionState> PermissionStandin::Request(const std::vector<std::string>& permissions) {
    Record("Request", {permissions.begin(), permissions.end()});
    const Outcome outcome = OutcomeOf("request");
    const PermissionState answer =
        outcome == Outcome::Fail ? PermissionState::Denied : PermissionState::Granted;

    std::vector<PermissionState> states;
    for (const std::string& permission : permissions) {
        if (outcome != Outcome::Cancel && Check(permission) == PermissionState::ShouldAsk)
            PlayerPreferences::SetInt(KeyOf(permission), static_cast<int>(answer));
        states.push_back(Check(permission));
    }
    PlayerPreferences::Save();
    return states;
}

} // namespace sorrelwick::standins
