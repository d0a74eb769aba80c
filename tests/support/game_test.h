#pragma once

#include "app/register.h"
#include "support/engine_test.h"

namespace Testing {

/// The whole game, started as its programs start it. No frame has run when the test begins.
class GameTest : public EngineTest {
protected:
    GameTest() { options.firstScene = Host::Options().firstScene; }

private:
    void RegisterLayers() override { App::RegisterModules(); }
};

} // namespace Testing
