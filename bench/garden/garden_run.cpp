/*
 * Starts the game on a headless host from a prepared save and drives it frame by frame. `Enter`
 * has to come before `GoTo`, `GoToMostCrowdedView` and `StepOfTour`, which use the character and
 * the camera without checking that they exist. Time is counted in frames, 60 to the second, and
 * not by the clock.
 */
#include "garden/garden_run.h"

#include "app/register.h"
#include "engine/camera/free_look_camera.h"
#include "engine/device/screen.h"
#include "engine/render/frame_contents.h"
#include "engine/render/model/mesh.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_manager.h"
#include "game/character/character.h"
#include "support/child_process.h"
#include "support/garden_saves.h"

namespace Bench {
namespace {

using namespace Game::Scripts;

/// From the spawn point through the plots, among the pets, and back past the belt.
const std::array<Vector3, 7> tour{
    {{0, 0, 8}, {0, 0, 35}, {13, 0, 35}, {13, 0, 14}, {-13, 0, 24}, {-2, 0, 9}, {-2, 0, -3}}};
// At this rate a half-turn takes 36 frames.
constexpr float degreesPerFrame = 5;

PlayerProgress LateProgress(int pets) {
    PlayerProgress progress = Testing::FullGarden(1'000'000);
    // Keeps the cells whose `GardenId` is below each plot's share of the pets. The share is
    // rounded down, so a remainder is dropped.
    std::erase_if(progress.GardenCellsData->GardenCellData, [&](const GardenCellData& cell) {
        return cell.GardenId >= pets / Testing::plotCount;
    });
    progress.ConveyorData = {.PurchasedConveyor = {1, 2, 3, 4, 5, 6}, .Level = 6};
    Testing::Give(progress, GetEggId(Type::Rare, Rare::Gold));
    Testing::Give(progress, GetPetId(PetType::Fox, Rare::Common));
    return progress;
}

} // namespace

GardenRun::GardenRun(int pets) {
    Testing::WriteSave(_dataFolder.Path(), LateProgress(pets));
    const Host::Options options{.dataFolder = _dataFolder.Path(),
                                .assetFolders = {Testing::BuiltProgram("../assets")},
                                .logsToStandardError = false};
    // The host is optional so that it can start here, once the save is in its data folder. As the
    // later member, it is also destroyed before the folder.
    _host.emplace(options, App::RegisterModules);
}

void GardenRun::Enter(bool draw) {
    for (int frame = 0; !FindObjectOfType<Character>(); ++frame) {
        if (frame > 30 * framesPerSecond) throw std::runtime_error("The garden does not load.");
        Step(draw);
    }
    // The loop only waits for the character. These two seconds are for the rest of the loading,
    // which it does not test.
    Wait(2, draw);
}

void GardenRun::Wait(double seconds, bool draw) {
    // Part of a frame counts as a whole one: 0.3 seconds are 18 frames, and 0.01 seconds are one.
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) Step(draw);
}

void GardenRun::GoTo(const Viewpoint& viewpoint) {
    FindObjectOfType<Character>()->Respawn(viewpoint.position, Euler({0, 0, 0}));
    const Ref<FreeLookCamera> rig = FindObjectOfType<FreeLookCamera>();
    rig->headingAxis.value = viewpoint.heading;
    rig->verticalAxis.value = viewpoint.height;
    // Gives the game 18 undrawn frames to act on the new position and axes before the view is
    // used.
    Wait(0.3);
}

Viewpoint GardenRun::GoToMostCrowdedView() {
    const float usualHeight = FindObjectOfType<FreeLookCamera>()->verticalAxis.value;
    Viewpoint best;
    int most = 0;
    // 25 places with 8 headings each make 200 views, or 3600 frames at 18 for each.
    for (float x : {-19.5f, -6.5f, 0.0f, 6.5f, 19.5f}) {
        for (float z : {-3.0f, 8.7f, 19.2f, 29.8f, 40.3f}) {
            for (int heading = 0; heading < 360; heading += 45) {
                const Viewpoint viewpoint{{x, 0.05f, z}, static_cast<float>(heading), usualHeight};
                GoTo(viewpoint);
                const int triangles = TrianglesInView();
                // On a tie the earlier view stays.
                if (triangles <= most) continue;
                most = triangles;
                best = viewpoint;
            }
        }
    }
    // The search ends at the last view that it tried, so the run has to go back to the best.
    GoTo(best);
    Wait(2);
    return best;
}

void GardenRun::StepOfTour(bool draw) {
    // The first call looks up the character and the camera and presses W. The key stays down, so
    // later calls only steer.
    if (!_gardener) {
        _gardener = FindObjectOfType<Character>()->GetTransform();
        _rig = FindObjectOfType<FreeLookCamera>();
        _host->SetKey(Key::W, true);
    }
    // Height is left out, so that only the distance along the ground counts towards reaching a
    // stop.
    const Vector3 way =
        ProjectOnPlane(tour[_stopsReached % tour.size()] - _gardener->Position(), WorldUp);
    // The count runs on over the laps, and the remainder picks the stop. This frame still steers
    // by the old one.
    if (glm::length(way) < 1) ++_stopsReached;

    float& heading = _rig->headingAxis.value;
    // Heading 0 points along +z and 90 along +x. From 0 to a stop due +x the turn is 90, which
    // takes 18 frames of 5 degrees.
    const float turn = DeltaAngle(heading, glm::degrees(std::atan2(way.x, way.z)));
    heading += std::clamp(turn, -degreesPerFrame, degreesPerFrame);
    Step(draw);
}

int GardenRun::TrianglesInView() {
    FrameContents frame;
    Rendering::Collect(frame, Screen::Size());
    int triangles = 0;
    for (const MeshDraw& draw : frame.meshes) triangles += (*draw.mesh)->TriangleCount();
    return triangles;
}

} // namespace Bench
