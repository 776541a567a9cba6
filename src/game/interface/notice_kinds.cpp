/*
 * Finds a notice's picture by the key of its text and puts it on an image.
 */
#include "game/interface/notice_kinds.h"

#include "engine/ui/image.h"

namespace game {

void NoticeKind::Describe(Fields& fields) {
    BIND_FIELDS(fields, text, icon);
}

void NoticeKinds::Describe(Fields& fields) {
    BIND_FIELDS(fields, kinds);
}

void NoticeKinds::ShowIcon(Image& image, std::string_view textKey) const {
    // The first match wins if two kinds share a key. Without a match the image keeps its old
    // sprite, unseen.
    const auto kind = std::ranges::find(kinds, textKey, [](const NoticeKind& each) { return each.text.key; });
    if (kind == kinds.end()) LogError("no notice kind has the text \"{}\", so it shows no picture", textKey);
    if (kind != kinds.end()) image.sprite = kind->icon;
    image.GetObject().SetActive(kind != kinds.end());
}

}  // namespace game
