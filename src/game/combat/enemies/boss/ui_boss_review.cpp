#include "game/combat/enemies/boss/ui_boss_review.h"

#include "engine/ui/text.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/text/localization.h"

namespace game {

REGISTER_COMPONENT(UIBossReview);

void UIBossReview::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_bossName);
}

void UIBossReview::SetBossName(const EnemyBase* boss) {
    if (!boss) return;
    const EnemyNameData& names = *GamePlayManager::Instance->enemyNameData;
    txt_bossName->text = Localize(names.GetEnemyLocalizationKeyByType(boss->enemyData->enemyType, true));
}

}  // namespace game
