#pragma once

// The ends of the table loader's phases. A phase that fails fires nothing.

namespace sorrelwick {

/// The table asset is in memory, with its lists of names.
struct OnTableConfigInitLoadFinishedEventArgs {};
struct OnTableConfigPreReadFinishEventArgs {};
struct OnTableConfigDelayReadFinishEventArgs {};
/// From now on texts come in the new language.
struct OnTableConfigLanguageConfigReadFinishEventArgs {};
struct OnTableConfigLanguageRelatedConfigsReadFinishEventArgs {};

} // namespace sorrelwick
