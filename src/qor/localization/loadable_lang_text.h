#pragma once

#include <optional>

#include "qor/core/path_info.h"
#include "qor/localization/localization_text.h"
#include "qor/scenes/loadable_object.h"

namespace Qor {

/// Loads one language's table: from the resources, or from an https address by way of a cache
/// that is kept for each version of the application.
class LoadableLangText final : public LoadableObject {
public:
    /// Given the table, whether there is one, and the language.
    using LoadResult = Action<std::optional<LocalizationText>, bool, Language>;

    static constexpr std::string_view cacheFolder = "/CachedText/";

    /// Only JSON and XML are loaded; with any other format it logs an error and never reports.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                     Language targetLang);

    /// Only a ramp that shows life.
    float progress() const override;

    /// None when the cache's folder cannot be made.
    static std::optional<std::string> GetCachePath(std::string_view url);

private:
    Routine GetInstruction() override;
    void ReadResource();
    bool ReadCache(const std::string& file);
    Routine Download(std::optional<std::string> cacheFile);
    /// For text from outside, where a malformed document is no more than a failed parse.
    bool TryParse(std::string_view content);
    void Report();

    TextFormat _format = TextFormat::None;
    Language _targetLang = Language::None;
    LoadResult _onDone;
    std::optional<LocalizationText> _result;
};

} // namespace Qor
