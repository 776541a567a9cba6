// What the rows of both lists of the task screen show: a picture, a heading, a bar, a prize and a claim button.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Goal;

class UIGoalRow : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    virtual void Claim() = 0;
    Button* GetClaimButton() const { return btn_claim; }

    Handle<Image> img_icon, img_progress;
    Handle<Text> txt_header, txt_prize, txt_progress;
    Handle<Button> btn_claim;
    // Stands in for the button until the goal is reached.
    Handle<Object> btn_disable;

protected:
    void Show(const Goal& goal, float count, float target, float prize) const;
    void Pay(float prize) const;
};

}  // namespace game
