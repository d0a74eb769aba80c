#pragma once

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace Testing {

/// The engine on the headless host, started in an empty scene on a data folder of its own.
/// An error in the log fails the test unless it is declared with `ExpectError`.
///
/// Assets are looked for among those from `WriteAsset`, then in tests/assets, then in assets.
/// With TEST_LOG=1 in the environment the log is also printed.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Starts the first run. Override it with nothing to have each test call `Start` itself.
    void SetUp() override { Start(); }
    void TearDown() override;

    /// Called at each start, before the preferences are read and the first scene is loaded: the
    /// place to register the test's own components and stand-ins, or to change the `Device`.
    virtual void Register() {}

    void Start();
    /// The normal quit. The files stay, for the test to look at or to damage before a `Start`.
    void Quit();
    /// Quits, and starts again on the same data folder after that long on the wall clock.
    void Restart(int64_t secondsAway = 0);
    Host::HeadlessHost& GetHost();

    void Step(int frames = 1);
    /// Runs frames that are also drawn, off screen.
    void StepDrawn(int frames = 1);
    void RunFor(double seconds);
    /// Runs frames until the condition holds; false if it still does not after `limitSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Each of these runs one frame, in which the game sees the change.
    void Press(Engine::Key key);
    void Release(Engine::Key key);
    void TouchDown(Engine::Vector2 point, int finger = 0);
    void TouchMove(Engine::Vector2 point, int finger = 0);
    void TouchUp(Engine::Vector2 point, int finger = 0);
    /// Down and up: two frames.
    void Hit(Engine::Key key);
    void Tap(Engine::Vector2 point);

    /// UI objects go by a name or by the end of a path, such as "Window/Close". Of several, one
    /// that can be pressed is taken, or else one that is in view.
    ///
    /// These use a real finger, which hits whatever is on top there. They throw when the object is
    /// not in view. A drag takes 10 frames, and rests for another 10 unless it is a fling.
    void TapOn(std::string_view path);
    void DragOn(std::string_view path, Engine::Vector2 pixels, bool flings = false);
    static Engine::Vector2 CenterOf(std::string_view path);
    static bool IsInView(std::string_view path);
    static bool CanPress(std::string_view path);
    /// What the first label on or below the object says; throws when there is none.
    static std::string TextOf(std::string_view path);

    /// Writes a picture of things as they stand as a PNG.
    void Shot(const std::filesystem::path& file);

    /// An error containing `text` has to be logged, before or after this call; any number may be.
    void ExpectError(std::string text) { _log.DeclareError(std::move(text), true); }
    /// The same for an error that may or may not come.
    void AllowError(std::string text) { _log.DeclareError(std::move(text), false); }
    /// How many messages of any kind, since the test began, contain `text`.
    int Logged(std::string_view text) const { return _log.Count(text); }
    const std::vector<Engine::LogMessage>& LogMessages() const { return _log.Messages(); }

    /// Adds or replaces an asset for this test alone; `file` is such as "Scenes/Empty.json".
    void WriteAsset(const std::filesystem::path& file, std::string_view contents);
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    /// Read at each start: change them in a fixture's constructor, or before a `Restart`.
    Host::Options options;

private:
    /// The layers above the engine that a kind of test runs on.
    virtual void RegisterLayers() {}

    TemporaryFolder _folder;
    CapturedLog _log;
    std::unique_ptr<Host::HeadlessHost> _host;
};

} // namespace Testing

// Tests are written in the namespaces of what they test, and all of them use these helpers.
using namespace Testing;
