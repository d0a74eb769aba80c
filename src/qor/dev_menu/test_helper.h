#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/gui.h"
#include "qor/dev_menu/hidden_information.h"

namespace Qor {

/// A tester's overlay on top of everything: the frame rate, the scene and its age, a slider for
/// the time scale, and the errors logged since it was added. Its main button can be dragged.
class HiddenInformation::TestHelper : public Component, public IGuiOverlay {
public:
    void OnGui(Gui& gui) override;

    /// Notes when a scene begins, which may be long before there is an overlay to ask.
    static void WatchScenes();

    /// In the overlay's space.
    Rect mainBtnRect() const { return _mainBtnRect; }
    int errorsCount() const { return _errorsCount; }
    const std::string& totalSystemInfo() const { return _totalSystemInfo; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnLog(const LogMessage& message);
    void AppendError(std::string_view prefix, std::string_view line);
    void OnAdVisibilityChanged(bool visible);
    void Drag();
    std::string DescribeSystem() const;

    void DrawTimeScale(Gui& gui);
    void DrawErrorButtons(Gui& gui);
    void DrawErrorsLog(Gui& gui);
    void OpenErrorsLog(float lineHeight);
    void CloseErrorsLog();

    Rect _mainBtnRect, _systemInfoRect, _errorContentRect;
    Ref<EventSystem> _eventSystem; ///< Switched off while the error log is open.

    int _errorsCount = 0;
    int _additionalLine = 0; ///< About how many lines wrapping adds to the log.
    int _interShownCount = 0;
    int _maxLogLineCount = 55; ///< Characters to a line.
    int _lastFPS = 0;
    double _nextUpdateTime = 0;

    bool _open = true;
    bool _openErrorsLog = false;
    bool _drag = false;
    bool _firstChange = true;

    std::string _totalSystemInfo;
    std::string _errorContent; ///< The errors as they were when the log was opened.
    std::string _errorsList;
    Vector2 _scrollPosition{0};
    Vector2 _startTouch{0}; ///< From the main button's middle to the finger that drags it.
};

} // namespace Qor
