/*
 * Builds the start-up values from the header's defaults, overlaid with the "startUp" group and the
 * separate download address.
 */
#include "app/StartUpValues.h"

#include "kernel/json/JsonHelper.h"
#include "platform/storage/Settings.h"

#include <boost/describe/enum.hpp>

namespace sorrelwick {

namespace bundles {
BOOST_DESCRIBE_ENUM(VerifyBy, Size, CRC)
}

// JsonHelper finds the fields through this list, so a new setting must be added here too.
// downloadURL_Release is left out because it is read on its own below.
BOOST_DESCRIBE_STRUCT(StartUpValues, (),
                      (needCheckVersion, noUpdateCanPlay, scriptHotFixMode, verifyBy, searchPaths,
                       patches4Init, updateAll, frameRate, gameSpeed, runInBackground, neverSleep))

StartUpValues StartUpValues::FromSettings() {
    StartUpValues values;
    try {
        JsonHelper::Populate(Settings::GetJson("startUp"), values);
    } catch (const JsonError& error) {
        throw SettingsError(std::string("The setting \"startUp\" is malformed: ") + error.what());
    }
    values.downloadURL_Release = Settings::GetString("downloadUrl");
    return values;
}

} // namespace sorrelwick
