/*
 * Splits CSV text into rows of plain strings. The reader eats the text from the front through
 * Accept and TakeUntil, and keeps the line number in step so that rows and errors can be located.
 */
#include "table/Csv.h"

#include <algorithm>

namespace sorrelwick::pack {
namespace {

class CsvReader {
public:
    explicit CsvReader(const SourceFile& file) : m_path(file.path), m_rest(file.text) {
        Accept("\xEF\xBB\xBF"); // Spreadsheets put a byte-order mark in front.
    }

    std::vector<CsvRow> Read() {
        std::vector<CsvRow> rows;
        while (!m_rest.empty()) {
            // The line end is left in place, so that the next turn takes it and counts the line.
            if (Accept("#"))
                TakeUntil("\n");
            else if (!AcceptLineEnd())
                rows.push_back(ReadRow());
        }
        return rows;
    }

private:
    CsvRow ReadRow() {
        // The line is noted before the cells are read, since a quoted cell may run over several
        // lines.
        CsvRow row{m_line};
        // A comma always calls for another cell, so "a," gives two, the second empty.
        do
            row.cells.push_back(Accept("\"") ? ReadQuoted() : std::string(TakeUntil(",\r\n")));
        while (Accept(","));
        if (!m_rest.empty() && !AcceptLineEnd())
            throw ContentError({m_path, m_line}, "a cell must end at a comma or at the end of the line");
        return row;
    }

    // A doubled quote stands for one quote and the cell goes on; a single one closes it.
    std::string ReadQuoted() {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Accept("\""))
                throw ContentError({m_path, m_line}, "a quote is never closed");
            if (!Accept("\""))
                break;
            cell += '"';
        }
        // Counted only once the cell is closed, so a missing quote is reported on the line where
        // the cell began.
        m_line += std::ranges::count(cell, '\n');
        return cell;
    }

    bool AcceptLineEnd() {
        const bool accepted = Accept("\n") || Accept("\r\n");
        m_line += accepted;
        return accepted;
    }

    bool Accept(std::string_view token) {
        const bool accepted = m_rest.starts_with(token);
        if (accepted)
            m_rest.remove_prefix(token.size());
        return accepted;
    }

    std::string_view TakeUntil(std::string_view stops) {
        // Stops at any one of the characters, or takes all that is left when there is none.
        const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    const std::string& m_path;
    std::string_view m_rest;
    int m_line = 1;
};

} // namespace

std::vector<CsvRow> ParseCsv(const SourceFile& file) {
    return CsvReader(file).Read();
}

} // namespace sorrelwick::pack
