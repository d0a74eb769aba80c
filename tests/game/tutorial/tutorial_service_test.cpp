/*
 * Checks how a tutorial's progress moves through its configured steps, is stored, and survives a
 * reboot. The fixture writes the database in its constructor, before a test body can ask for the
 * service. Tests then drive the service and compare its answers with the data in Stored and Live.
 */
#include "game/tutorial/tutorial_service.h"

#include "game/services_test.h"

namespace Game::Scripts {
namespace {

using testing::ElementsAre;

struct TutorialServiceTest : ServicesTest {
    TutorialServiceTest() {
        // Blank and repeated ids are left out, so "Dig" has two steps, Spade and Hole, and "Blank"
        // has none.
        WriteAsset("Config/TutorialsDatabase.json", R"({"Tutorials": [
            {"TutorialId": "Dig", "StepIds": ["Spade", " ", "Hole", "Spade"]},
            {"TutorialId": "Blank", "StepIds": [""]}]})");
    }
    static ITutorialService& Tutorials() { return Get<ITutorialService>(); }
};

TEST_F(TutorialServiceTest, StepsCompleteInOrderAcrossRestarts) {
    // Only the current step can be completed: Hole comes too early and the second Spade too late,
    // so the index ends at 1.
    Tutorials().CompleteStep("Dig", "Hole");
    Tutorials().CompleteStep("Dig", "Spade");
    Tutorials().CompleteStep("Dig", "Spade");
    EXPECT_EQ(Stored().TutorialData->StepIndexByTutorial["Dig"], 1);
    Reboot();
    EXPECT_EQ(Tutorials().GetCurrentStepId("Dig"), "Hole");

    std::vector<std::string> events;
    Tutorials().OnStepCompleted() +=
        [&](auto&, const std::string& step) { events.push_back(step); };
    Tutorials().OnTutorialCompleted() += [&](const std::string& id) { events.push_back(id); };
    Tutorials().CompleteStep("Dig", "Hole");
    // The last step is announced before the tutorial that it finishes.
    EXPECT_THAT(events, ElementsAre("Hole", "Dig"));
    EXPECT_TRUE(Stored().TutorialData->CompletedByTutorial["Dig"]);
    EXPECT_FALSE(Tutorials().GetCurrentStepId("Dig"));

    Tutorials().ResetTutorial("Dig");
    EXPECT_FALSE(Tutorials().IsCompleted("Dig"));
    EXPECT_EQ(Tutorials().GetCurrentStepId("Dig"), "Spade");
}

TEST_F(TutorialServiceTest, ATutorialWithoutStepsDoesNotExist) {
    // Neither call may leave an entry behind in the progress data.
    Tutorials().CompleteStep("Blank", "");
    Tutorials().ResetTutorial("Blank");
    EXPECT_FALSE(Tutorials().IsCompleted("Blank"));
    EXPECT_FALSE(Live().TutorialData->StepIndexByTutorial.Contains("Blank"));
}

} // namespace
} // namespace Game::Scripts
