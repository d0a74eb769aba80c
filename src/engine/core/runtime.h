#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace Engine {

/// The moments of a run, in the order in which they come.
enum class Phase {
    // Once, in `Runtime::Start`.
    BeforeFirstScene,
    FirstScene,
    AfterFirstScene,

    // Every frame.
    Input,
    UiEvents,
    Start,       ///< Scene loads, then the starts of new components.
    FixedUpdate, ///< This and the next two repeat for each fixed step that is due.
    Physics,
    AfterPhysics,
    Interpolation, ///< Bodies take their places between two fixed steps.
    Update,
    Routines, ///< Routines and tasks.
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    Draw, ///< Only in a frame that is drawn.
    EndOfFrame,
    Destruction,

    // Once, when the runtime is destroyed.
    Quit,     ///< Everything still exists: the time to save.
    Teardown, ///< Routines, tasks and scene objects end.
    Shutdown, ///< The last moment before the statics go: the time to flush and to join threads.
};

/// One run of the program: the frame loop, and the owner of every `Static`. Make it, call the
/// modules' `Register…` functions, `Start` it, call `Frame` for as long as the host likes, and
/// destroy it. Only one exists at a time, and nothing carries over to the next.
class Runtime {
public:
    /// What the host gives.
    struct Settings {
        const IClock* clock = nullptr; ///< Must outlive the runtime.
        std::uint64_t seed = 0;
        /// Searched in order for each resource path.
        std::vector<std::filesystem::path> assetFolders;
        /// The scene that `Start` loads; an empty name gives an empty scene.
        std::string firstScene;
    };

    explicit Runtime(Settings settings);
    ~Runtime();

    void Start();
    /// Runs one frame, `seconds` of real time after the last.
    void Frame(double seconds, bool draw = false);

    /// Where a module joins the run: `Runtime::On(Phase::Layout) += &LayOutCanvases`.
    static Event<>& On(Phase phase);
    static const Settings& GetSettings();

private:
    static void Run(Phase first, Phase last);

    StaticStore _statics;
};

} // namespace Engine
