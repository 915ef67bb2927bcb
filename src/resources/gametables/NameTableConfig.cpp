/*
 * Copies the loaded rows into a cache held by the run state, so that the static queries need no
 * category object; each `EndInit` replaces the whole cache.
 */
#include "resources/gametables/NameTableConfig.h"

namespace sorrelwick {
namespace {

struct NameCache {
    std::vector<RowPtr<NameTableConfig>> rows;
};

auto& CachedRows() {
    return RunState::Get<NameCache>().rows;
}

} // namespace

void NameTableConfigCategory::EndInit() {
    CachedRows() = Rows();
}

// Scans from the front, so the first row wins if an id repeats. With ids 1, 2 and 3, asking for 9
// gives row 3.
RowPtr<NameTableConfig> NameTableConfigCategory::GetTableConfig(int id) {
    for (const auto& row : CachedRows())
        if (row->Id == id)
            return row;
    return CachedRows().empty() ? nullptr : CachedRows().back();
}

std::vector<std::string> NameTableConfigCategory::GetNames() {
    std::vector<std::string> names;
    for (const auto& row : CachedRows())
        names.push_back(row->Name);
    return names;
}

} // namespace sorrelwick
