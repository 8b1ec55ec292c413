#pragma once
/// A field the player types into: a tap focuses it, typed text and Backspace edit it, and Return,
/// a tap elsewhere or hiding it ends the edit. It shows its text (or the placeholder, muted) on
/// its label, with a caret while focused.
///
/// Fields content sets: label, text, placeholder, characterLimit, digitsOnly, textColor,
/// placeholderColor, and the handlers of onValueChanged and onEndEdit.

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

class TextField : public Control {
public:
    Ref<Label> label;
    std::string text;
    std::string placeholder;
    size_t characterLimit = 0;  // characters; 0 for no limit
    bool digitsOnly = false;
    Color textColor = kWhite;
    Color placeholderColor{1, 1, 1, 0.5f};

    Event<Object&, const std::string&> onValueChanged;
    Event<Object&, const std::string&> onEndEdit;

    bool IsFocused() const { return focused; }
    void SetText(std::string value);

    // The widget system's calls.
    void Type(std::string_view typed);
    void Backspace();
    void EndEdit();
    void SetFocused(bool value);

protected:
    void OnStart() override { Show(); }
    void OnDisable() override;

private:
    void Show();
    bool focused = false;
};

}  // namespace engine
