/*
 * Shows the name that belongs to the boss's enemy type, and leaves the text as it was when given
 * no boss.
 */
#include "game/combat/enemies/boss/ui_boss_review.h"

#include "engine/ui/text.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_names.h"

namespace game {

REGISTER_COMPONENT(UIBossReview);

void UIBossReview::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_bossName);
}

void UIBossReview::SetBossName(const EnemyBase* boss) {
    if (!boss) return;
    txt_bossName->text = EnemyName(boss->enemyData->enemyType, true);
}

}  // namespace game
