#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text/text.h"

namespace Engine {

/// One line of typed text. It takes the keyboard from a tap until Enter or a tap elsewhere.
class InputField : public Selectable {
public:
    /// A `Pin` is digits only, shown as asterisks.
    NESTED_ENUM(ContentType, Standard, Pin);
    CLASS_FIELDS(InputField, Selectable, _textComponent, _contentType, _text);

    InputField() : Selectable(1) {}

    const std::string& GetText() const { return _text; }
    /// Raises `onValueChanged` if that changes it.
    void SetText(std::string_view text);
    /// The label that shows the text.
    Ref<Text> TextComponent() const { return _textComponent; }
    void SetTextComponent(Ref<Text> label);
    void SetContentType(ContentType type);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Type(std::string_view keys);
    void SetFocused(bool isFocused);
    void Show();

    Ref<Text> _textComponent;
    ContentType _contentType = ContentType::Standard;
    std::string _text;
    bool _isFocused = false;
};

} // namespace Engine
