#pragma once

#include <string>

#include "qor/gui/canvas_constructor.h"

namespace Qor {

/// Asks for a numeric code on a canvas of its own. It lives on its panel and goes with it.
class AccessGateWindow : public Component, public CanvasConstructor {
public:
    /// `OnSuccess` is given `sceneOnCancel`. Nothing passes a gate whose password is empty.
    static AccessGateWindow& Open(std::string password, Action<const std::string&> OnSuccess,
                                  std::string sceneOnCancel = {},
                                  bool destroyWindowOnSuccses = true);

    /// A wrong code does nothing and shows nothing.
    void CheckValidPassword();
    /// Goes to the return scene, or only closes when there is none.
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    void DestroyWindow();

    Event<const std::string&> OnSuccess;

private:
    AccessGateWindow() : CanvasConstructor("AccessGate", CreateSimpleCanvas()) {}

    void Awake() override;

    Ref<InputField> _passwordInput;
    std::string _targetValue;
    bool _destroyWindowOnSuccses = true;
    std::string _returnToSceneOnCancel;
};

} // namespace Qor
