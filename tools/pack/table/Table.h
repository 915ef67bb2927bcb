#pragma once

#include "table/Csv.h"

namespace sorrelwick::pack {

/// A CSV file whose first row names and types its columns.
class Table {
public:
    /// Throws a ContentError for a bad heading, a row of the wrong width or a repeat in a unique column.
    explicit Table(const SourceFile& file);

    /// The file's name without its extension, such as "Language_english".
    const std::string& Name() const { return m_name; }
    const std::vector<CsvRow>& Rows() const { return m_rows; }
    const std::string& Cell(const CsvRow& row, std::string_view column) const;
    Location Where(const CsvRow& row) const { return {m_heading.file, row.line}; }

    /// One JSON object to a line. Throws a ContentError for a cell that is not of its column's type.
    std::string ToJsonLines() const;

private:
    struct Column {
        std::string name;
        std::string type;
        bool unique;
    };

    static Column ParseColumn(std::string_view heading);
    nlohmann::ordered_json Value(const CsvRow& row, std::size_t column) const;
    void CheckUnique(std::size_t column) const;

    std::string m_name;
    Location m_heading;
    std::vector<Column> m_columns;
    std::vector<CsvRow> m_rows;
};

} // namespace sorrelwick::pack
