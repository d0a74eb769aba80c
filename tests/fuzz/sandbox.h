#pragma once

#include <memory>

#include "host/headless/headless_host.h"
#include "support/temporary_folder.h"

namespace Fuzz {

/// The whole game on the headless host, in folders of its own that go when it does.
class Sandbox {
public:
    /// Holds the data folder, "data", and assets that come before the shipped ones, "assets".
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// Starts in an empty scene.
    void Start() { Start(""); }
    /// Starts as the game's programs do. Throws unless the garden comes.
    void StartInGarden();
    void Step(int frames);
    /// Does all of drawing that takes no OpenGL.
    static void CollectFrame();

private:
    void Start(std::string firstScene);

    Testing::TemporaryFolder _folder;
    std::unique_ptr<Host::HeadlessHost> _host;
};

} // namespace Fuzz
