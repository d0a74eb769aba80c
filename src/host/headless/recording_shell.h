#pragma once

#include <vector>

#include "engine/device/device.h"

namespace Host {

/// A shell that touches nothing outside the process: it only remembers.
class RecordingShell final : public Engine::IShell {
public:
    void OpenLink(const std::string& url) override { _links.push_back(url); }
    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }

    const std::vector<std::string>& Links() const { return _links; }

private:
    std::vector<std::string> _links;
    std::string _clipboard;
};

} // namespace Host
