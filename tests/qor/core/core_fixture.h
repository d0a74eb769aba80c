#pragma once

#include "qor/audio/register.h"
#include "qor/core/register.h"
#include "qor/gui/register.h"
#include "qor/localization/register.h"
#include "qor/namespaces.h"
#include "qor/scenes/register.h"
#include "support/engine_test.h"

namespace Qor {

/// The framework's core alone, with no adverts, offers or loadables but the test's own. It starts
/// in "Home"; "Shop", "Offer" and the settings' first scene are there to go to.
class CoreTest : public EngineTest {
protected:
    CoreTest() {
        options.firstScene = "Home";
        for (const char* scene : {"Home", "Shop", "Offer", "MainMenu"}) {
            WriteAsset(fmt::format("Scenes/{}.json", scene), "{}");
        }
    }

    void Register() override {
        RegisterCore();
        RegisterSceneLoader();
        RegisterGui();
        RegisterLocalization();
        Qor::RegisterAudioModule(); // The dialogs' buttons click.
    }

    /// Starts over with these members as the whole settings asset.
    void RestartWithSettings(std::string_view members) {
        WriteAsset("ProjectSettings.json", fmt::format("{{{}}}", members));
        Restart();
    }

    /// A handler that adds `what` to `calls`.
    Action<> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    using Calls = std::vector<std::string>;
    Calls calls;
};

inline void Fail() {
    throw std::runtime_error("broken");
}

} // namespace Qor
