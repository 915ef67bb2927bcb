/*
 * Holds the settings of each analytics back end and the class name of the adapter that serves it.
 * DataAnalyzeManager::Init passes each record to RegistAdapters, which skips those whose
 * isAndroidEnable is off. For the others, CreateAnalyzeAdapter looks the names up in its own
 * table. The describe macros list the bases and fields for code that walks them by reflection.
 */
#pragma once

#include "services/device/SDKConfigAdapter.h"

#include <string>

namespace sorrelwick {

struct UmengAnalyzeConfig final : SDKConfigAdapter {
    bool isDebug = false;
    /// Enciphered with the settings "umengAesKey" and "umengAesIv".
    std::string androidAppKey;
    std::string iOSAppKey;
    std::string androidAppKey_DEBUG;
    std::string iOSAppKey_DEBUG;

    // The registry checks the part before any comma, then tries the whole name, and falls back to
    // AdapterName(). Both names therefore build on the same string.
    std::string AdapterFullName() const override { return InAppLibrary(AdapterName()); }
    std::string AdapterName() const override { return "Sorrelwick.App.UmengAnalyzeAdapter"; }
};
// A field that is missing from this list is invisible to code that goes by the description, so a
// new field has to be added here as well.
BOOST_DESCRIBE_STRUCT(UmengAnalyzeConfig, (SDKConfigAdapter),
                      (isDebug, androidAppKey, iOSAppKey, androidAppKey_DEBUG, iOSAppKey_DEBUG))

struct SensorsAnalyzeConfig final : SDKConfigAdapter {
    std::string AdapterFullName() const override { return InAppLibrary(AdapterName()); }
    std::string AdapterName() const override { return "Sorrelwick.App.SensorsAnalyzeAdapter"; }
};
// The empty list says that the record adds no fields of its own; the base is still named.
BOOST_DESCRIBE_STRUCT(SensorsAnalyzeConfig, (SDKConfigAdapter), ())

struct RangersAnalyzeConfig final : SDKConfigAdapter {
    std::string AdapterFullName() const override { return InAppLibrary(AdapterName()); }
    std::string AdapterName() const override { return "Sorrelwick.App.RangersAnalyzeAdapter"; }
};
BOOST_DESCRIBE_STRUCT(RangersAnalyzeConfig, (SDKConfigAdapter), ())

struct TalkingDataAnalyzeConfig final : SDKConfigAdapter {
    bool isDebug = false;
    std::string appID;

    // AdapterName() is not overridden here. The full name is itself a key in the registry's table,
    // so the first lookup already finds the factory.
    std::string AdapterFullName() const override {
        return "Sorrelwick.Framework.DataAnalyze.TalkingDataAnalyzeAdapter";
    }
};
BOOST_DESCRIBE_STRUCT(TalkingDataAnalyzeConfig, (SDKConfigAdapter), (isDebug, appID))

struct BuglyAnalyzeConfig final : SDKConfigAdapter {
    // BuglyDataAnalyzeAdapter::Init reads this flag and androidAppId.
    bool isDebug = false;
    std::string androidAppId;
    std::string iOSAppId;

    std::string AdapterFullName() const override {
        return "Sorrelwick.Framework.DataAnalyze.BuglyDataAnalyzeAdapter";
    }
};
BOOST_DESCRIBE_STRUCT(BuglyAnalyzeConfig, (SDKConfigAdapter), (isDebug, androidAppId, iOSAppId))

/// The game has no such adapter, so switching this on only logs an error.
struct FireBaseAnalyzeConfig final : SDKConfigAdapter {
    std::string AdapterFullName() const override { return InAppLibrary(AdapterName()); }
    std::string AdapterName() const override { return "Sorrelwick.App.FireBaseAnalyzeAdapter"; }
};
BOOST_DESCRIBE_STRUCT(FireBaseAnalyzeConfig, (SDKConfigAdapter), ())

/// Which analytics back ends are on, and their keys.
struct DataAnalyzeConfig {
    // Init reads these fields one by one. Another back end needs a field here, its name in the
    // description below, a RegistAdapters call in Init and an entry in the registry's Factories.
    UmengAnalyzeConfig umengAnalyzeConfig;
    SensorsAnalyzeConfig sensorsAnalyzeConfig;
    RangersAnalyzeConfig rangersAnalyzeConfig;
    TalkingDataAnalyzeConfig talkingDataConfig;
    BuglyAnalyzeConfig buglyAnalyzeConfig;
    FireBaseAnalyzeConfig fireBaseAnalyzeConfig;
};
BOOST_DESCRIBE_STRUCT(DataAnalyzeConfig, (),
                      (umengAnalyzeConfig, sensorsAnalyzeConfig, rangersAnalyzeConfig, talkingDataConfig,
                       buglyAnalyzeConfig, fireBaseAnalyzeConfig))

} // namespace sorrelwick
