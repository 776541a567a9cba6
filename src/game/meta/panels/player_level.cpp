/*
 * Keeps a level and its experience in two saved integers and shows them on a bar. New experience
 * goes through `SetExperiance`, which stores it and lets `CalculateLevelUp` turn it into levels
 * and raise the events. The events carry no values, so the bar reads the current state back each
 * time it is told of a change.
 */
#include "game/meta/panels/player_level.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/saves/saved.h"

namespace game {
namespace {

const SavedInt kLevel("CurrentPlayerLevel");
const SavedInt kExperience("PlayerExperiance");

}  // namespace

REGISTER_COMPONENT(MetaExperianceBar);

void PlayerLevelData::Describe(Fields& fields) {
    BIND_FIELDS(fields, ExperianceMultipler, MainExperiance);
    if (MainExperiance < 1) fields.Fail("MainExperiance must be 1 or more");
}

int PlayerLevelData::Level() {
    return kLevel.Get();
}

void PlayerLevelData::SetLevel(int level) {
    kLevel.Set(level);
    OnLevelUpdate.Raise();
}

int PlayerLevelData::Experiance() {
    return kExperience.Get();
}

void PlayerLevelData::SetExperiance(int experience) {
    kExperience.Set(experience);
    CalculateLevelUp();
}

// With a multiplier of 1, `MainExperiance` 10 and level 2, a level costs 12, so 30 experience
// gives two levels and leaves 6.
void PlayerLevelData::CalculateLevelUp() {
    const int required = CalculateRequiredExperiance();
    // A negative total gives no levels instead of taking some away.
    const int levelsGained = std::max(Experiance() / required, 0);
    kExperience.Set(Experiance() - levelsGained * required);
    OnExperianceUpdate.Raise();
    for (int i = 0; i < levelsGained; ++i) {
        LevelUp();
        // The price follows the level, so the same remainder is a different share of the bar after
        // each step.
        OnExperianceUpdate.Raise();
    }
}

int PlayerLevelData::CalculateRequiredExperiance() const {
    // The lower bound of 1 keeps both divisions by this price away from zero.
    return std::max(FloorToInt(std::pow(float(Level()), ExperianceMultipler) + float(MainExperiance)), 1);
}

float PlayerLevelData::CurrentExperiancePercent() const {
    return Clamp01(float(Experiance()) / float(CalculateRequiredExperiance()));
}

void MetaExperianceBar::Describe(Fields& fields) {
    BIND_FIELDS(fields, levelData, LevelPercentile, LevelTitle, Bar);
}

void MetaExperianceBar::FirstFrameStep() {
    QuickBarUpdate();
    levelData->OnExperianceUpdate.Subscribe(this, &MetaExperianceBar::BarUpdate);
    levelData->OnLevelUpdate.Subscribe(this, &MetaExperianceBar::TitleCheck);
}

void MetaExperianceBar::QuickBarUpdate() {
    const float share = levelData->CurrentExperiancePercent();
    BarFillRate(share);
    BarTextUpdate(share);
    TitleCheck();
}

void MetaExperianceBar::BarUpdate() {
    // Several levels at once raise several events in one call. Without the kill their tweens would
    // all write the fill; the new one sets out from the fill reached so far.
    fill_.Kill();
    fill_ = tween::Number(*this, Bar->fillAmount, levelData->CurrentExperiancePercent(), 1, [this](float share) {
        BarFillRate(share);
        BarTextUpdate(share);
    });
}

void MetaExperianceBar::TitleCheck() const {
    LevelTitle->text = EnumName(PlayerLevelTitles::Dragon_Slayer);
}

void MetaExperianceBar::BarFillRate(float amount) const {
    Bar->fillAmount = amount;
}

void MetaExperianceBar::BarTextUpdate(float amount) const {
    LevelPercentile->text = fmt::format("%{:.1f}", amount * 100);
}

}  // namespace game
