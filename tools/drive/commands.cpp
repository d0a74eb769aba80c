/*
 * Turns one line of text into an action on the headless host and a JSON answer. Execute takes the
 * first word, finds its row in Commands and passes the remaining words to that row's function,
 * which returns only the members it adds. Wrong words raise exceptions in Arguments, which Execute
 * turns into an answer with ok set to false. The functions take and check their words before they
 * act, and a new command should keep that order.
 */
#include "drive/commands.h"

#include <fstream>

#include "drive/arguments.h"
#include "drive/look.h"
#include "engine/device/application.h"
#include "engine/render/texture.h"

namespace Drive {
namespace {

using namespace Engine;
using Host::HeadlessHost;

/// The members that a command adds to its answer.
using Answer = Json::Members;

Answer DoStep(HeadlessHost& host, Arguments& arguments) {
    const int frames = arguments.Count("a number of frames");
    // The second word is optional, but Choice has a single entry and refuses anything else, so
    // "step 3 drew" runs no frame at all.
    const bool draw = !arguments.IsEmpty() && arguments.Choice<bool>("draw", {{"draw", true}});
    arguments.End();
    // A quit ends the loop early, so fewer frames than asked for may run and the answer is still
    // ok.
    for (int frame = 0; frame < frames && !host.ShouldQuit(); ++frame) host.Step(draw);
    return {};
}

Answer DoKey(HeadlessHost& host, Arguments& arguments) {
    const std::string_view name = arguments.Word("a key's name");
    // A name that does not parse is folded into Key::None, so one test refuses it together with
    // None itself.
    const Key key = ParseEnum<Key>(name, true).value_or(Key::None);
    if (key == Key::None) Arguments::Refuse(name, "a key's name");
    const bool isDown = arguments.Choice<bool>("down or up", {{"down", true}, {"up", false}});
    arguments.End();
    host.SetKey(key, isDown);
    return {};
}

Answer DoTouch(HeadlessHost& host, Arguments& arguments) {
    using enum PointerAction;
    const int id = arguments.Count("a finger's number");
    const auto action = arguments.Choice<PointerAction>(
        "down, move or up", {{"down", Down}, {"move", Move}, {"up", Up}});
    const float x = arguments.Pixels("x in pixels");
    const float y = arguments.Pixels("y in pixels");
    arguments.End();
    host.SetPointer(id, action, {x, y});
    return {};
}

Answer DoApp(HeadlessHost& host, Arguments& arguments) {
    const bool isPaused =
        arguments.Choice<bool>("pause or resume", {{"pause", true}, {"resume", false}});
    arguments.End();
    host.SetPaused(isPaused);
    return {};
}

Answer DoNetwork(HeadlessHost&, Arguments& arguments) {
    using enum NetworkReachability;
    const auto reachability = arguments.Choice<NetworkReachability>(
        "none, mobile or wifi",
        {{"none", NotReachable}, {"mobile", MobileData}, {"wifi", LocalNetwork}});
    arguments.End();
    Static<Device>().reachability = reachability;
    return {};
}

Answer DoShot(HeadlessHost& host, Arguments& arguments) {
    // Rest rather than Word lets the path contain blanks. It leaves nothing over, so End is not
    // needed.
    const std::string path(arguments.Rest("a file's name"));
    const std::string png = host.Capture().EncodeToPng();
    // The flush belongs to the tested expression: a write error may show only once the buffered
    // bytes go out.
    if (!(std::ofstream(path, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
    return {};
}

Answer DoLook(HeadlessHost&, Arguments& arguments) {
    arguments.End();
    return Look();
}

Answer DoQuit(HeadlessHost&, Arguments& arguments) {
    arguments.End();
    Application::Quit();
    return {};
}

// A row of the table: name is the key for the search, parameters and effect are only for the help
// text, and run does the work.
struct Command {
    std::string_view name;
    std::string_view parameters;
    std::string_view effect;
    Answer (*run)(HeadlessHost&, Arguments&);
};

// Execute searches these rows and DescribeCommands prints them in this order, so adding one makes
// it both runnable and listed.
constexpr Command Commands[] = {
    {"step", "N [draw]", "Runs N frames of 1/60 s; with draw, each is drawn off screen", DoStep},
    {"key", "NAME down|up", "W, Up, Space, LeftShift, Escape, Digit1, ...", DoKey},
    {"touch", "ID down|move|up X Y", "A finger, in pixels from the lower left", DoTouch},
    {"app", "pause|resume", "To the background, and back", DoApp},
    {"network", "none|mobile|wifi", "What the device is connected to", DoNetwork},
    {"shot", "FILE", "Writes the current frame as a PNG", DoShot},
    {"look", "", "The scene, the camera, the sounds and every active object", DoLook},
    {"quit", "", "The normal quit, as is the end of the input", DoQuit},
};

Json Failure(std::string error) {
    return Json::Members{{"ok", false}, {"error", std::move(error)}};
}

} // namespace

Json Execute(HeadlessHost& host, std::string_view line) {
    Arguments arguments(line);
    // The test for an empty line comes first because Word would throw here, outside the try block.
    const std::string_view name = arguments.IsEmpty() ? "" : arguments.Word("a command");
    const Command* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) return Failure(fmt::format("unknown command \"{}\"", name));

    try {
        Answer answer = command->run(host, arguments);
        // Inserted at the front, so that ok leads whatever members the command returned.
        answer.emplace(answer.begin(), "ok", true);
        return answer;
    } catch (const std::exception& error) {
        // For "step x" the error reads: step: expected a number of frames, not "x".
        return Failure(fmt::format("{}: {}", name, error.what()));
    }
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line; each is answered with one line of JSON:";
    for (const Command& command : Commands) {
        const std::string usage = fmt::format("{} {}", command.name, command.parameters);
        // Pads the usage to 28 columns so that the effects line up; a longer usage would push its
        // own effect to the right.
        text += fmt::format("\n  {:<28}{}", usage, command.effect);
    }
    return text;
}

} // namespace Drive
