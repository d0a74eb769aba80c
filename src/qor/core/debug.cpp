#include "qor/core/debug.h"

#include <array>
#include <atomic>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/application.h"
#include "engine/scene/scene_manager.h"
#include "qor/core/catched_exception.h"
#include "qor/core/editor_bridge.h"
#include "qor/core/main_thread.h"
#include "qor/core/settings.h"
#include "qor/gui/canvas_constructor.h"

namespace Qor::Utility {
namespace {

enum class Mode : std::uint8_t { Default, ForcedOn, ForcedOff };

/// Each channel's colour in the editor's console.
constexpr std::array colours{"02BD8E", "0CB307", "8604CC", "CF5304",
                             "BD026C", "0D9BD4", "00D1D0", "D13B08"};

struct State {
    std::array<std::atomic<Mode>, colours.size()> debugMode{};
};

std::atomic<Mode>& ModeOf(QorDebug channel) {
    return Static<State>().debugMode.at(static_cast<size_t>(channel));
}

bool IsEnabledByDefault(QorDebug channel) {
    switch (channel) {
        case QorDebug::Audio: return QorSettings::settings().audio_controller_debug;
        case QorDebug::IAB: return QorSettings::settings().billing_manager_debug;
        case QorDebug::SceneLoader: return QorSettings::settings().scene_loader_debug;
        case QorDebug::Analytics:
            return EditorBridge::GetBoolEditorPrefs("analyticsdebugmodeeditro", false);
        default: return Application::IsDevelopmentBuild();
    }
}

void ForceAllChannels(CanvasConstructor::ChangeToggle&, bool on) {
    for (auto& mode : Static<State>().debugMode) mode = on ? Mode::ForcedOn : Mode::Default;
}

} // namespace

bool QorDebugExtensions::IsEnabled(QorDebug channel) {
    const Mode mode = ModeOf(channel);
    return mode == Mode::Default ? IsEnabledByDefault(channel) : mode == Mode::ForcedOn;
}

void QorDebugExtensions::SetEnabled(QorDebug channel, bool on) {
    ModeOf(channel) = on ? Mode::ForcedOn : Mode::ForcedOff;
}

void QorDebugExtensions::Log(QorDebug channel, std::string_view message) {
    if (IsEnabled(channel)) Engine::Log::Info(GetTag(channel).append(message));
}

void QorDebugExtensions::Warning(QorDebug channel, std::string_view message) {
    Engine::Log::Warning(GetTag(channel).append(message));
}

void QorDebugExtensions::Error(QorDebug channel, std::string_view message) {
    Engine::Log::Error(GetTag(channel).append(message));
}

void QorDebugExtensions::Exception(QorDebug channel, std::string_view message,
                                   const std::exception& e) {
    Utils::LogException(e, GetTag(channel).append(message));
}

std::string QorDebugExtensions::GetTag(QorDebug channel) {
    std::string name = "Qor " + EnumName(channel);
    if (!Application::IsEditor()) return name + " ► ";
    if (channel == QorDebug::Game && IsMainThread()) name = SceneManager::GetActiveScene().Name();
    return GetColoredTag(name, colours.at(static_cast<size_t>(channel)));
}

std::string QorDebugExtensions::GetColoredTag(std::string_view tag, std::string_view colour) {
    return fmt::format("<color=#{}><b>{} ► </b></color>", colour, tag);
}

void QorDebugExtensions::AddDebugToggleToHiddenMenu(RectTransform& parent) {
    const bool forced = ModeOf(QorDebug::Game) == Mode::ForcedOn;
    CanvasConstructor::AddToggle(parent, "Debug Qor", forced, &ForceAllChannels);
}

} // namespace Qor::Utility
