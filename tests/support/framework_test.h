#pragma once

#include "qor/register.h"
#include "sdk/register.h"
#include "support/engine_test.h"

namespace Testing {

/// The framework and the service stand-ins on the engine, without the game. It starts in an empty
/// scene; set `options.firstScene` to "InitScene" to go through the framework's own start.
class FrameworkTest : public EngineTest {
private:
    void RegisterLayers() override {
        Sdk::RegisterSdk();
        Qor::RegisterQor();
    }
};

} // namespace Testing
