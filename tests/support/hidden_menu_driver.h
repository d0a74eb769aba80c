#pragma once

#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/text.h"
#include "qor/core/settings.h"
#include "support/engine_test.h"

namespace Testing {

/// Adds a tester's fingers to a fixture. The menu's controls have no names, only labels.
template <class Fixture>
class HiddenMenuDriver : public Fixture {
protected:
    /// The first active label that begins with `start`.
    static Engine::Ref<Engine::Text> FindLabel(std::string_view start) {
        for (const auto& label : Engine::FindObjectsOfType<Engine::Text>()) {
            if (label->GetText().starts_with(start)) return label;
        }
        return nullptr;
    }

    void TapLabel(std::string_view text) {
        for (const auto& label : Engine::FindObjectsOfType<Engine::Text>()) {
            if (label->GetText() == text)
                return this->Tap(Engine::ScreenArea(label->GetGameObject()).value().Center());
        }
        throw std::runtime_error(fmt::format("No label says \"{}\".", text));
    }

    void TapSpot(int times) {
        for (int tap = 0; tap < times; ++tap) this->TapOn("HiddenSpot");
        this->Step(5);
    }

    /// Replaces what the gate's field holds, and presses "Enter".
    void EnterCode(const std::string& code = Qor::QorSettings::settings().hidden_menu_access_code) {
        this->TapOn("AccessGate/InputField");
        for (int erased = 0; erased < 8; ++erased) this->Hit(Engine::Key::Backspace);
        for (const char digit : code)
            this->Hit(Engine::Key(int(Engine::Key::Digit0) + digit - '0'));
        TapLabel("Enter");
        this->Step(10);
    }
};

} // namespace Testing
