/*
 * Runs the real garden-drive program as a child process, feeds it commands on standard input and
 * checks the JSON answers, one per line. The tests go through Play, which gives each run a data
 * folder of its own, so runs share no saved state. Answers are matched to commands by their
 * position, and the game's clock in the `look` answer shows how many frames have run, at 60 a
 * second. Two tests bring a small scene of their own, so that the expected positions can be worked
 * out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

class DriveTest : public testing::Test {
protected:
    /// Runs garden-drive to its end, on a new data folder, and gives its answers.
    std::vector<Json> Play(const std::string& commands, std::vector<std::string> options = {}) {
        const TemporaryFolder data;
        // Put in front, since the program's path has to come first; the test's own options follow.
        options.insert(options.begin(), {BuiltProgram("garden-drive"), "--data-dir", data.Path()});
        const ProgramResult result = RunProgram(options, commands);
        // Holds for runs with bad commands too: they are reported in the answers and not in the
        // exit status.
        EXPECT_EQ(result.status, 0) << result.errors;

        std::vector<Json> answers;
        for (const std::string_view line : Split(Trim(result.output), '\n')) {
            answers.push_back(Json::Parse(line));
        }
        return answers;
    }
};

TEST_F(DriveTest, EachCommandGetsOneAnswerUntilQuit) {
    // Thirteen commands but twelve answers, as the last `look` comes after `quit`. Tabs, doubled
    // spaces and a carriage return are mixed in to show that they do not matter.
    const std::vector<Json> answers = Play(
        "step 20\nkey LeftShift down\n\tkey  w  up \r\ntouch 0 down 5 5.5\ntouch 0 move -3 9\n"
        "touch 0 up 1 1\napp pause\napp resume\nnetwork mobile\nstep 10\nlook\nquit\nlook\n");

    ASSERT_EQ(answers.size(), 12u);
    for (const Json& answer : answers) EXPECT_TRUE(answer["ok"].AsBool()) << answer.Dump();
    // Answer 10 is the first `look`: 20 and 10 frames make 30, or half a second. Pausing and
    // resuming added nothing.
    EXPECT_NEAR(answers[10]["time"].AsNumber(), 0.5, 1e-6);
    EXPECT_EQ(answers[10]["errors"].AsInteger(), 0);
}

TEST_F(DriveTest, ABadCommandIsNamedChangesNothingAndTheDriveGoesOn) {
    // Each command with a piece of text that its error has to contain, mostly the very word that
    // was wrong.
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "dance"},
        {"", "unknown command"},
        {"\xff\"\x01", "unknown command"},
        {"step", "number of frames"},
        {"step -1", "-1"},
        {"step 1.5", "1.5"},
        {"step 99999999999", "99999999999"},
        {"step 5 paint", "paint"},
        {"step 5 draw twice", "twice"},
        {"key Banana down", "Banana"},
        {"key 400 down", "400"},
        {"key W sideways", "sideways"},
        {"touch -1 down 1 1", "-1"},
        {"touch 0 down nan 1", "nan"},
        {"touch 0 down 1", "y in pixels"},
        {"app sleep", "sleep"},
        {"network 5g", "5g"},
        {"shot", "file"},
        {"shot /no/such/folder/a.png", "/no/such/folder/a.png"},
        {"quit now", "now"},
    };
    std::string commands;
    for (const auto& [command, named] : cases) commands += command + "\n";
    // The final `look` has no line break after it and still has to be answered.
    const std::vector<Json> answers = Play(commands + "look");

    ASSERT_EQ(answers.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_FALSE(answers[i]["ok"].AsBool()) << cases[i].first;
        EXPECT_THAT(answers[i]["error"].AsString(), HasSubstr(cases[i].second));
    }
    // No time has passed, so a line such as "step 5 paint" is refused as a whole, before its five
    // frames run.
    EXPECT_EQ(answers.back()["time"].AsNumber(), 0);
}

TEST_F(DriveTest, LookListsTheActiveObjectsWithTheirWorldPositions) {
    const TemporaryFolder assets;
    WriteFile(assets / "Scenes/InitScene.json", R"({"children": [
        {"name": "Eye", "position": [0, 4, 0], "components": {"Camera": {}}},
        {"name": "Shed", "position": [1, 2, 3], "children": [
            {"name": "Rake", "position": [1, 0, 0]},
            {"name": "Box", "active": false, "children": [{"name": "Seed"}]}]}]})");
    const Json look = Play("look\n", {"--assets", assets.Path()}).at(0);

    std::map<std::string, Json> objects;
    // Keyed by name, so the names in the scene have to differ.
    for (const Json& object : look["objects"].AsArray())
        objects[object["name"].AsString()] = object;
    EXPECT_EQ(look["scene"].AsString(), "InitScene");
    EXPECT_EQ(look["camera"].Dump(), R"({"position":[0.0,4.0,0.0],"forward":[0.0,0.0,1.0]})");
    EXPECT_TRUE(objects["Shed"]["parent"].IsNull());
    EXPECT_EQ(objects["Rake"]["parent"], objects["Shed"]["id"]);
    // Rake's own (1, 0, 0) is added to Shed's (1, 2, 3).
    EXPECT_EQ(objects["Rake"]["position"].Dump(), "[2.0,2.0,3.0]");
    EXPECT_EQ(objects["Rake"]["components"].Dump(), R"(["Transform"])");
    // Seed is not switched off itself, but its parent Box is, and that hides both.
    EXPECT_FALSE(objects.contains("Box") || objects.contains("Seed"));
}

TEST_F(DriveTest, LookSaysWhereUiIsAndWhetherItCanBePressed) {
    const TemporaryFolder assets;
    WriteFile(assets / "Scenes/InitScene.json", R"({"children": [
        {"components": {"Canvas": {}, "EventSystem": {}}, "children": [
            {"name": "Covered", "components": {"RectTransform": {}, "Image": {}, "Button": {}}},
            {"name": "Go", "components": {"RectTransform": {}, "Text": {"text": "Go!"}, "Button": {}}},
            {"name": "Away", "components": {"RectTransform": {"position": [900, 0]}}}]}]})");
    const Json look = Play("look\n", {"--assets", assets.Path()}).at(0);

    std::map<std::string, Json> objects;
    for (const Json& object : look["objects"].AsArray())
        objects[object["name"].AsString()] = object;
    EXPECT_EQ(objects["Go"]["text"].AsString(), "Go!");
    // A square of 100 around (640, 360), the middle of a 1280 by 720 screen.
    EXPECT_EQ(objects["Go"]["screen"].Dump(), "[590.0,310.0,100.0,100.0]");
    EXPECT_TRUE(objects["Go"]["pressable"].AsBool());
    // Go has the same place and comes later among the siblings, so it lies on top and takes the
    // press.
    EXPECT_FALSE(objects["Covered"].Find("pressable"));
    // Its left edge would be at 640 + 900 - 50 = 1490, beyond the right edge of the screen.
    EXPECT_FALSE(objects["Away"].Find("screen"));
}

TEST_F(DriveTest, AShotIsAPictureOfTheGivenSizeAndTakesNoTime) {
    const TemporaryFolder folder;
    // The space in the name checks that `shot` takes the rest of the line as one path.
    const std::string file = folder / "a picture.png";
    const std::vector<Json> answers =
        Play("step 3 draw\nshot " + file + "\nlook\n", {"--size", "96x64"});

    EXPECT_EQ(Texture::Decode(ReadFile(file)).Size(), Vector2(96, 64));
    // Three frames make 0.05 seconds, so taking the picture did not advance the clock.
    EXPECT_NEAR(answers.at(2)["time"].AsNumber(), 0.05, 1e-6);
}

TEST_F(DriveTest, TheSameSeedAndCommandsGiveTheSameGame) {
    // W stays down for the last 60 frames, so the comparison covers a game that was given input as
    // well as one left alone.
    const std::string commands = "step 300\nkey W down\nstep 60\nlook\n";
    EXPECT_EQ(Play(commands, {"--seed", "5"}).back().Dump(),
              Play(commands, {"--seed", "5"}).back().Dump());
}

} // namespace
} // namespace Drive
