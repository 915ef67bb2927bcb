/*
 * Gives the rows of a CSV file named and typed columns. The constructor reads the headings, then
 * checks the width of each row, then the unique columns; the other methods index cells by column
 * position and rely on that width check. Cells of other columns are checked against their type
 * only when ToJsonLines converts them. Value is the one way from a cell to JSON, for the output
 * and for the uniqueness check alike.
 */
#include "table/Table.h"

#include "Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace sorrelwick::pack {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json Number(std::string_view cell) {
    // An empty cell counts as 0. JSON null means that the text does not fit the type.
    const std::optional<T> number = cell.empty() ? T() : ParseNumber<T>(cell);
    return number ? Json(*number) : Json();
}

// An empty cell counts as false; any other spelling, such as "True", does not fit.
Json Flag(std::string_view cell) {
    return cell.empty() || cell == "false" || cell == "true" ? Json(cell == "true") : Json();
}

/// How a cell of each type is read; null for one that does not fit.
const std::map<std::string_view, Json (*)(std::string_view)> CellReaders = {
    {"text", [](std::string_view cell) { return Json(cell); }},
    {"int", Number<std::int32_t>},
    {"float", Number<double>},
    {"bool", Flag},
};

} // namespace

Table::Table(const SourceFile& file)
    : m_name(std::filesystem::path(file.path).stem()), m_rows(ParseCsv(file)) {
    if (m_rows.empty())
        throw ContentError({file.path}, "there is no row of column names");
    m_heading = {file.path, m_rows.front().line};
    for (const std::string& heading : m_rows.front().cells) {
        Column column = ParseColumn(heading);
        // Compared with the columns before it only, since it is added after the test.
        if (column.name.empty() || !CellReaders.contains(column.type) ||
            std::ranges::count(m_columns, column.name, &Column::name) > 0)
            throw ContentError(m_heading, fmt::format("\"{}\" is not a new column of a known type", heading));
        m_columns.push_back(std::move(column));
    }
    // Waits until the headings have been read from it; from here on the rows hold only data.
    m_rows.erase(m_rows.begin());

    for (const CsvRow& row : m_rows)
        if (row.cells.size() != m_columns.size())
            throw ContentError(Where(row),
                               fmt::format("{} cells for {} columns", row.cells.size(), m_columns.size()));
    // Has to follow the width check, because reading a value indexes the row's cells.
    for (std::size_t column = 0; column < m_columns.size(); ++column)
        if (m_columns[column].unique)
            CheckUnique(column);
}

const std::string& Table::Cell(const CsvRow& row, std::string_view column) const {
    const auto found = std::ranges::find(m_columns, column, &Column::name);
    if (found == m_columns.end())
        throw ContentError(m_heading, fmt::format("there is no column \"{}\"", column));
    // Columns and cells share one order, so the row must be one of this table's. The reference
    // lives as long as the row.
    return row.cells[found - m_columns.begin()];
}

std::string Table::ToJsonLines() const {
    std::string lines;
    for (const CsvRow& row : m_rows) {
        Json object;
        for (std::size_t column = 0; column < m_columns.size(); ++column)
            object[m_columns[column].name] = Value(row, column);
        try {
            // Line breaks inside a cell are escaped, so an object stays on one line. Text that is
            // not UTF-8 makes dump throw.
            lines += object.dump() + '\n';
        } catch (const Json::type_error&) {
            throw ContentError(Where(row), "the row is not UTF-8");
        }
    }
    return lines;
}

// "id:int!" is a unique column "id" of type "int"; "note" alone is of type "text".
Table::Column Table::ParseColumn(std::string_view heading) {
    const bool unique = heading.ends_with('!');
    heading.remove_suffix(unique);
    const std::size_t colon = heading.find(':');
    return {std::string(heading.substr(0, colon)),
            std::string(colon == std::string_view::npos ? "text" : heading.substr(colon + 1)), unique};
}

Json Table::Value(const CsvRow& row, std::size_t column) const {
    const auto& [name, type, unique] = m_columns[column];
    // The lookup cannot miss, as the constructor refuses unknown types.
    Json value = CellReaders.at(type)(row.cells[column]);
    if (value.is_null())
        throw ContentError(Where(row), fmt::format("{} \"{}\" is no {}", name, row.cells[column], type));
    return value;
}

void Table::CheckUnique(std::size_t column) const {
    // Keyed by value and not by spelling: in an int column an empty cell and "0" are the same. The
    // first line is kept, so an error can point back to it.
    std::map<Json, int> firstLines;
    for (const CsvRow& row : m_rows)
        if (const auto [first, isNew] = firstLines.emplace(Value(row, column), row.line); !isNew)
            throw ContentError(Where(row),
                               fmt::format("{} \"{}\" is already used on line {}", m_columns[column].name,
                                           row.cells[column], first->second));
}

} // namespace sorrelwick::pack
