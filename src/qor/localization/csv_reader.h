#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Qor {

/// Reads comma-separated text whose first line names the columns, in linear time.
class CSVReader {
public:
    /// A cell that looks like a number is stored as one.
    using Value = std::variant<int, double, std::string>;

    /// One line's values by column name. All rows share one copy of the names.
    class Row {
    public:
        /// Null when there is no such column or the line is too short to reach it.
        const Value* Find(const std::string& column) const;

    private:
        friend class CSVReader;
        using Columns = std::unordered_map<std::string, std::vector<size_t>>;

        std::shared_ptr<const Columns> _columns;
        std::vector<Value> _values;
    };

    /// Lines whose first cell is empty are left out.
    static std::vector<Row> Read(std::string_view data);
    static std::string ToString(const Value& value);
};

} // namespace Qor
