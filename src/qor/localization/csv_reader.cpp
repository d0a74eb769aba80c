/*
 * Splits text into lines, lines into cells, and cells into int, double or string values. Read
 * keeps the positions of each column name in one map that all rows share, and Find looks a name up
 * there to pick the row's value. Lines are split before quotes are looked at, so quotes protect
 * commas but not line breaks.
 */
#include "qor/localization/csv_reader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "qor/namespaces.h"

namespace Qor {
namespace {

/// "\r\n" and "\n\r" count as two breaks around an empty line, which never becomes a row.
std::vector<std::string_view> SplitLines(std::string_view data) {
    std::vector<std::string_view> lines;
    // With <= even empty data gives one empty line, which Read needs for its call to front().
    for (size_t start = 0; start <= data.size();) {
        const size_t end = std::min(data.find_first_of("\r\n", start), data.size());
        lines.push_back(data.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// A comma is outside quotes when an even number of them follows it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    // In a,"b,c" there are two quotes. At the first comma 2 are left, so it splits; at the second
    // 1 is left, so it stays in the cell.
    auto quotesLeft = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesLeft;
        if (line[i] != ',' || quotesLeft % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // The last cell has no comma after it. An empty line gives one empty cell, so front() is
    // valid.
    cells.push_back(line.substr(start));
    return cells;
}

CSVReader::Value ParseCell(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    // Only the number test uses trimmed text; a cell that stays text keeps its spaces.
    std::string text(cell);
    std::erase(text, '\\');

    std::string_view digits = Trim(text);
    // "+5" is read as 5, but "+-5" keeps its plus, or it would pass for -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    if (const auto integer = ParseNumber<int>(digits)) return *integer;
    // Words such as "nan" that parse as a double stay text.
    if (const auto real = ParseNumber<double>(digits); real && std::isfinite(*real)) return *real;
    return text;
}

} // namespace

const CSVReader::Value* CSVReader::Row::Find(const std::string& column) const {
    const auto found = _columns->find(column);
    if (found == _columns->end()) return nullptr;

    // Of several columns with this name, the last one that the line reaches counts.
    const std::vector<size_t>& positions = found->second;
    // Positions ascend, as Read adds them in order. With positions 1 and 4 and a line of three
    // values, the bound lands on 4 and the step back gives 1.
    const auto beyond = std::ranges::lower_bound(positions, _values.size());
    return beyond == positions.begin() ? nullptr : &_values[*std::prev(beyond)];
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    const std::vector<std::string_view> lines = SplitLines(data);
    const std::vector<std::string_view> names = SplitCells(lines.front());
    const auto columns = std::make_shared<Row::Columns>();
    // Names are kept as written, with any quotes and spaces.
    for (size_t i = 0; i < names.size(); ++i) (*columns)[std::string(names[i])].push_back(i);

    std::vector<Row> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        // The raw cell is tested, so a first cell of just two quotes keeps its row.
        if (cells.front().empty()) continue;

        Row& row = rows.emplace_back();
        row._columns = columns;
        for (std::string_view cell : cells) row._values.push_back(ParseCell(cell));
    }
    return rows;
}

std::string CSVReader::ToString(const Value& value) {
    // A number does not get its first spelling back: "+7" comes out as "7".
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

} // namespace Qor
