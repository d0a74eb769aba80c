#pragma once

#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace Engine {

/// The scene that has one of every UI element.
class GalleryTest : public EngineTest {
protected:
    using Names = std::vector<std::string>;

    GalleryTest() { options.firstScene = "UiGallery"; }

    void SetUp() override {
        Start();
        Step();
        for (const Ref<Button>& button : FindObjectsOfType<Button>()) Watch(*button);
    }

    template <class T>
    static T& Get(std::string_view path) {
        return *FindObject(path)->GetComponent<T>();
    }

    /// Makes objects from template JSON, and runs a frame.
    Ref<GameObject> Make(std::string_view json, std::string_view parent = {}) {
        const std::string path = fmt::format("Made{}", ++_madeCount);
        WriteAsset(path + ".json", json);
        const Ref<GameObject> made = Instantiate(
            *Resources::Load<Template>(path), parent.empty() ? nullptr : &Get<Transform>(parent));
        for (const Ref<Button>& button : made->GetComponentsInChildren<Button>()) Watch(*button);
        Step();
        return made;
    }

    /// The buttons that were clicked since the last call.
    Names TakeClicks() { return std::exchange(_clicks, {}); }

private:
    void Watch(Button& button) {
        button.onClick += [this, name = button.Name()] { _clicks.push_back(name); };
    }

    Names _clicks;
    int _madeCount = 0;
};

} // namespace Engine
