#pragma once

namespace sorrelwick {

/// Makes the ad windows and the record of ad statistics known to the run.
void RegisterAdsTypes();

} // namespace sorrelwick
