// The heal pickup that a cleared room offers to a hurt player. Standing on it for two seconds asks for a rewarded ad,
// which heals him fully. A scene holds at most one.
#pragma once

#include "game/world/interaction.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class Health : public Component, public ITakeable {
public:
    static inline Handle<Health> instace;
    // It appears only while the player has at most this percentage of his health.
    static constexpr float Requested = 60;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;

    // The player steps on it, and off.
    void StartCorotuneSection(Player& player);
    void StopCorotuneSection();
    void Take(Player& player) override;
    void OpenTakeable() override { isTakeable = true; }

    Event<> OnTakeEvent;

    float HPPercentage = 100;
    bool isTakeable = false;
    // Seconds that the player has stood on it, and whether they are being counted.
    float CorotuneTime = 0;
    bool TakeSection = false;
    Handle<Image> cooldownbar;

private:
    void OfferAd();

    Handle<Player> player_;
    Template<> takeEffect_;
};

}  // namespace game
