/*
 * Checks three Android permissions, asks for them when one is undecided, and reports the new
 * answers to analytics. The table of names and the array of states share one index, which ties
 * each state to its name and event.
 */
#include "app/play/AndroidPermissions.h"

#include "app/AppBoot.h"
#include "services/analytics/IDataAnalyzeManager.h"

#include <algorithm>

namespace sorrelwick {
namespace {

struct Permission {
    const char* name;
    const char* analyticsEvent;
};

// Must keep as many entries as `m_states`, in step with it.
constexpr Permission Wanted[] = {
    {"android.permission.ACCESS_FINE_LOCATION", "android_permission_location"},
    {"android.permission.READ_PHONE_STATE", "android_permission_phone"},
    {"android.permission.WRITE_EXTERNAL_STORAGE", "android_permission_storage"},
};

std::string LabelOf(PermissionState state) {
    return state == PermissionState::Granted ? "1" : state == PermissionState::ShouldAsk ? "0" : "-1";
}

} // namespace

void AndroidPermissions::CheckAndroidPermissions() {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        m_states[i] = RunState::Get<IPermissionService>().Check(Wanted[i].name);
}

void AndroidPermissions::PreCheckAndroidPermissions() {
    m_states.fill(PermissionState::ShouldAsk);
    CheckAndroidPermissions();
}

void AndroidPermissions::RequestAndroidPermissions() {
    std::vector<std::string> names;
    for (const Permission& permission : Wanted)
        names.emplace_back(permission.name);
    // Asks for the decided ones too, so that answer i belongs to state i. If only state 1 is
    // undecided, only answer 1 is stored and reported. Too short a list of answers makes `at`
    // throw.
    const std::vector<PermissionState> answers = RunState::Get<IPermissionService>().Request(names);

    // Reported from the last to the first.
    for (std::size_t i = m_states.size(); i-- > 0;) {
        if (m_states[i] != PermissionState::ShouldAsk)
            continue;
        m_states[i] = answers.at(i);
        AppBoot::DataAnalyze().CustomEventCount(Wanted[i].analyticsEvent, LabelOf(m_states[i]));
    }
}

void AndroidPermissions::TryGetAndroidPermissions() {
    if (std::ranges::count(m_states, PermissionState::ShouldAsk) > 0)
        RequestAndroidPermissions();
}

} // namespace sorrelwick
