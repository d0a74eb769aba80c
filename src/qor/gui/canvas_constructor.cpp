/*
 * Assembles UI objects in code, without a template. Most builders go through AddObject, which
 * creates a child and sets its pivot, anchors, position and size, and then add components to the
 * result. A caller starts from a canvas or a panel and nests further elements under the rectangles
 * it gets back. For a toggle, the control's change runs ChangeToggle::OnChange, which moves and
 * recolours the flag and then passes the change on through OnChangeEvent.
 */
#include "qor/gui/canvas_constructor.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "qor/core/service_container.h"

namespace Qor {
namespace {

// Takes channels from 0 to 255 and scales them to the range 0 to 1, so 190 becomes about 0.745.
constexpr Color Rgb(float r, float g, float b) {
    return {r / 255, g / 255, b / 255};
}

constexpr Color controlColor = Rgb(190, 200, 200);
constexpr Color onColor = Rgb(150, 220, 160);
constexpr Color offColor = Rgb(215, 160, 160);
constexpr Vector4 wholeParent{0, 0, 1, 1};
// Both y anchors are 1, so the anchors alone give no height; an element placed with this gets its
// whole height from the size in its rect.
constexpr Vector4 acrossTop{0, 1, 1, 1};

template <class T>
T& Add(RectTransform& rect) {
    return *rect.GetGameObject().AddComponent<T>();
}

Image& Paint(RectTransform& rect, Color color) {
    Image& image = Add<Image>(rect);
    image.SetColor(color);
    return image;
}

// The label has no offset from its parent's edges, so it follows the parent's size when a layout
// group changes it.
Text& AddLabel(RectTransform& parent, std::string_view label) {
    Text& text = CanvasConstructor::AddText(parent, wholeParent, Rect{});
    text.SetText(label);
    return text;
}

RectTransform& MakeRow(RectTransform& rect) {
    auto& row = Add<HorizontalLayoutGroup>(rect);
    row.SetSpacing(10);
    row.SetPadding(Margins::All(5));
    return rect;
}

} // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // The flag covers half the width: anchors 0 to 0.5 when on, 0.5 to 1 when off.
    const float left = isOn ? 0 : 0.5f;
    background->GetRectTransform().SetAnchors({left, 0}, {left + 0.5f, 1});
    background->SetColor(isOn ? onColor : offColor);
    OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()) {}

// baseObject is read from baseTran, so baseTran must stay declared before it in the class.
CanvasConstructor::CanvasConstructor(std::string nameObj, RectTransform& canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect)), baseObject(baseTran->GetGameObject()) {}

// Does nothing while an event system is current, so it can be called before each canvas.
void CanvasConstructor::CreateEventSystemIfNotExist() {
    if (!EventSystem::Current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode) {
    CreateEventSystemIfNotExist();
    RectTransform& rect = RectTransform::Of(*GameObject::Create(std::move(nameObj)));
    Canvas& canvas = Add<Canvas>(rect);
    canvas.SetRenderMode(renderMode);
    Add<CanvasScaler>(rect);
    return canvas;
}

RectTransform& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode renderMode,
                                               int sortingOrder) {
    Canvas& canvas = CreateCanvas(std::move(nameObj), renderMode);
    canvas.SetSortingOrder(sortingOrder);
    return canvas.GetRectTransform();
}

RectTransform& CanvasConstructor::CreateSimpleCanvas() {
    RectTransform& canvas = CreateCanvas("SimpleCanvas", RenderMode::ScreenSpaceOverlay, -500);
    // The scaler is there to be found because the CreateCanvas that makes the object adds one.
    canvas.GetComponent<CanvasScaler>()->SetReferenceResolution({700, 700});
    return canvas;
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent) {
    return AddObject(std::move(name), parent, wholeParent, {});
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent, Vector4 anchor,
                                            Rect rect, float pivotX, float pivotY) {
    RectTransform& added =
        RectTransform::Of(*GameObject::Create(std::move(name), parent.GetTransform()));
    added.SetPivot({pivotX, pivotY});
    added.SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
    // The rect is not an area on the screen: its minimum places the pivot relative to the anchors,
    // and its size is added to the span between them. With wholeParent a zero size therefore means
    // as large as the parent, not empty.
    added.SetAnchoredPosition(rect.Min());
    added.SetSizeDelta(rect.Size());
    return added;
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent) {
    return MakeRow(AddObject("Horizontal", parent));
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent, float height,
                                                float positionY) {
    // The pivot lies on the top edge and y grows upwards, hence the minus. A positionY of 40 and a
    // height of 30 cover the band from 40 to 70 below the parent's top; a centred pivot would
    // shift it to 25 to 55.
    return MakeRow(AddObject("Horizontal", parent, acrossTop, {0, -positionY, 0, height}, 0.5f, 1));
}

