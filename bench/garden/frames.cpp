/*
 * Times drawn frames of the game against the reference scene's, and undrawn frames with half and
 * with all of the pets. `MeasureFrames` keeps one reference scene for the crowded view and the
 * tour; `Compare` interleaves its draws with the game's, and `Print` reports both sets of times.
 * The targets are all ratios of times from the same machine, not absolute times.
 */
#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "game/progress/save_load_service.h"
#include "garden/garden_run.h"
#include "garden/measurements.h"
#include "garden/samples.h"
#include "reference/reference_scene.h"
#include "support/child_process.h"

namespace Bench {
namespace {

using namespace Game::Scripts;

/// The game and the reference take turns, so that a busy machine slows both alike.
constexpr int turns = 30, gameFramesInTurn = 40, referenceFramesInTurn = 15;

struct Comparison {
    Samples game, reference;
};

/// The game saves once in each turn, on top of what it saves by itself.
Comparison Compare(ReferenceScene& scene, auto&& drawGameFrame) {
    Comparison times;
    for (int turn = 0; turn < turns; ++turn) {
        for (int frame = 0; frame < gameFramesInTurn; ++frame) {
            times.game.Time([&] {
                // The save is part of the timed work. It falls in 30 of the 1200 game frames,
                // while the 99th percentile leaves out only the 12 slowest, so a slow save shows
                // in that figure.
                if (frame == 0) GardenRun::Get<ISaveLoadService>().SaveProgress();
                drawGameFrame();
            });
        }
        for (int frame = 0; frame < referenceFramesInTurn; ++frame)
            times.reference.Time([&] { scene.Draw(); });
    }
    return times;
}

void Print(Report& report, const Comparison& times) {
    const auto& [game, reference] = times;
    Report::Figure("reference: median", reference.Median(), "ms");
    Report::Figure("reference: 99th percentile", reference.Percentile(99), "ms");
    Report::Figure("game: median", game.Median(), "ms");
    Report::Figure("game: 99th percentile", game.Percentile(99), "ms");
    Report::Figure("game: slowest", game.Percentile(100), "ms");
    report.AtMost("game / reference", game.Median() / reference.Median(), 2);
    report.AtMost("99th percentile / median", game.Percentile(99) / game.Median(), 2);
}

// Carries on from wherever the run stands, for 1800 frames that are not drawn.
double MeanLogicTime(GardenRun& run) {
    Samples times;
    for (int frame = 0; frame < 30 * GardenRun::framesPerSecond; ++frame)
        times.Time([&] { run.Step(); });
    return times.Mean();
}

void MeasureCrowdedView(Report& report, ReferenceScene& scene) {
    GardenRun run;
    run.Enter();
    const Viewpoint view = run.GoToMostCrowdedView();
    const std::string picture = Testing::BuiltProgram("crowded-view.png");
    WriteFile(picture, run.GetHost().Capture().EncodeToPng());

    Report::Heading(fmt::format("The most crowded view: from x {}, z {}, heading {} ({})",
                                view.position.x, view.position.z, view.heading, picture));
    Report::Figure("triangles of models", GardenRun::TrianglesInView());
    const Comparison times = Compare(scene, [&] { run.Step(true); });
    Print(report, times);
    // Measured after the drawn frames and in the same view, so that both times belong to the same
    // scene.
    const double logic = MeanLogicTime(run);
    Report::Figure("logic alone: mean", logic, "ms");
    // A percentage: 0.2 ms of logic against a median of 8 ms gives 2.5.
    report.AtMost("logic / drawn frame", 100 * logic / times.game.Median(), 5, "%");
}

void MeasureTour(Report& report, ReferenceScene& scene) {
    GardenRun run;
    Report::Heading("A first walk among the pets, whose meshes are built on the way");
    Samples loading;
    for (int frame = 0; frame < 4 * GardenRun::framesPerSecond; ++frame)
        loading.Time([&] { run.Step(true); });
    Report::Figure("slowest frame of loading, behind the title card", loading.Percentile(100),
                   "ms");
    run.Enter();
    // There is no warm-up after `Enter`, so the cost of meshes that first come into view on the
    // walk is in the timed frames.
    Print(report, Compare(scene, [&] { run.StepOfTour(true); }));
}

/// The best of a few runs, since a disturbance only ever adds time.
double LogicTimeWith(int pets) {
    // Local to the call, so one run has ended before the next, with another number of pets,
    // begins.
    GardenRun run(pets);
    run.Enter();
    run.GoTo({{6.5f, 0.05f, 19.2f}, 0, 0.5f});
    return std::min({MeanLogicTime(run), MeanLogicTime(run), MeanLogicTime(run)});
}

} // namespace

void MeasureFrames(Report& report) {
    ReferenceScene scene;
    // Left untimed, so that work which the driver puts off until the first use stays out of the
    // comparison.
    scene.Draw();
    MeasureCrowdedView(report, scene);
    MeasureTour(report, scene);
}

void MeasureLogic(Report& report) {
    const double half = LogicTimeWith(GardenRun::cellCount / 2);
    const double full = LogicTimeWith(GardenRun::cellCount);
    Report::Heading("Logic alone, in the middle of the plots");
    Report::Figure("54 pets: mean", half, "ms");
    Report::Figure("108 pets: mean", full, "ms");
    // Twice the pets may cost slightly more than twice the time. Work that grew with their square
    // would approach 4.
    report.AtMost("108 pets / 54 pets", full / half, 2.2);
}

} // namespace Bench
