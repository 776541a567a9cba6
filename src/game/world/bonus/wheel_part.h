// One slice of the lucky wheel, and the prize that it shows and pays.
#pragma once

#include "engine/ui/sprite.h"
#include "game/foundation/text/localization.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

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
    // A copy of the prize's picture that rises from the slice and grows.
    Object& RewardAnim() const;
};

}  // namespace game
