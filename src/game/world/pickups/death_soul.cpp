namespace game {


REGISTER_COMPONENT(DeathSoul);

namespace {

constexpr float kTakeableDelay = 0.1f;
constexpr float kRemovalDelay = 0.1f;
constexpr int kGhosts = 20;

}  // namespace

void DeathSoul::Describe(Fields& fields) {
    FlyingPickup::Describe(fields);
    BIND_FIELDS(fields, deathParticle);
}

void DeathSoul::OpenTakeable(float) {
    After(kTakeableDelay, [this] { isTakeable = true; });
}

void DeathSoul::Death() {
    if (deathParticle) LeaveBehind(deathParticle->GetObject());
    Destroy(GetObject(), kRemovalDelay);
}

void DeathSoul::Arrive() {
    const float share = SoulManager::DeathSoulCount() / kGhosts;
    for (int i = 0; i < kGhosts; ++i) UIManagerBase::Instance->uiGamePlay->GhostToPlace(share, Position());
    Destroy(GetObject());
}

}  // namespace game
