#pragma once

#include "engine/scene/scene_manager.h"
#include "game/character/character.h"
#include "game/services_test.h"
#include "support/near.h"
#include "support/spawn.h"

namespace Game::Scripts {

/// The shipped gardener, camera rig and scenery, without anything to buy or to collect. A test
/// begins with the gardener standing at the spawn point, seen from behind.
class GardenerTest : public ServicesTest {
protected:
    void SetUp() override {
        WriteAsset("Scenes/GameScene.json", R"({"children": [
            {"template": "Prefabs/Garden/Scenery"}, {"template": "Prefabs/[Cameras]"}]})");
        Boot();
        EnterGarden();
        RunFor(1);
        character = FindObjectOfType<Character>();
    }

    Vector3 Position() const { return character->GetTransform().Position(); }

    template <class Component>
    Component& Part() const {
        return *character->GetComponentInChildren<Component>(true);
    }

    void StandAt(Vector3 position) {
        character->GetTransform().SetPosition(position);
        RunFor(0.5);
    }

    void Hold(Key key, double seconds) {
        Press(key);
        RunFor(seconds);
        Release(key);
    }

    static GameObject& ShowTouchControls() {
        return Spawn(
            R"({"template": "Prefabs/Kit/ScreenCanvas", "children": [{"template": "Prefabs/UI/TouchControls"}]})",
            {.container = &Installer::GetContainer()});
    }

    Ref<Character> character;
};

} // namespace Game::Scripts
