/*
 * Builds the small world in which the service tests run and moves it through boots and quits. The
 * constructor writes the scene, window templates and registry as assets, which must exist before
 * Boot starts the container. The helpers then read progress and windows back from the running
 * game.
 */
#include "game/services_test.h"

#include "engine/core/files.h"
#include "engine/device/player_prefs.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scene_manager.h"

namespace Game::Scripts {
namespace {

// Shared by the registry and WriteWindow, so that an entry and its template cannot drift apart.
std::string WindowPath(UIId id) {
    return fmt::format("Windows/{}", static_cast<int>(id));
}

} // namespace

ServicesTest::ServicesTest() {
    options.firstScene = "MainMenu";
    WriteAsset("Scenes/GameScene.json", R"({"children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [50, 1, 50]}}},
        {"template": "Prefabs/[Cameras]"}]})");

    UiRegistry registry;
    for (const UIId id : EnumValues<UIId>()) {
        if (!IsWindowId(id) || id == UIId::Window_Prestige) continue;
        registry.entries.push_back({id, WindowPath(id)});
        WriteWindow(id, "PlainWindow");
    }
    WriteAsset("Config/UiRegistry.json", ToJson(registry).Dump());
}

void ServicesTest::Register() {
    RegisterComponent<PlainWindow>();
}

void ServicesTest::Boot() {
    Start();
    Step();
}

void ServicesTest::Reboot(std::int64_t secondsAway) {
    Restart(secondsAway);
    Step();
}

void ServicesTest::RebootWith(const std::string& progress) {
    // Quitting comes first because the game saves on its way out and would overwrite the edited
    // file. Progress is set as a string, not as nested JSON, so even broken text can be stored.
    Quit();
    const auto file = DataFolder() / "prefs.json";
    Json prefs = Json::Parse(ReadFile(file));
    prefs.Set("Progress", progress);
    WriteFile(file, prefs.Dump());
    Boot();
}

void ServicesTest::EnterGarden() {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(RunUntil([] { return Get<GameStateMachine>().IsIn<GameLoopState>(); }, 10));
}

PlayerProgress ServicesTest::Stored() {
    return FromJson<PlayerProgress>(Json::Parse(PlayerPrefs::GetString("Progress")),
                                    Readers::Plain);
}

Ref<BaseWindow> ServicesTest::WindowOf(UIId id) {
    for (const Ref<BaseWindow>& window : FindObjectsOfType<BaseWindow>(true)) {
        if (window->UIId() == id) return window;
    }
    return nullptr;
}

void ServicesTest::WriteWindow(UIId id, const std::string& component,
                               const std::string& moreFields) {
    // Ids are grouped by hundreds: an id of 250 gives 250 / 100 - 1 = 1. Since moreFields lands
    // right behind this number, it must start with a comma when it isn't empty.
    const int group = static_cast<int>(id) / 100 - 1;
    WriteAsset(WindowPath(id) + ".json",
               fmt::format(R"({{"components": {{"{}": {{"uiId": "{}", "groupType": {}{}}}}}}})",
                           component, id, group, moreFields));
}

} // namespace Game::Scripts
