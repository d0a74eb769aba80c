/*
 * Turns JSON, XML or comma-separated text into one language's table and finds texts in it.
 * TryParse picks the reader by format; for a comma-separated sheet, ReadColumn pairs the Keys
 * column with the column of one language.
 */
#include "qor/localization/localization_text.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/device/xml.h"
#include "qor/localization/csv_reader.h"
#include "qor/localization/localization_log.h"

namespace Qor {
namespace {

std::string CellText(const CSVReader::Row& row, const std::string& column) {
    const CSVReader::Value* value = row.Find(column);
    // A missing cell becomes an empty text, but its row stays in the table, so Get finds the key
    // and returns the empty text rather than the default.
    return value ? std::string(Trim(CSVReader::ToString(*value))) : "";
}

std::optional<LocalizationText> ReadColumn(std::string_view content, const std::string& column) {
    const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
    // Only the first row is checked for the column. An unknown language thus gives no table, not
    // one full of empty texts.
    if (rows.empty() || !rows.front().Find(column)) return std::nullopt;

    LocalizationText table;
    for (const CSVReader::Row& row : rows) {
        table.data.push_back({CellText(row, "Keys"), CellText(row, column)});
    }
    return table;
}

} // namespace

std::string LocalizationText::Get(std::string_view key, std::string_view defaultText) const {
    const auto found = std::ranges::find(data, key, &LocalTextData::key);
    if (found != data.end()) return found->text;
    if (!defaultText.empty()) return std::string(defaultText);
    LocalizationLog.Error("Text with key '{}'  does not exist .", key);
    return std::string(empty);
}

bool LocalizationText::TryParse(std::string_view content, TextFormat format,
                                std::optional<LocalizationText>& result,
                                const std::string& lang_key) {
    // Cleared before parsing, so a reader that throws or a format with no reader cannot leave an
    // earlier table behind.
    result.reset();
    if (IsJson(format)) {
        result = FromJson<LocalizationText>(Json::Parse(content));
    } else if (IsXml(format)) {
        result =
            FromXml<LocalizationText>(content, {.root = "LocalizationText", .entry = "String"});
    } else if (format == TextFormat::Obsolete) {
        result = ReadColumn(content, lang_key);
    }
    return result.has_value();
}

} // namespace Qor
