/*
 * Looks up the quiz's texts by using the number of the `GameText` value as the row id, so
 * `CaughtUp` reads row 13 and a reordered enum would read other rows.
 */
#include "game/GameTexts.h"

#include "app/AppBoot.h"
#include "kernel/FrameworkException.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/ITableConfigManager.h"

namespace sorrelwick {

std::string TextOf(GameText text) {
    const int id = static_cast<int>(text);
    if (const auto row = AppBoot::TableConfig().Get<CustomStringTableConfig>(id))
        return row->Desc;
    throw FrameworkException("The custom-string table has no row {0}.", id);
}

std::string TextOf(GameText format, std::string_view argument) {
    return Format(TextOf(format), argument);
}

} // namespace sorrelwick
