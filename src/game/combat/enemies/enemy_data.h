// The content records about kinds of enemy. content/data/Enemies.json has one `EnemyData` for each kind, under the name
// of its `EnemyType`; content/data/EnemyNames.json is the `EnemyNameData`.
#pragma once

#include "game/combat/enemies/enemy_type.h"
#include "game/prelude.h"

namespace game {

struct EnemyData {
    void Describe(Fields& fields);
    std::string TemplatePath() const { return (isBoss ? "Enemies/Boss/" : "Enemies/Enemy/") + resourceName; }

    bool isBoss = false;
    std::string resourceName;
    EnemyType enemyType{};
    EnemyScale enemyScale{};
};

struct EnemyNameList {
    void Describe(Fields& fields) { BIND_FIELDS(fields, type, LocalizationKeyId); }

    EnemyType type{};
    int LocalizationKeyId = 0;
};

struct EnemyNameData {
    void Describe(Fields& fields) { BIND_FIELDS(fields, enemyNameList); }
    // Goes by the last row of that type; without one the key ends in 0.
    std::string GetEnemyLocalizationKeyByType(EnemyType enemyType, bool isBoss) const;

    std::vector<EnemyNameList> enemyNameList;
};

}  // namespace game
