// One line that the player types into. A tap gives it the keyboard, until the enter key or a touch elsewhere.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Control {
public:
    enum class Content { Any, Integer, Decimal, Alphanumeric };

    void Describe(Fields& fields) override;
    void CreationStep() override { Show(); }
    void FrameStep() override;
    void DisableStep() override { EndEditing(); }
    void Tapped() override { Focus(); }

    // The field that has the keyboard, if any.
    static InputField* Focused() { return focused_; }
    void Focus();
    void EndEditing();

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    Event<const std::string&> OnValueChanged, OnEndEdit;

    Content content = Content::Any;
    int characterLimit = 64;
    Handle<Text> label;
    // Shown while it is empty.
    Handle<Object> placeholder;
    // Anchored at the left of the label.
    Handle<Object> caret;

private:
    bool Accepts(char32_t character) const;
    void Show();

    static inline Handle<InputField> focused_;
    std::string value_;
};

}  // namespace engine
