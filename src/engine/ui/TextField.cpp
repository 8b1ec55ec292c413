/*
 * Edits a UTF-8 string by whole characters and mirrors it on a label. Typing and Backspace redraw
 * the label before firing onValueChanged, while SetText fires nothing and applies neither the
 * limit nor the digit filter. Ending an edit also clears the focus that UiSystem holds.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Counts the bytes that do not continue a character, so a two-byte letter counts as one.
size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += (uint8_t(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

void TextField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void TextField::Type(std::string_view typed) {
    std::string before = text;
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        while (i + len < typed.size() && (uint8_t(typed[i + len]) & 0xC0) == 0x80) ++len;
        std::string_view ch = typed.substr(i, len);
        i += len;
        if (digitsOnly && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9')) continue;
        // With a limit of 5, typing "def" after "abc" leaves "abcde".
        if (characterLimit && Utf8Length(text) >= characterLimit) break;
        text += ch;
    }
    if (text == before) return;
    Show();
    onValueChanged.Fire(*this, "onValueChanged", GetObject(), text);
}

void TextField::Backspace() {
    if (text.empty()) return;
    size_t end = text.size() - 1;
    while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    Show();
    onValueChanged.Fire(*this, "onValueChanged", GetObject(), text);
}

void TextField::SetFocused(bool value) {
    if (focused == value) return;
    focused = value;
    Show();
}

void TextField::EndEdit() {
    if (!focused) return;
    // Cleared before the call to Focus, which calls EndEdit again; that inner call then returns at
    // once and onEndEdit fires a single time.
    focused = false;
    if (UiSystem::Exists() && UiSystem::Instance().Focused() == this)
        UiSystem::Instance().Focus(nullptr);
    Show();
    onEndEdit.Fire(*this, "onEndEdit", GetObject(), text);
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextField::Show() {
    Label* l = label.Get();
    if (!l) return;
    bool empty = text.empty() && !focused;
    l->text = empty ? placeholder : text + (focused ? "|" : "");
    l->color = empty ? placeholderColor : textColor;
}

}  // namespace engine
