#include "game/meta/map/meta_map_controls.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/combat/enemies/enemy_names.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/map/meta_island_manager.h"
#include "game/meta/map/meta_island_touch_controller.h"

namespace game {
namespace {

// The shares of the remaining way that the camera covers in a frame.
constexpr float kGlide = 0.092f;
constexpr float kTurn = 0.0276f;

}  // namespace

REGISTER_COMPONENT(MetaCameraController);
REGISTER_COMPONENT(MetaLevelLabel);
REGISTER_COMPONENT(MetaMapButton);
REGISTER_COMPONENT(MetaSellectMapController);

void MetaCameraController::Describe(Fields& fields) {
    BIND_FIELDS(fields, NormalCameraPos, MapSellectCameraPos, IsNormalCameraPos);
}

void MetaCameraController::CreationStep() {
    ClaimInstance(Instance, this, Duplicate::RemoveComponent);
}

void MetaCameraController::FirstFrameStep() {
    GetObject().Detach();
    MetaIslandManager::Instance->OnIslandSellect.Subscribe(this, &MetaCameraController::ChangeSelectMode);
    MetaIslandManager::Instance->OnIslandSellectView.Subscribe(this, &MetaCameraController::ChangeSelectMode);
    SetPosition(NormalCameraPos->Position());
    SetRotation(NormalCameraPos->Rotation());
}

void MetaCameraController::FrameStep() {
    const Object& anchor = IsNormalCameraPos ? *NormalCameraPos : *MapSellectCameraPos;
    SetPosition(Lerp(Position(), anchor.Position(), kGlide));
    SetRotation(Lerp(Rotation(), anchor.Rotation(), kTurn));
}

void MetaLevelLabel::Describe(Fields& fields) {
    BIND_FIELDS(fields, LevelLabel_text, bossName);
}

void MetaLevelLabel::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void MetaLevelLabel::Show(int level, EnemyType boss) const {
    LevelLabel_text->text = Localize("ui_level", level + 1);
    bossName->text = EnemyName(boss, true);
}

void MetaMapButton::CreationStep() {
    NeedComponent<Button>().OnClick.Subscribe(
        this, [] { MetaIslandManager::Instance->NeedComponent<MetaIslandTouchController>().MapSelectMenuOn(); });
}

void MetaSellectMapController::Describe(Fields& fields) {
    BIND_FIELDS(fields, SellectText, lockIcon);
}

void MetaSellectMapController::FirstFrameStep() {
    NeedComponent<Button>().OnClick.Subscribe(this, &MetaSellectMapController::OnclickButton);
    MetaIslandManager::Instance->OnIslandSellectView.Subscribe(this, &MetaSellectMapController::OpenCheck);
}

void MetaSellectMapController::FrameStep() {
    if (!IsMapOpened) return;
    const bool isReached = MetaIslandManager::Instance->IsIslandAvaible();
    SellectText->text = Localize(isReached ? "map_select" : "map_locked");
    NeedComponent<Button>().interactable = isReached;
    lockIcon->SetActive(!isReached);
}

void MetaSellectMapController::OnclickButton() {
    // A finger can swipe on to a locked island and lift before the button has heard of it.
    if (MetaIslandManager::Instance->IsIslandAvaible()) MetaIslandManager::Instance->SelectIsland();
}

}  // namespace game
