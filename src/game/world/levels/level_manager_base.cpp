namespace game {


LevelType LevelManagerBase::levelTypePul() {
    if (Instance) return Instance->currentLevelType;
    LogInfo("不存在LevelManagerBase");
    return LevelType::Nul;
}

void LevelManagerBase::CreationStep() {
    if (!ClaimInstance(Instance, this, Duplicate::RemoveComponent)) return;
    BeginInstantiateLevel();
}

EnemyType LevelManagerBase::GetLevelBoss() const {
    return EnemyType::redsoldier;
}

}  // namespace game
