#pragma once

#include "engine/device/device.h"

namespace Host {

/// The desktop's clipboard and its handler of links. Needs a `Window`.
class DesktopShell final : public Engine::IShell {
public:
    /// Opens web, mail and store links only: anything else could name a program or a local file.
    void OpenLink(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
};

/// The English name of the language that the desktop is set to.
std::string DesktopLanguage();

} // namespace Host
