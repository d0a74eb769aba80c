/*
 * Answers questions about the product from constants, and those about the device from the run's
 * `Device` state. Device values are not cached here, so a change to them shows at the next call.
 * Links and the clipboard go on to the host's shell; without one, those calls pass nothing on and
 * the clipboard reads as empty.
 */
#include "engine/device/application.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace Engine {

std::string Application::ProductName() {
    return PRODUCT_NAME;
}

std::string Application::PackageId() {
    return PRODUCT_PACKAGE_ID;
}

std::string Application::Version() {
    return PRODUCT_VERSION;
}

std::string Application::EngineName() {
    return "Engine";
}

std::string Application::EngineVersion() {
    return Version(); // The engine is released only as part of the application.
}

Platform Application::Platform() {
    return Static<Device>().platform;
}

bool Application::IsMobilePlatform() {
    // Before `::` the name lookup skips functions, so `Platform::Android` still means the enum
    // although the method of that name hides it.
    return Platform() == Platform::Android || Platform() == Platform::iOS;
}

bool Application::IsEditor() {
    return Platform() == Platform::Editor;
}

bool Application::IsDevelopmentBuild() {
    return IsEditor() || Static<Device>().isDevelopmentBuild;
}

SystemLanguage Application::SystemLanguage() {
    // The template argument needs `Engine::`, since the bare name finds this method. A name that
    // does not parse gives `Unknown`.
    return ParseEnum<Engine::SystemLanguage>(Static<Device>().language)
        .value_or(SystemLanguage::Unknown);
}

// Gives the name as it stands in `Device`, so a language that SystemLanguage reports as `Unknown`
// can still be told here.
std::string Application::AndroidLocaleLanguage() {
    if (Platform() != Platform::Android) throw std::logic_error("This is not an Android device.");
    return Static<Device>().language;
}

NetworkReachability Application::InternetReachability() {
    return Static<Device>().reachability;
}

std::string Application::PersistentDataPath() {
    return Static<Device>().dataFolder;
}

std::string Application::TemporaryCachePath() {
    // Made on demand, as the player may clear it at any time. If that fails, so will the caller's
    // write, which is the better place to say so.
    const std::filesystem::path folder = Static<Device>().dataFolder / "cache";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string Application::StreamingAssetsPath() {
    return Static<Device>().assetFolder;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("Link: {}", url);
    if (IShell* shell = Static<Device>().shell) shell->OpenLink(url);
}

std::string Application::Clipboard() {
    const IShell* shell = Static<Device>().shell;
    return shell ? shell->Clipboard() : std::string();
}

void Application::SetClipboard(const std::string& text) {
    if (IShell* shell = Static<Device>().shell) shell->SetClipboard(text);
}

void Application::PlayFullScreenMovie(const std::string& path, const MovieStyle&) {
    Log::Warning("The movie \"{}\" is skipped: there is no video decoder", path);
}

void Application::Quit() {
    // Only raises a flag: the caller runs on after this returns, and nothing in this class lowers
    // it again.
    Static<Device>().quitRequested = true;
}

} // namespace Engine
