// The wheel at the end of the bonus dungeon, its six slices and their prizes.
#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/text/localization.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardButton;
class SoundHolder;
struct SoundData;

enum class PrizeType { gold, heal, attackPower, attackSpeed, soulBag };

struct WheelPrize {
    void Describe(Fields& fields);

    Sprite icon;
    // The picture that flies when the prize is won.
    Template<Image> iconUI;
    // The slice's text key; gold shows its amount instead.
    TextKey text;
    PrizeType prizeType = PrizeType::gold;
    // For gold: multiplies the level's wheel amount.
    float prize = 1;
    Asset<SoundData> soundData;
};

class WheelPart : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(Asset<WheelPrize> prize);
    void PlaySound(SoundHolder& soundHolder) const;
    // Shows the prize, pays it and then calls back.
    void GetPrize(Callback onComplete);

    Handle<Image> img_prize;
    Handle<Text> pricetText;
    Asset<WheelPrize> wheelPrize;

private:
    float GoldAmount() const;
    Sequence Grant(Callback onComplete);
    Object& ShowIcon() const;
};

class LuckyWheel : public Component {
public:
    static constexpr int kSlices = 6;

    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    // Spins, grants the slice that it stops on and then calls back.
    void BeginWheel(Callback onComplete);
    // Takes the camera to the wheel and opens its screen.
    void SetActiveWheel();

    // Whole turns in every spin.
    int rotateCount = 5;
    Ease ease = Ease::OutCubic;
    // Slice i is at the pointer after a turn of i x 60 degrees.
    std::array<Handle<WheelPart>, kSlices> wheelParts;
    std::vector<Asset<WheelPrize>> wheelPrizes;
    Quat startQuaternion;
    Handle<Object> wheel;
    Handle<Object> cameraPos;
    Handle<SoundHolder> TickSound, SuccessSound;

private:
    Sequence Tick();
    void EndWheel(int index, Callback onComplete);

    Template<> winEffect_;
};

}  // namespace game
