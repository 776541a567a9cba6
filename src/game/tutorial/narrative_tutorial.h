// The caption box, which tells the story of the first level one line at a time. The director has one.
#pragma once

#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class NarrativeTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    // Fades the caption in, holds it for `readTime` and fades it out. It replaces one that is still up.
    void BeginTutorial(std::string_view locaKey, float readTime, Callback onComplete = {});
    // The key ends in `index`.
    void BeginTutorial(std::string_view locaKey, int index, float readTime, Callback onComplete = {});

private:
    Handle<CanvasGroup> image_;
    Handle<Text> txt_tutorialText_;
};

}  // namespace game
