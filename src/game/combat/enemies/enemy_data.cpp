/*
 * Checks that the template an enemy record points to exists, and turns a kind of enemy into the
 * key of its name.
 */
#include "game/combat/enemies/enemy_data.h"

#include "game/foundation/utilities/concat.h"

namespace game {

void EnemyData::Describe(Fields& fields) {
    BIND_FIELDS(fields, isBoss, resourceName, enemyType, enemyScale);
    if (!TemplateBase::Exists(TemplatePath())) fields.Fail("there is no template " + TemplatePath());
}

std::string EnemyNameData::GetEnemyLocalizationKeyByType(EnemyType enemyType, bool isBoss) const {
    int id = 0;
    for (const EnemyNameList& row : enemyNameList) {
        if (row.type == enemyType) id = row.LocalizationKeyId;
    }
    // A boss whose last row holds 7 gets "boss_name_7".
    return Concat(isBoss ? "boss_name_" : "enemy_name_", id);
}

}  // namespace game
