/*
 * Settles a run of the garden at one spot, then draws 600 frames and sorts the allocations of each
 * by whether the frame was quiet. A snapshot on either side of the step decides that. The counter
 * covers the calling thread alone, and only the quiet frames have a target, which is zero.
 */
#include "engine/device/player_prefs.h"
#include "game/progress/save_load_service.h"
#include "game/sounds/sounds_controller.h"
#include "garden/allocation_count.h"
#include "garden/garden_run.h"
#include "garden/measurements.h"

namespace Bench {
namespace {

using namespace Game::Scripts;

/// Enough of the game's state to tell whether a frame spawned an object or a sound, or saved.
struct Snapshot {
    int objects = Object::LiveCount();
    // Shared ownership keeps the old sounds alive until the comparison, so that a new one cannot
    // take the address of an old one and pass for it.
    std::vector<std::shared_ptr<Sound>> sounds;
    std::string progress = PlayerPrefs::GetString(SaveLoadService::progressKey);

    Snapshot() {
        for (const StreamGroup group : EnumValues<StreamGroup>())
            std::ranges::copy(SoundsController::GetAllSound(group), std::back_inserter(sounds));
    }

    // Objects and sounds may go away in a quiet frame. A higher count of objects, a sound not held
    // before or a different save makes it a busy one.
    bool IsQuietSince(const Snapshot& before) const {
        const auto isOld = [&](const auto& sound) {
            return std::ranges::count(before.sounds, sound);
        };
        return objects <= before.objects && progress == before.progress &&
               std::ranges::all_of(sounds, isOld);
    }
};

} // namespace

void MeasureAllocations(Report& report) {
    GardenRun run;
    run.Enter();
    run.GoTo({{6.5f, 0.05f, 19.2f}, 0, 0.5f});
    // Lets the buffers grow and the meshes in view be built.
    for (int frame = 0; frame < 120 * GardenRun::framesPerSecond; ++frame) {
        run.Step(frame % 23 == 0);
        GardenRun::TrianglesInView();
    }

    constexpr int frames = 10 * GardenRun::framesPerSecond;
    int quietFrames = 0;
    std::int64_t inQuietFrames = 0, inOtherFrames = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const Snapshot before;
        // Read after the first snapshot and again before the second, whose own vector and string
        // would otherwise be counted.
        const std::int64_t start = AllocationCount();
        run.Step(true);
        const std::int64_t made = AllocationCount() - start;
        const bool isQuiet = Snapshot().IsQuietSince(before);
        quietFrames += isQuiet;
        (isQuiet ? inQuietFrames : inOtherFrames) += made;
    }

    Report::Heading(fmt::format("Allocations in {} drawn frames among 108 pets", frames));
    Report::Figure("frames that spawn an egg or a sound, or save", frames - quietFrames);
    Report::Figure("allocations in those", inOtherFrames);
    Report::Figure("quiet frames", quietFrames);
    report.AtMost("allocations in those", inQuietFrames, 0);
}

} // namespace Bench
