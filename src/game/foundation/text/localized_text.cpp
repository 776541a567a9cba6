#include "game/foundation/text/localized_text.h"

#include "engine/ui/text.h"

namespace game {

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
    BIND_FIELDS(fields, key);
    if (!GetComponent<Text>()) fields.Fail("needs a Text on its object");
}

void LocalizedText::CreationStep() {
    Text* label = GetComponent<Text>();
    // An owner's creation step comes first, and may already have put its own text here.
    if (label && label->text.empty() && !key.key.empty()) label->text = Localize(key);
}

}  // namespace game
