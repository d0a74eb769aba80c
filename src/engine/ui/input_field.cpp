/*
 * Edits a string from typed keys and mirrors it into a label. Each `Update` first derives the
 * focus from the event system's selection, then hands the keys to `Type`, which goes through
 * `SetText`. Enter merely clears the selection; the next `Update` sees that, drops the focus and
 * raises `onEndEdit`.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

// Characters are UTF-8: the trailing bytes, 10xxxxxx, go first and then the lead byte, so a
// two-byte letter goes as a whole. Empty text stays empty.
void EraseLastCharacter(std::string& text) {
    auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Show();
    onValueChanged(_text);
}

void InputField::SetTextComponent(Ref<Text> label) {
    _textComponent = label;
    Show();
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    Show();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::Update() {
    const Ref<EventSystem> events = EventSystem::Current();
    SetFocused(events && events->SelectedGameObject().Get() == &GetGameObject() &&
               IsInteractable());
    const std::string_view keys = Input::TypedText();
    if (!_isFocused || keys.empty()) return;

    // Without Enter, `enter` is `npos` and `substr` takes everything. Keys after Enter are
    // dropped: "12\n3" types 12.
    const size_t enter = keys.find('\n');
    Type(keys.substr(0, enter));
    if (enter != keys.npos) events->SetSelectedGameObject(nullptr);
}

void InputField::Type(std::string_view keys) {
    // Working on a copy raises one event for the whole batch, and none if a letter and its
    // backspace arrive together.
    std::string text = _text;
    for (const char key : keys) {
        if (key == '\b') {
            EraseLastCharacter(text);
        } else if (_contentType != ContentType::Pin || (key >= '0' && key <= '9')) {
            text += key;
        }
    }
    SetText(text);
}

void InputField::SetFocused(bool isFocused) {
    if (std::exchange(_isFocused, isFocused) == isFocused) return;
    Show();
    if (!isFocused) onEndEdit(_text);
}

void InputField::Show() {
    if (!_textComponent) return;
    std::string shown = _contentType == ContentType::Pin ? std::string(_text.size(), '*') : _text;
    if (_isFocused) shown += '|';
    // Typed markup has to show as it was typed, not format the label.
    _textComponent->SetRichText(false);
    _textComponent->SetText(shown);
}

} // namespace Engine
