#pragma once

#include <functional>

#include "engine/core/runtime.h"
#include "engine/device/data_folder.h"
#include "engine/device/log_sinks.h"
#include "host/options.h"

namespace Host {

/// Adds what stands on the engine to the run: the game, or what a test needs. It is called when the
/// device is set up, before the preferences are read and the first scene is loaded.
using RegisterModules = std::function<void()>;

/// What every host does alike: one run of the application on one data folder, from the start, in
/// the constructor, to the normal quit, in the destructor.
class Run {
public:
    /// The clock and the shell must outlive the run. Throws when the data folder cannot be had.
    Run(const Options& options, const Engine::IClock& clock, Engine::IShell& shell,
        const RegisterModules& registerModules);

    void Frame(double seconds, bool draw);

    /// Each tells the components of a change. A pause also flushes the preference store, since a
    /// paused application may be ended without notice.
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);
    bool IsPaused() const { return _isPaused; }

    /// True once the application, or a signal, has asked for the quit.
    bool ShouldQuit() const;

private:
    Engine::DataFolder _dataFolder;
    Engine::LogFile _logFile;
    Engine::Runtime _runtime;
    bool _isPaused = false;
    bool _hasFocus = true;
};

} // namespace Host
