#pragma once

#include "SourceFile.h"

#include <vector>

namespace sorrelwick::pack {

struct CsvRow {
    /// The line on which the row starts.
    int line;
    std::vector<std::string> cells;
};

/// Comma-separated values with the usual quoting. Blank lines and lines that start with '#' are skipped.
std::vector<CsvRow> ParseCsv(const SourceFile& file);

} // namespace sorrelwick::pack
