#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "qor/namespaces.h"

namespace Qor {

/// The invisible spot that opens the developer menu when it is tapped six times in eight seconds.
/// It may be a piece of UI or an object with a collider.
class HiddenInformation : public Component, public IPointerClickHandler {
public:
    class HiddenWindow;
    class TestHelper;

    /// Answers false to leave the scene of that name to the plain load.
    using SceneReturn = Delegate<bool(const std::string&)>;

    /// The empty scene in which the menu stands.
    static constexpr std::string_view sceneName = "HiddenMenu";

    bool active = true; ///< Taps are ignored while it is false.
    CLASS_FIELDS(HiddenInformation, Component, active);

    void OnPointerClick(const PointerEventData& event) override;

    /// Replaces the active scene with the menu's, and outside the editor asks for the access code.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);

    /// Leaves the menu for that scene.
    static void ReturnToScene(const std::string& name);
    /// For a game whose scenes need more than loading to be playable.
    static void SetSceneReturn(SceneReturn sceneReturn);

    /// True from the menu's first opening to the end of the run.
    static bool isOpened();
    static void SetOpened(bool opened);

    /// Each subscriber adds one line, 70 high, to the menu's control lines.
    static Event<RectTransform&>& onCreateGUI();

private:
    void Update() override;
    bool IsColliderAt(Vector2 screenPoint) const;
    void ClearCountClicks() { _clicksInRow = 0; }

    int _clicksInRow = 0;
    Coroutine _reset;
};

} // namespace Qor