RectTransform& CanvasConstructor::AddVertical(RectTransform& parent) {
    RectTransform& column = AddObject("Vertical", parent);
    Add<VerticalLayoutGroup>(column);
    return column;
}

Text& CanvasConstructor::AddText(RectTransform& parent, Vector2 anchorMin, Vector2 anchorMax,
                                 float height) {
    return AddText(parent, Vector4(anchorMin, anchorMax), Rect{0, 0, 0, height});
}

Text& CanvasConstructor::AddText(RectTransform& parent, Vector4 anchor, Rect rect, float pivotX,
                                 float pivotY) {
    Text& text = Add<Text>(AddObject("Text", parent, anchor, rect, pivotX, pivotY));
    // The text is sized to fit its rectangle, between 10 and 30.
    text.SetBestFit(10, 30);
    text.SetColor(Colors::Black);
    text.SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

Text& CanvasConstructor::AddText(std::string_view label, RectTransform& parent, float height,
                                 float positionY) {
    Text& text = AddText(parent, acrossTop, {0, -positionY, 0, height}, 0.5f, 1);
    text.SetText(label);
    return text;
}

Button& CanvasConstructor::AddButton(RectTransform& parent, std::string_view label,
                                     Action<> onClick) {
    RectTransform& rect = AddObject("Button", parent);
    Paint(rect, controlColor);
    AddLabel(rect, label);
    Button& button = Add<Button>(rect);
    button.onClick += std::move(onClick);
    return button;
}

CanvasConstructor::ChangeToggle& CanvasConstructor::AddToggle(
    RectTransform& parent, std::string_view label, bool isOn,
    Action<ChangeToggle&, bool> onChange) {
    RectTransform& rect = AddObject("Toggle", parent);
    Paint(rect, controlColor);

    ChangeToggle& change = Add<ChangeToggle>(rect);
    change.background = Add<Image>(AddObject("Flag", rect));
    change.label = AddLabel(rect, label);
    change.toggle = Add<Toggle>(rect);
    change.toggle->SetTargetGraphic(change.background);
    // The state is set before OnChange is subscribed, so the direct call below is the one that
    // draws the first state, whether or not the toggle's value changed here.
    change.toggle->SetIsOn(isOn);
    change.toggle->onValueChanged += {&change, &ChangeToggle::OnChange};
    change.OnChange(isOn);
    // Joined after that direct call, which would otherwise report the first state to the caller.
    change.OnChangeEvent += std::move(onChange);
    return change;
}

// Overwrites viewTran with the outer rectangle, which clips and scrolls. The returned content is
// its child, and elements that should scroll belong under that one.
RectTransform& CanvasConstructor::AddRectView(RectTransform& parent, float contentHeight,
                                              Ref<RectTransform>& viewTran) {
    viewTran = AddObject("RectView", parent, wholeParent, {}, 0.5f, 1);
    Paint(*viewTran, {0.8f, 0.8f, 0.8f, 0.3f});
    Add<Mask>(*viewTran);

    // The content hangs from the top of the view with a fixed height that does not follow its
    // children. A contentHeight of 900 in a view 400 high leaves 500 to scroll.
    RectTransform& content =
        AddObject("Content", *viewTran, acrossTop, {0, 0, 0, contentHeight}, 0.5f, 1);
    Add<ScrollRect>(*viewTran).SetContent(content);
    return content;
}

InputField& CanvasConstructor::AddInputField(RectTransform& parent) {
    RectTransform& rect = AddObject("InputField", parent);
    Paint(rect, Colors::White);
    Text& text = AddLabel(rect, "");
    // With markup off, tags that the user types stay visible as plain characters.
    text.SetRichText(false);

    InputField& field = Add<InputField>(rect);
    field.SetTextComponent(text);
    return field;
}

} // namespace Qor
