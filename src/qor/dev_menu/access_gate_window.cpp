/*
 * Builds a panel with a code field and two buttons, and decides what follows from each button.
 * `Open` makes the gate, fills in its values and hands it to its own panel. A right code runs
 * `OnSuccess` with the return scene's name; cancelling goes to that scene, or closes the gate when
 * no name was given.
 */
#include "qor/dev_menu/access_gate_window.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/linear_layout_group.h"
#include "qor/dev_menu/hidden_information.h"

namespace Qor {

AccessGateWindow& AccessGateWindow::Open(std::string password, Action<const std::string&> OnSuccess,
                                         std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    std::unique_ptr<AccessGateWindow> made(new AccessGateWindow);
    // Taken before the pointer is moved away, since the gate is still needed for the calls below
    // and the return.
    AccessGateWindow& gate = *made;
    gate._targetValue = std::move(password);
    gate._returnToSceneOnCancel = std::move(sceneOnCancel);
    gate._destroyWindowOnSuccses = destroyWindowOnSuccses;
    gate.OnSuccess += std::move(OnSuccess);
    gate.baseObject->AddComponent(std::move(made));
    return gate;
}

void AccessGateWindow::CheckValidPassword() {
    const bool matches = !_targetValue.empty() && _passwordInput->GetText() == _targetValue;
    // With no listener a right code does nothing either, and the gate stays open.
    if (!matches || OnSuccess.IsEmpty()) return;

    if (_destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(_returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    if (_returnToSceneOnCancel.empty()) return DestroyWindow();

    // The gate stays in view until the scene has come, and must not ask for it twice.
    baseObject->GetOrAddComponent<CanvasGroup>()->SetInteractable(false);
    HiddenInformation::ReturnToScene(_returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow() {
    // The panel's parent is destroyed, and with it the panel and this component.
    Destroy(baseTran->ParentRect()->GetGameObject());
}

void AccessGateWindow::Awake() {
    baseTran->SetAnchors({0.2f, 0.25f}, {0.8f, 0.65f});
    baseObject->AddComponent<VerticalLayoutGroup>()->SetSpacing(10);

    _passwordInput = AddInputField(*baseTran);
    _passwordInput->SetContentType(InputField::ContentType::Pin);
    AddButton(*baseTran, "Enter", {this, &AccessGateWindow::CheckValidPassword});
    AddButton(*baseTran, "Cancel", {this, &AccessGateWindow::CancelGate});
}

} // namespace Qor
