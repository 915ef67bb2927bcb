#pragma once

#include "kernel/record/ObjectDataRecord.h"

#include <boost/describe/class.hpp>

namespace sorrelwick {

/// The game's own object record. It has no members: the quiz's counters are plain `QuizRecords`.
struct GameData : IObjectDataRecord {
    static constexpr std::string_view FullName = "Sorrelwick.Game.GameData";
};
BOOST_DESCRIBE_STRUCT(GameData, (), ())

/// Reach it as `AppData::GameData()`.
class GameDataController final : public ObjectDataRecord<GameData> {
public:
    /// Nothing in this record depends on a table.
    void OnTableDelayReadDone() {}
};

} // namespace sorrelwick
