#pragma once

namespace sorrelwick::standins {

/// The five analytics back ends. Each takes any call, and only writes it into the journal.
void InstallAnalyticsStandins();

} // namespace sorrelwick::standins
