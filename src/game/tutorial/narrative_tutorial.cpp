/*
 * Shows a localized caption as one timeline of fade in, hold and fade out, then calls back so that
 * the caller can go on.
 */
#include "game/tutorial/narrative_tutorial.h"

#include "engine/ui/widgets.h"
#include "game/foundation/text/localization.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.2f;
}

REGISTER_COMPONENT(NarrativeTutorial);

void NarrativeTutorial::Describe(Fields& fields) {
    BIND_FIELDS(fields, image_, txt_tutorialText_);
}

void NarrativeTutorial::BeginTutorial(std::string_view locaKey, float readTime, Callback onComplete) {
    image_->GetObject().SetActive(true);
    txt_tutorialText_->text = Localize(locaKey);
    // The old timeline must go first, or two of them would fade the same box.
    tween::Kill(*this);
    // With a readTime of 3 the callback comes after 0.2 + 3 + 0.2 = 3.4 seconds.
    tween::Timeline(*this)
        .Append(tween::Fade(*image_, 1, kFadeSeconds))
        .Wait(readTime)
        .Append(tween::Fade(*image_, 0, kFadeSeconds))
        .OnComplete(this, [this, onComplete] {
            // Hidden before the callback, because the callback may start the next caption, which
            // would otherwise be hidden at once.
            image_->GetObject().SetActive(false);
            onComplete();
        });
}

// A key of "story_" with index 2 looks up "story_2".
void NarrativeTutorial::BeginTutorial(std::string_view locaKey, int index, float readTime, Callback onComplete) {
    BeginTutorial(Concat(locaKey, index), readTime, std::move(onComplete));
}

}  // namespace game
