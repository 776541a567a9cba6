// The player's own level, apart from the islands, and the bar that shows it on the map. Nothing grants experience yet.
#pragma once

#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class PlayerLevelTitles { Goblin_Hunter, Demon_Hunter, Dragon_Slayer };

struct PlayerLevelData {
    void Describe(Fields& fields);

    static int Level();
    void SetLevel(int level);
    void LevelUp() { SetLevel(Level() + 1); }
    static int Experiance();
    void SetExperiance(int experience);
    void GainExperiance(int amount) { SetExperiance(Experiance() + amount); }
    int CalculateRequiredExperiance() const;
    float CurrentExperiancePercent() const;

    // Turns what is enough of the stored experience into levels, all at the price of the level held before.
    void CalculateLevelUp();

    Event<> OnExperianceUpdate, OnLevelUpdate;
    // A level takes level^ExperianceMultipler + MainExperiance.
    float ExperianceMultipler = 1;
    int MainExperiance = 1;
};

class MetaExperianceBar : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;

    void QuickBarUpdate();
    void BarUpdate();
    void TitleCheck() const;

    Asset<PlayerLevelData> levelData;
    Handle<Text> LevelPercentile, LevelTitle;
    Handle<Image> Bar;

private:
    void BarFillRate(float amount) const;
    void BarTextUpdate(float amount) const;

    Tween fill_;
};

}  // namespace game
