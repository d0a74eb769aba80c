/*
 * Launches fresh processes to measure the time to the first frame and the peak memory, free of
 * what this process has already loaded. A child writes two lines: the first marks its first frame,
 * and the second gives its peak in megabytes. For the game the child is this same program, which
 * ends up in `RunMeasuredProcess`.
 */
#include "garden/garden_run.h"
#include "garden/measurements.h"
#include "garden/samples.h"
#include "reference/process_report.h"
#include "support/child_process.h"

namespace Bench {
namespace {

constexpr int rounds = 3;

struct ProcessFigures {
    Samples firstFrame, peakMemory;

    void Measure(std::vector<std::string> command) {
        // Started before the child, so that launching the process counts towards its first frame.
        const Stopwatch watch;
        Testing::ChildProcess process(std::move(command));
        // The text does not matter; the arrival of the line is the signal.
        process.ReadLine();
        firstFrame.Add(watch.Milliseconds());
        const std::string peak = process.ReadLine();
        // Checked before the peak is parsed, so that a failed child is reported by its own error
        // output and not as a bad number.
        if (process.Wait() != 0) throw std::runtime_error(process.Errors());
        peakMemory.Add(std::stod(peak));
    }
};

} // namespace

double ReferencePeakMemory() {
    ProcessFigures reference;
    for (int round = 0; round < rounds; ++round)
        reference.Measure({Testing::BuiltProgram("reference-only")});
    return reference.peakMemory.Median();
}

void RunMeasuredProcess() {
    GardenRun run;
    // This frame comes before `Enter`, so the time to it does not include loading the garden.
    run.Step(true);
    ReportMoment();
    run.Enter(true);
    // Drawing a few frames of each second reaches the same meshes and textures as drawing all.
    for (int frame = 0; frame < 30 * GardenRun::framesPerSecond; ++frame)
        run.StepOfTour(frame % 20 == 0);
    ReportPeakMemory();
}

void MeasureStart(Report& report) {
    ProcessFigures reference, game;
    for (int round = 0; round < rounds; ++round) {
        reference.Measure({Testing::BuiltProgram("reference-only")});
        game.Measure({Testing::BuiltProgram("garden-bench"), "measured-process"});
    }

    Report::Heading(fmt::format("A fresh process (medians of {})", rounds));
    Report::Figure("reference: first frame", reference.firstFrame.Median(), "ms");
    Report::Figure("game: first frame", game.firstFrame.Median(), "ms");
    report.AtMost("game / reference", game.firstFrame.Median() / reference.firstFrame.Median(), 3);
    Report::Figure("reference: peak memory", reference.peakMemory.Median(), "MB");
    Report::Figure("game: peak memory after a tour of 108 pets", game.peakMemory.Median(), "MB");
    report.AtMost("game / reference", game.peakMemory.Median() / reference.peakMemory.Median(),
                  1.6);
}

} // namespace Bench
