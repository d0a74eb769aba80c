#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/toggle.h"
#include "qor/namespaces.h"

namespace Qor {

/// Builds plain UI in code, for developers' tools. An instance is a panel that fills its parent;
/// whatever is built belongs to its scene objects and goes with them.
class CanvasConstructor {
public:
    /// The look of a built toggle: a flag that is green on the left or red on the right.
    class ChangeToggle : public Component {
    public:
        void OnChange(bool isOn);

        Ref<Image> background; ///< The flag.
        Ref<Text> label;
        Ref<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;
    };

    /// A panel on the service canvas.
    explicit CanvasConstructor(std::string nameObj);
    CanvasConstructor(std::string nameObj, RectTransform& canvasRect);

    static void CreateEventSystemIfNotExist();
    /// These also make sure that there is an event system.
    static Canvas& CreateCanvas(std::string nameObj, RenderMode renderMode);
    static RectTransform& CreateCanvas(std::string nameObj, RenderMode renderMode,
                                       int sortingOrder);
    static RectTransform& CreateSimpleCanvas();

    /// A new object that fills `parent`.
    static RectTransform& AddObject(std::string name, RectTransform& parent);
    /// `anchor` is (min x, min y, max x, max y); `rect` holds the position and the size offset.
    static RectTransform& AddObject(std::string name, RectTransform& parent, Vector4 anchor,
                                    Rect rect, float pivotX = 0.5f, float pivotY = 0.5f);

    // Where there is a `positionY`, the element spans its parent that far below the top.

    static RectTransform& AddHorizontal(RectTransform& parent);
    static RectTransform& AddHorizontal(RectTransform& parent, float height, float positionY);
    static RectTransform& AddVertical(RectTransform& parent);

    static Text& AddText(RectTransform& parent, Vector2 anchorMin, Vector2 anchorMax,
                         float height = 0);
    static Text& AddText(RectTransform& parent, Vector4 anchor, Rect rect, float pivotX = 0.5f,
                         float pivotY = 0.5f);
    static Text& AddText(std::string_view label, RectTransform& parent, float height,
                         float positionY);

    static Button& AddButton(RectTransform& parent, std::string_view label, Action<> onClick);
    /// `onChange` is not called for the first state.
    static ChangeToggle& AddToggle(RectTransform& parent, std::string_view label, bool isOn,
                                   Action<ChangeToggle&, bool> onChange);
    /// Answers the content of a new view that scrolls up and down.
    static RectTransform& AddRectView(RectTransform& parent, float contentHeight,
                                      Ref<RectTransform>& viewTran);
    static InputField& AddInputField(RectTransform& parent);

    Ref<RectTransform> baseTran;
    Ref<GameObject> baseObject;
};

} // namespace Qor
