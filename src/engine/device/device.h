#pragma once

#include <filesystem>
#include <string>

#include "engine/core/enums.h"

namespace Engine {

/// The device profiles that a host can present. `Editor` only answers "in the editor, playing".
NAMED_ENUM(Platform, Android, iOS, Editor, Windows, MacOS, Linux);

NAMED_ENUM(NetworkReachability, NotReachable, MobileData, LocalNetwork);

/// What the engine asks of the desktop or launcher around the application.
class IShell {
public:
    virtual ~IShell() = default;

    virtual void OpenLink(const std::string& url) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

/// The device of this run, kept as `Static<Device>()`. The host (or a test) writes it; everything
/// else reads it through `Application`.
struct Device {
    Platform platform = Platform::Android;
    std::string language = "English"; ///< Named in English.
    bool isDevelopmentBuild = false;
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// When set, web requests trust the authorities in this PEM file and not the system's.
    std::filesystem::path trustedAuthorities;
    IShell* shell = nullptr; ///< The host's, which outlives the run.
    bool quitRequested = false;
};

} // namespace Engine
