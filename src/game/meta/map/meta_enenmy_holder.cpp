#include "game/meta/map/meta_enenmy_holder.h"

#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/foundation/utilities/concat.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(MetaEnenmyHolder);

void MetaEnenmyHolder::CreationStep() {
    ClaimInstance(instance, this);
}

void MetaEnenmyHolder::SpawnWithEnum(EnemyType enemyType) {
    SetEnemyPrefab(Asset<EnemyData>::Load(Concat("Enemies#", enemyType)));
}

void MetaEnenmyHolder::SetEnemyPrefab(const EnemyData* enemyData) {
    MetaEnemyPrefabHandler& handler = EnemyPrefabHandlers.emplace_back();
    if (!enemyData) return;
    handler.resourceName = enemyData->resourceName;
    const std::string path = Concat("Meta/MetaBosses/", handler.resourceName, " Variant");
    if (TemplateBase::Exists(path)) {
        handler.EnemyPrefab = Template<>(path);
    } else {
        LogError("The map lacks the boss model {}", path);
    }
}

void MetaEnenmyHolder::AddEnemy(EnemyBase& enemy) {
    enemy.OnDeathEvent.Subscribe(this, &MetaEnenmyHolder::RemoveEnemy);
    Enemies.emplace_back(&enemy);
}

void MetaEnenmyHolder::RemoveEnemy(const DeathData& deathData) {
    deathData.characterBase->OnDeathEvent.Unsubscribe(this);
    std::erase_if(Enemies, [&](const EnemyBase* enemy) { return enemy == deathData.characterBase.Get(); });
    enemyEventQueue.push_back(deathData);
}

Boss* MetaEnenmyHolder::GetBoss() const {
    for (const Handle<EnemyBase>& enemy : Enemies) {
        Boss* boss = enemy.As<Boss>();
        if (boss && boss->enemyData && boss->enemyData->isBoss) return boss;
    }
    return nullptr;
}

}  // namespace game
