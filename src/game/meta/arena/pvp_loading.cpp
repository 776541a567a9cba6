/*
 * Plays the opening of a duel as one chain of timed steps. FirstFrameStep hides the game's UI and
 * starts Open, which rolls a name and a flag into PVPData, dresses the model like the real
 * opponent, spins the skill reels and hides the screen. From there camera callbacks take over: to
 * the middle of the fighters, a pause, back to the player, and StartFight. The order matters,
 * since the name area that StartFight fills reads what the roll has left in PVPData.
 */
#include "game/meta/arena/pvp_loading.h"

#include "game/combat/camera_controller.h"
#include "game/combat/characters/player/item.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/pvp/enemy_player_pvp.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/coroutine_manager.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/lists.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/meta/arena/pvp_data.h"
#include "game/meta/arena/pvp_hud.h"
#include "game/meta/arena/ui_skill_spiner.h"
#include "game/meta/user_data_manager.h"

namespace game {
namespace {

constexpr float kRollSeconds = 2;
// Each draw of the roll stays this many frames longer than the one before.
constexpr int kRollSlowdown = 3;
constexpr int kTurnsOfFirstReel = 4;
constexpr float kReadingSeconds = 3;
constexpr float kCameraSeconds = 0.5f, kFaceOffSeconds = 1;
constexpr int kBeginnerLevels = 10;
constexpr int kDefaultNamesInTen = 2;

// The opponent is the first entry of Enemies, so the holder must have one, and it must be an
// EnemyPlayerPVP, before this is called.
EnemyPlayerPVP& Opponent() {
    return *Handle(EnemyHolderBase::instance->Enemies.at(0).As<EnemyPlayerPVP>());
}

void StartFight() {
    Player::Instance->playerSkillSystem->SetSkillSet(PVPData::PlayerSkills);
    UIManagerBase::Instance->GetObject().SetActive(true);
    UIManagerBase::Instance->uiGamePlay->GetObject().SetActive(true);
    UIPVPNameArea::instance->Init();
    GamePlayManager::Instance->OnGameStart.Raise();
    PVPSkillDisplayer::instance->SetVendorRewards(PVPData::PlayerSkills);
    PlayOnce("countdown_go");
}

// With the opponent at x = 6 and the player at x = 2 the camera aims at x = 4, plus its zoom
// offset. Each move gets the next step as its callback, so the fight starts only when the camera
// is back at the player.
void ShowBothFighters() {
    CameraController& camera = *CameraController::Instance;
    camera.isZoomIn = true;
    const Vec3 middle = (Opponent().Position() + Player::Instance->Position()) / 2;
    const auto returnToPlayer = [&camera] { camera.MoveToPlayer(kCameraSeconds, {&camera, StartFight}); };
    camera.MoveTo(middle + camera.zoomIn, kCameraSeconds,
                  {&camera, [returnToPlayer] { CoroutineManager::instance->After(kFaceOffSeconds, returnToPlayer); }});
}

}  // namespace

REGISTER_COMPONENT(PVPLoadingCharacter);
REGISTER_COMPONENT(PVPLoading);

void PVPLoadingCharacter::Describe(Fields& fields) {
    BIND_FIELDS(fields, isPlayer);
}

// The items are gathered first, because dressing reaches only those in Items. The player's model
// begins with random gear too, until FirstFrameStep puts on his own.
void PVPLoadingCharacter::CreationStep() {
    Items = GetComponentsInChildren<Item>();
    TotallyRandomCharacter();
}

void PVPLoadingCharacter::FirstFrameStep() {
    if (!isPlayer) return;
    swordLevel = DataManager::SwordLevel();
    helmetLevel = DataManager::HelmetLevel();
    armorLevel = DataManager::ArmorLevel();
    bootsLevel = DataManager::BootsLevel();
    BlacksmithLevelBase();
}

void PVPLoadingCharacter::TotallyRandomCharacter() {
    DressAtRandom(kBeginnerLevels);
}

void PVPLoadingCharacter::RandomCharacter() {
    DressAtRandom(UpgradeManager::instance->upgradeData->maxEquipmentUpgrade);
}

void PVPLoadingCharacter::DressAtRandom(int levelCount) {
    for (int* level : {&swordLevel, &armorLevel, &helmetLevel, &bootsLevel}) *level = Random.Range(0, levelCount);
    BlacksmithLevelBase();
}

void PVPLoadingCharacter::EndCharacterLoading() {
    const EnemyPlayerOutfit& outfit = *Opponent().enemyPlayerOutfit;
    swordLevel = outfit.swordLevel;
    helmetLevel = outfit.helmetLevel;
    armorLevel = outfit.armorLevel;
    bootsLevel = outfit.bootsLevel;
    BlacksmithLevelBase();
}

void PVPLoadingCharacter::BlacksmithLevelBase() const {
    // In the order of ItemType.
    const std::array levels{armorLevel, helmetLevel, bootsLevel, swordLevel};
    // at() throws for a type beyond these four instead of reading past the array.
    for (const Handle<Item>& item : Items) item->SetLevel(levels.at(size_t(item->type)));
}

void PVPLoading::Describe(Fields& fields) {
    BIND_FIELDS(fields, player, txt_EnemyName, img_EnemyFlag, enemyCharacterBase);
}

void PVPLoading::CreationStep() {
    player.Fill();
    skillSpiners = GetComponentsInChildren<UISkillSpiner>();
}

void PVPLoading::FirstFrameStep() {
    UIManagerBase::Instance->GetObject().SetActive(false);
    CoroutineManager::instance->BeginCoroutine(Open(this));
}

Sequence PVPLoading::Open(Handle<PVPLoading> screen) {
    co_await NextFrame();
    co_await screen->RollOpponent();
    const auto& skills = Opponent().enemyPlayerPvpSkillSystem->unlockedSkills;
    // Reel 0 gets 4 turns, reel 1 gets 5 and so on, so that they stop one after another. Every
    // unlocked skill needs a spinner, or at(i) throws.
    for (int i = 0; i < std::ssize(skills); ++i)
        screen->skillSpiners.at(i)->BeginSpin(kTurnsOfFirstReel + i, skills[i]);
    co_await Seconds(kReadingSeconds);
    screen->GetObject().SetActive(false);
    ShowBothFighters();
}

Sequence PVPLoading::RollOpponent() {
    std::vector<std::string> names;
    int frameDelay = kRollSlowdown;
    int64_t lastFrame = Time::Frame();
    for (float elapsed = 0; elapsed < kRollSeconds; elapsed += Time::Delta()) {
        // The delay starts at 3 and the test is strict, so the draws come 4, 11, 21 and 34 frames
        // after the start, with gaps of 4, 7, 10 and 13.
        if (Time::Frame() > lastFrame + frameDelay) {
            DrawOpponent(names);
            enemyCharacterBase->RandomCharacter();
            PlayOnce("reel_tick");
            lastFrame = Time::Frame();
            frameDelay += kRollSlowdown;
        }
        co_await NextFrame();
    }
    // Leaves the loop's last draw on the screen for another frameDelay frames before the final one
    // replaces it.
    for (int frame = 0; frame < frameDelay; ++frame) co_await NextFrame();

    // This is the draw that counts: its name and flag stay in PVPData. The gear shown so far was
    // random and now gives way to the opponent's own.
    DrawOpponent(names);
    enemyCharacterBase->EndCharacterLoading();
    tween::PunchScale(enemyCharacterBase->GetObject(), Vec3::One() * 0.15f, 0.3f);
    PlayOnce("versus");
}

void PVPLoading::DrawOpponent(std::vector<std::string>& names) const {
    img_EnemyFlag->sprite = PVPData::enemyFlag = UserDataManager::instance->PickRandomFlag().FlagSprite;
    txt_EnemyName->text = PVPData::enemyName = RandomName(names);
}

std::string PVPLoading::RandomName(std::vector<std::string>& nameList) {
    if (Random.Range(0, 10) < kDefaultNamesInTen) return Concat(Localize("Player"), Random.Range(1000, 9999));
    if (nameList.empty()) nameList = UserDataManager::instance->PlayerNameList;
    return TakeRandom(nameList);
}

}  // namespace game
