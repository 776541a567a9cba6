// The opening of the arena scene: rolls the opponent's name, flag, outfit and skills before the player's eyes, shows
// both fighters in the ring and starts the duel.
#pragma once

#include "game/meta/arena/ui_player_card.h"

namespace game {

class EnemyPlayerPVP;
class Item;
class UISkillSpiner;

// A model of one of the fighters on that screen.
class PVPLoadingCharacter : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // In beginner's gear, and in any gear.
    void TotallyRandomCharacter();
    void RandomCharacter();
    // Dresses it like the real opponent.
    void EndCharacterLoading();
    void BlacksmithLevelBase() const;

    bool isPlayer = false;
    std::vector<Handle<Item>> Items;
    int swordLevel = 0, helmetLevel = 0, armorLevel = 0, bootsLevel = 0;

private:
    void DressAtRandom(int levelCount);
};

class PVPLoading : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // Now and then a default player name; otherwise one that is taken out of the list, which is refilled when empty.
    static std::string RandomName(std::vector<std::string>& nameList);

    UIPlayerCard player;
    Handle<Text> txt_EnemyName;
    Handle<Image> img_EnemyFlag;
    std::vector<Handle<UISkillSpiner>> skillSpiners;
    Handle<PVPLoadingCharacter> enemyCharacterBase;

private:
    // Goes on after the screen is hidden, so the scene's runner owns it.
    static Sequence Open(Handle<PVPLoading> screen);
    Sequence RollOpponent();
    void DrawOpponent(std::vector<std::string>& names) const;
};

}  // namespace game
