// garden-portrait: draws models and templates to PNG files, to look at them or to bake icons.

#include <iostream>

#include <CLI/CLI.hpp>

#include "app/register.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/register.h"
#include "host/headless/frame_clock.h"
#include "studio.h"

namespace {

using namespace Engine;
using namespace Portrait;
namespace fs = std::filesystem;

// What one run is asked to do. The initial values are the defaults of the options, and the parser
// writes into these members by reference, so the job must outlive the parsing.
struct Job {
    std::vector<std::string> paths;
    std::vector<fs::path> assetFolders;
    fs::path output = "portrait.png";
    // Kept apart from the pose because there may be several: Run sets the yaw of its own copy of
    // the pose to each in turn.
    std::vector<float> yaws{Pose().yaw};
    int columns = 4;
    bool isSeparate = false;
    Pose pose{.background = {0.8f, 0.9f, 0.97f}};
};

void DeclareOptions(CLI::App& parser, Job& job) {
    // The generic parameter lets one helper fill both a plain colour and an optional one, so the
    // glaze stays unset unless its option is given.
    auto declareColor = [&](const std::string& name, auto& color, const std::string& help) {
        auto read = [&](const std::string& text) { color = FromJson<Color>(text); };
        parser.add_option_function<std::string>(name, read, help)->type_name("#RRGGBBAA");
    };
    parser.add_option("paths", job.paths, "Resource paths of models or templates")->required();
    parser.add_option("-o,--output", job.output, "The picture; a folder with --separate");
    parser.add_flag("--separate", job.isSeparate, "A file named after each path, not one sheet");
    parser.add_option("--columns", job.columns, "Of the sheet")->check(CLI::Range(1, 64));
    parser.add_option("--size", job.pose.size, "Pixels a side")->check(CLI::Range(8, 2048));
    // Each use takes a single argument, which is split at its commas. Otherwise the option would
    // also swallow the resource paths that follow it.
    parser.add_option("--yaw", job.yaws, "Degrees from the front; 0,90,180 gives three views")
        ->delimiter(',')
        ->allow_extra_args(false);
    parser.add_option("--pitch", job.pose.pitch, "Degrees from above")->check(CLI::Range(-90, 90));
    // The upper limit stays below 0.5, where the two margins would take up the whole picture and
    // ViewOf would divide by zero.
    parser.add_option("--margin", job.pose.margin, "Left free at each side; below 0 zooms in")
        ->check(CLI::Range(-10.0, 0.45));
    parser.add_option("--distance", job.pose.distance, "Show the detail drawn this far away");
    // TakePortrait drops the shadows when the background's alpha is 0, so this one assignment does
    // both.
    parser.add_flag_callback(
        "--transparent", [&] { job.pose.background = Colors::Clear; },
        "No background and no shadow");
    declareColor("--background", job.pose.background, "The colour behind");
    declareColor("--glaze", job.pose.glaze, "Recolours, as a mesh renderer's glaze does");
    parser.add_option("--assets", job.assetFolders, "The assets (those of the source tree)")
        ->allow_extra_args(false);
}

// Draws the paths in order and the yaws within each path: two paths with three yaws give three
// pictures of the first, then three of the second. With --separate the list is written and emptied
// after each path; otherwise it grows into one sheet, written at the end.
void Run(const Job& job) {
    OffscreenRenderer renderer;
    std::vector<Texture> pictures;
    for (const std::string& path : job.paths) {
        const Subject subject = LoadSubject(path);
        fmt::print("{}: {} triangles from 5 units away, {} from 12, {} from 25\n", path,
                   TrianglesAt(subject, 5), TrianglesAt(subject, 12), TrianglesAt(subject, 25));
        for (Pose pose = job.pose; float yaw : job.yaws) {
            pose.yaw = yaw;
            pictures.push_back(TakePortrait(renderer, subject, pose));
        }
        if (!job.isSeparate) continue;
        // Only the last part of the path names the file, so "Models/Kitten" becomes Kitten.png.
        // Appending the extension, rather than replacing one, keeps a dot within the name.
        WriteFile(job.output / (fs::path(path).filename() += ".png"),
                  ContactSheet(pictures, job.columns).EncodeToPng());
        pictures.clear();
    }
    if (!job.isSeparate) WriteFile(job.output, ContactSheet(pictures, job.columns).EncodeToPng());
}

/// The runtime is never started: it is there for the assets and the component classes.
bool RunWithAssets(Job job) {
    if (job.assetFolders.empty()) {
        // Found from the program's own location through Linux's /proc, so the default does not
        // depend on the working directory.
        job.assetFolders = {fs::read_symlink("/proc/self/exe").parent_path() / "../assets"};
    }
    bool isSound = true;
    // Declared before the runtime, which is given its address, and so destroyed after it.
    const Host::FrameClock clock(0);
    const Runtime runtime({.clock = &clock, .assetFolders = job.assetFolders});
    RegisterEngine();
    App::RegisterModules();
    // An error that is merely logged does not stop Run: pictures are still written, but isSound
    // stays false from then on and the exit status reports it.
    Log::OnMessage() += [&](const LogMessage& message) {
        std::cerr << message.text << "\n";
        isSound = isSound && !message.IsError();
    };
    Run(job);
    return isSound;
}

} // namespace

int main(int argc, char** argv) {
    Job job;
    CLI::App parser("Draws models and templates to PNG files.", "garden-portrait");
    DeclareOptions(parser, job);
    try {
        parser.parse(argc, argv);
        return RunWithAssets(job) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, for which exit returns 0. This handler must come before
        // the one for std::exception, from which ParseError derives.
        return parser.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "garden-portrait: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
