// What each of the toasts that tell a player what just happened is about, for one who reads none of its words: the
// picture that goes with its line. Both toasts of a level show the picture of the kind whose text they were given.
#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/text/localization.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

struct NoticeKind {
    void Describe(Fields& fields);

    TextKey text;
    Sprite icon;
};

struct NoticeKinds {
    void Describe(Fields& fields);

    // Shows the picture of the notice whose line is the text `textKey` on `image`. A text of no kind is logged as an
    // error, and the image is hidden.
    void ShowIcon(Image& image, std::string_view textKey) const;

    std::vector<NoticeKind> kinds;
};

}  // namespace game
