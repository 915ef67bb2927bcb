#pragma once

#include "kernel/json/JsonValue.h"

namespace sorrelwick::standins {

struct JournalEntry {
    std::string backEnd;
    std::string call;
    /// An array.
    JsonValue arguments;

    /// `track("level_start",{"module":3})`
    std::string ToString() const;
};

/// What the stand-ins were asked in this run, in order: one line of JSON for each call, in the player's
/// `Log/standins.jsonl`. Whoever records a call leaves out its tokens and keys. Safe on any thread.
class Journal {
public:
    /// Recorded in the place of a secret.
    static constexpr std::string_view Withheld = "<withheld>";

    static std::string Path();
    /// Drops the last run's journal.
    static void Begin();
    /// A file that cannot be written costs one warning, and nothing else.
    static void Record(const JournalEntry& entry);

    static std::vector<JournalEntry> Read();
    /// The calls of one back end, each as its `ToString`.
    static std::vector<std::string> CallsOf(std::string_view backEnd);
};

} // namespace sorrelwick::standins
