/*
 * Runs the game in a headless host that is made at `Start` and destroyed at `Quit`, while the
 * options, the folder and the log live on from run to run. Input helpers change the host's keys or
 * pointers and then step a frame, so the game sees each change before the next one. Whatever needs
 * a host goes through `GetHost`, which throws between runs.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "support/project_folder.h"

namespace Testing {
namespace {

using namespace Engine;

int FramesIn(double seconds) {
    // Rounds, because a quotient can fall just short: 0.3 / 0.1 is 2.9999999999999996, which a
    // cast alone would make 2.
    return static_cast<int>(std::lround(seconds / Host::HeadlessHost::FrameSeconds));
}

} // namespace

EngineTest::EngineTest() {
    const std::filesystem::path project = ProjectFolder();
    options.dataFolder = _folder / "data";
    options.assetFolders = {_folder / "assets", project / "tests/assets", project / "assets"};
    options.firstScene.clear();
    options.logsToStandardError = std::getenv("TEST_LOG") != nullptr;
}

void EngineTest::TearDown() {
    // Quitting comes first, so that errors logged on the way down are checked too.
    Quit();
    _log.Verify();
}

void EngineTest::Start() {
    // Call `Quit` before this if a run is on, or the new host is built while the old one still
    // stands. Listening comes first in the callback, to catch what registration logs.
    _host = std::make_unique<Host::HeadlessHost>(options, [this] {
        _log.Listen();
        RegisterLayers();
        Register();
    });
}

void EngineTest::Quit() {
    // Keeps the time at which the run ended, for the next start to go on from. A second `Quit`
    // leaves it as it is.
    if (_host) options.now = Clock::UnixSeconds();
    _host.reset();
}

void EngineTest::Restart(int64_t secondsAway) {
    Quit();
    options.now = options.now.value_or(Host::HeadlessHost::DefaultNow) + secondsAway;
    Start();
}

Host::HeadlessHost& EngineTest::GetHost() {
    if (!_host) throw std::logic_error("No run has been started.");
    return *_host;
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) GetHost().Step();
}

void EngineTest::StepDrawn(int frames) {
    for (int frame = 0; frame < frames; ++frame) GetHost().Step(true);
}

void EngineTest::RunFor(double seconds) {
    Step(FramesIn(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame and after the last: a limit of 3 frames
    // gives 4 checks.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Press(Key key) {
    GetHost().SetKey(key, true);
    Step();
}

void EngineTest::Release(Key key) {
    GetHost().SetKey(key, false);
    Step();
}

void EngineTest::TouchDown(Vector2 point, int finger) {
    GetHost().SetPointer(finger, PointerAction::Down, point);
    Step();
}

void EngineTest::TouchMove(Vector2 point, int finger) {
    GetHost().SetPointer(finger, PointerAction::Move, point);
    Step();
}

void EngineTest::TouchUp(Vector2 point, int finger) {
    GetHost().SetPointer(finger, PointerAction::Up, point);
    Step();
}

void EngineTest::Hit(Key key) {
    Press(key);
    Release(key);
}

void EngineTest::Tap(Vector2 point) {
    TouchDown(point);
    TouchUp(point);
}

void EngineTest::Shot(const std::filesystem::path& file) {
    WriteFile(file, GetHost().Capture().EncodeToPng());
}

void EngineTest::WriteAsset(const std::filesystem::path& file, std::string_view contents) {
    WriteFile(_folder / "assets" / file, contents);
}

} // namespace Testing
