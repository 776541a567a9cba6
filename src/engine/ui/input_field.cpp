/*
 * Edits a line of text for the one field that holds the shared focus. In its frame step that field
 * applies the typed characters to a decoded copy of its value, stores the result through SetValue,
 * and stops at the enter key. Show brings label, placeholder and caret in line with value and
 * focus, so whatever changes either must call it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr int kBlinkFrames = 30;

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    BIND_FIELDS(fields, content, characterLimit, label, placeholder, caret, value_);
}

void InputField::FrameStep() {
    if (focused_ != this) return;
    // Works on code points, so a backspace never leaves half a UTF-8 sequence, and the limit
    // counts characters instead of bytes.
    std::u32string characters = DecodeUtf8(value_);
    bool isDone = false;
    for (const char32_t character : DecodeUtf8(Input::TypedText())) {
        isDone = character == Input::kEnter;
        if (isDone) break;
        if (character == Input::kBackspace) {
            if (!characters.empty()) characters.pop_back();
        } else if (Accepts(character) && std::ssize(characters) < characterLimit) {
            characters += character;
        }
    }
    // Called even when nothing was typed, since the Show within it makes the caret blink; the
    // event is raised only for a new value.
    SetValue(EncodeUtf8(characters));
    if (isDone) EndEditing();
}

bool InputField::Accepts(char32_t character) const {
    const bool isDigit = character >= '0' && character <= '9';
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    switch (content) {
        case Content::Any: return character >= ' ';
        case Content::Integer: return isDigit || character == '-';
        case Content::Decimal: return isDigit || character == '-' || character == '.';
        case Content::Alphanumeric: return isDigit || isLetter;
    }
    return false;
}

void InputField::Focus() {
    // The former field ends first, so its OnEndEdit is raised before this one takes the focus.
    if (focused_ && focused_ != this) focused_->EndEditing();
    focused_ = this;
    Show();
}

void InputField::EndEditing() {
    if (focused_ != this) return;
    // Cleared before the event, so a listener that ends the editing again returns at once.
    focused_ = nullptr;
    Show();
    // Passes a copy, so a listener that sets the value does not change the text that the others
    // receive.
    OnEndEdit.Raise(std::string(value_));
}

void InputField::SetValue(std::string value) {
    const bool isNew = value != value_;
    value_ = value;
    Show();
    if (isNew) OnValueChanged.Raise(value);
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(value_.empty() && focused_ != this);
    if (!label) return;
    label->readsTags = false;
    label->text = value_;
    if (!caret) return;
    // On for 30 frames, then off for 30.
    caret->SetActive(focused_ == this && Time::Frame() / kBlinkFrames % 2 == 0);
    if (caret->IsActive()) caret->SetLocalPosition({std::min(label->NaturalSize(0).x, BoxSize(label->GetObject()).x)});
}

REGISTER_COMPONENT(InputField);

}  // namespace engine
