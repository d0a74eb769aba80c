/*
 * Prepares the shared device state, starts the runtime and runs its frames, committing the
 * preference store after the start, each frame and each change of pause. Set-up has a fixed order:
 * logging, device, engine and modules, preferences, then the start. Pause and focus reach the
 * world only when they change.
 */
#include "host/run.h"

#include "engine/device/player_prefs.h"
#include "engine/device/preference_store.h"
#include "engine/device/screen.h"
#include "engine/register.h"
#include "engine/scene/world.h"
#include "host/quit_signal.h"

namespace Host {
namespace {

using namespace Engine;

void SetUpDevice(const Options& options, const DataFolder& dataFolder, IShell& shell) {
    Device& device = Static<Device>();
    device.platform = options.platform;
    device.language = options.language.value_or(device.language);
    device.dataFolder = dataFolder.Path();
    // The folders before the last only override some of its files; the last is the shipped one.
    if (!options.assetFolders.empty()) device.assetFolder = options.assetFolders.back();
    device.shell = &shell;

    Static<ScreenState>().width = options.width;
    Static<ScreenState>().height = options.height;
}

} // namespace

// The members are built in the order of the class, and the log file needs the data folder's path.
// Without a seed the run uses 0.
Run::Run(const Options& options, const IClock& clock, IShell& shell,
         const RegisterModules& registerModules)
    : _dataFolder(options.dataFolder),
      _logFile(_dataFolder.Path()),
      _runtime({.clock = &clock,
                .seed = options.seed.value_or(0),
                .assetFolders = options.assetFolders,
                .firstScene = options.firstScene}) {
    // Attached first, so that messages from the set-up below are written too.
    Log::OnMessage() += [this](const LogMessage& message) { _logFile.Write(message); };
    if (options.logsToStandardError) Log::OnMessage() += &WriteToStandardError;
    SetUpDevice(options, _dataFolder, shell);

    RegisterEngine();
    registerModules();
    Static<PreferenceStore>().Open(_dataFolder.Path());
    _runtime.Start();
    Static<PreferenceStore>().Commit();
}

void Run::Frame(double seconds, bool draw) {
    _runtime.Frame(seconds, draw);
    Static<PreferenceStore>().Commit();
}

void Run::SetPaused(bool isPaused) {
    // exchange stores the new state and returns the old one, so a repeated call does nothing.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    World::Get().SendApplicationPause(isPaused);
    Static<PreferenceStore>().Commit();
    if (isPaused) PlayerPrefs::Save();
}

void Run::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) World::Get().SendApplicationFocus(hasFocus);
}

bool Run::ShouldQuit() const {
    return Static<Device>().quitRequested || WasQuitSignalled();
}

} // namespace Host
