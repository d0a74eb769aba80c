/*
 * Fetches one language's table and hands it to a callback. GetInstruction picks one of three
 * routes: resources for an identifier that is no valid URL, otherwise the cache file, and a
 * download when the cache yields no table. A parsed table waits in _result until Report, which
 * ends each route, moves it out.
 */
#include "qor/localization/loadable_lang_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/device/application.h"
#include "engine/device/web_request.h"
#include "engine/scene/resources.h"
#include "qor/localization/localization_log.h"
#include "qor/localization/localization_manager.h"

namespace Qor {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Language targetLang)
    : LoadableObject(path.PathResource(targetLang)) {
    // An unsupported format leaves _format at None, on which GetInstruction ends at once. _onDone
    // is unset then, so Report must not be reached.
    if (!IsJson(format) && !IsXml(format)) {
        LocalizationLog.Error("LoadableLangText are not supported text format {}", format);
        return;
    }
    _format = format;
    _targetLang = targetLang;
    _onDone = std::move(onDone);
}

float LoadableLangText::progress() const {
    return static_cast<float>(std::fmod(Time::Now(), 1));
}

// A url ending in /French under version 1.2 gives French1.2.t. Without a slash, rfind returns npos
// and npos + 1 wraps to 0, so the whole text is kept.
std::optional<std::string> LoadableLangText::GetCachePath(std::string_view url) {
    const std::string folder = Application::TemporaryCachePath().append(cacheFolder);
    if (!Utils::Try("LoadableLangText", [&] { std::filesystem::create_directories(folder); })) {
        return std::nullopt;
    }
    // With no separator left in it and a fixed ending, the name cannot lead out of the folder.
    std::string name =
        fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Application::Version());
    std::ranges::replace_if(
        name, [](char each) { return each == '/' || each == '\\' || each == '\0'; }, '_');
    return folder + name;
}

Routine LoadableLangText::GetInstruction() {
    if (_format == TextFormat::None) co_return;
    if (!IsValidURL()) {
        ReadResource();
        co_return;
    }
    const std::optional<std::string> cacheFile = GetCachePath(identifier());
    if (cacheFile && ReadCache(*cacheFile)) {
        Report();
        co_return;
    }
    Routine download = Download(cacheFile);
    co_yield std::move(download);
}

void LoadableLangText::ReadResource() {
    Utils::Try("LoadableLangText: could not read resources " + identifier() + "\n", [this] {
        if (const auto asset = Resources::Load<TextAsset>(identifier())) {
            LocalizationText::TryParse(asset->text, _format, _result, EnumName(_targetLang));
        }
    });
    // Stands outside the Try, so a missing asset still reaches the callback, as a failure.
    Report();
}

bool LoadableLangText::ReadCache(const std::string& file) {
    if (!IsFile(file)) return false;
    std::string content;
    Utils::Try("LoadableLangText: Read cache error:", [&] { content = ReadFile(file); });
    // A failed read leaves the content empty, which TryParse refuses, so an unreadable file is
    // deleted just as a malformed one is.
    if (TryParse(content)) return true;

    Utils::Try("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(file); });
    return false;
}

Routine LoadableLangText::Download(std::optional<std::string> cacheFile) {
    const auto request =
        WebRequest::Get(identifier() + LocalizationManager::FileExtension(_format));
    while (!request->IsDone()) co_yield NextFrame();

    const bool parsed = request->Error().empty() && TryParse(request->Body());
    Report();
    co_yield NextFrame();
    // The callback has had the table a frame before the disk is touched. Only a body that parsed
    // is kept, and without a cache folder the download still serves this run.
    if (parsed && cacheFile) {
        Utils::Try("LoadableLangText: Write cache error:",
                   [&] { WriteFile(*cacheFile, request->Body()); });
    }
}

bool LoadableLangText::TryParse(std::string_view content) {
    try {
        return !content.empty() &&
               LocalizationText::TryParse(content, _format, _result, EnumName(_targetLang));
    } catch (const std::exception& malformed) {
        LocalizationLog.Warning("{} is malformed: {}", identifier(), malformed.what());
        return false;
    }
}

void LoadableLangText::Report() {
    // Read before the exchange empties _result; the order in which arguments are evaluated is not
    // fixed, so the test cannot move into the call.
    const bool successfully = _result.has_value();
    _onDone(std::exchange(_result, std::nullopt), successfully, _targetLang);
}

} // namespace Qor
