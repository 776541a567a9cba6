/*
 * Runs the map's arena panel: it checks whether the arena is open, saves the player's name, rolls
 * three skills and an arena, and loads the duel. Both ways to roll lead to BeginRolling, which
 * picks the skills before the reels spin and lets the arenas change alongside. The results go into
 * PVPData for the duel. SetButton shows either the spin button or the play group, depending on
 * whether PVPData has skills.
 */
#include "game/meta/arena/ui_meta_pvp.h"

#include "engine/ui/utf8.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/utilities/lists.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/meta/arena/pvp_data.h"
#include "game/meta/arena/ui_meta_pvp_scene_loading.h"
#include "game/meta/arena/ui_skill_spiner.h"
#include "game/services/event_manager.h"
#include "game/services/upl_event_const_table.h"

namespace game {
namespace {

constexpr int kLevelsBetweenVisits = 3;
constexpr int kSkillCount = 3;
constexpr int kTurnsOfFirstReel = 3;
constexpr float kMapRollSeconds = 1;

bool IsBlank(std::string_view text) {
    constexpr std::u32string_view kSpaces =
        U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
        U"\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000";
    // An empty text counts as blank too. The text is decoded first, since spaces such as U+3000
    // take several bytes in UTF-8.
    return DecodeUtf8(text).find_first_not_of(kSpaces) == std::u32string::npos;
}

}  // namespace

REGISTER_COMPONENT(UIMetaPVP);
REGISTER_COMPONENT(PVPMetaManager);

void UIMetaPVP::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_lock, btngroup_play, group_lock, btn_rewardedSpin, btn_spin, btn_play, btn_openPVPPanel,
                pvpLevelList, img_arena, input_playerName, txt_arenaName_, arenaCover_);
}

void UIMetaPVP::CreationStep() {
    skillSpiners = GetComponentsInChildren<UISkillSpiner>();
}

void UIMetaPVP::FirstFrameStep() {
    ApplyLock();
    input_playerName->SetValue(DataManager::PlayerName());
    input_playerName->OnEndEdit.Subscribe(this, &UIMetaPVP::OnNameInputChanged);
    // PVPData outlives the scene, so the last duel's skills would otherwise make SetButton offer
    // the play group without a new roll.
    PVPData::PlayerSkills.clear();
    SetButton();
    btn_spin->OnClick.Subscribe(this, &UIMetaPVP::RollForFree);
    btn_rewardedSpin->OnClick.Subscribe(this, &UIMetaPVP::RollForAd);
    btn_play->OnClick.Subscribe(this, &UIMetaPVP::EnterArena);
}

bool UIMetaPVP::IsOpen() {
    return DataManager::CurrentLevel() >= DataManager::LastPVPLevel() + kLevelsBetweenVisits;
}

void UIMetaPVP::ApplyLock() {
    if (IsOpen()) return;
    group_lock->SetActive(true);
    // After a visit at level 4 IsOpen needs level 7, and the text names level 8.
    txt_lock->text = Localize("arena_unlock_level", DataManager::LastPVPLevel() + kLevelsBetweenVisits + 1);
    btn_openPVPPanel->SetEnabled(false);
    // A tutorial that ends switches every button on again.
    btn_openPVPPanel->interactable = false;
}

void UIMetaPVP::OnNameInputChanged() {
    if (IsBlank(input_playerName->Value()))
        input_playerName->SetValue(Concat(Localize("Player"), DataManager::PlayerCode()));
    DataManager::SetPlayerName(input_playerName->Value());
}

void UIMetaPVP::RollForFree() {
    btn_spin->GetObject().SetActive(false);
    BeginRolling();
}

void UIMetaPVP::RollForAd() {
    btngroup_play->SetActive(false);
    // The skills change only in BeginRolling, so without a new roll SetButton brings the play
    // group back with the old ones.
    const Callback keepRoll(this, &UIMetaPVP::SetButton);
    RewardedManager::WatchRewardAd("ad_pvp_arena_respin", {this, &UIMetaPVP::BeginRolling}, keepRoll, keepRoll);
}

void UIMetaPVP::BeginRolling() {
    CalculateRewards();
    Rolling();
    Start(MapRolling());
    UplEventConstTable::UplEvent(UplEventConstTable::pvp_arena_respin);
}

void UIMetaPVP::CalculateRewards() {
    std::vector<Asset<SkillScriptable>> skills = Shuffle(GamePlayManager::Instance->SkillScriptables);
    // Skills with a level above 0 come first, still in shuffled order. If just two have one, both
    // are picked and the third is drawn from the rest. There must be at least three skills in all,
    // or resize adds empty entries.
    StableSortBy(skills, [](const SkillScriptable* skill) { return skill->Level() <= 0; });
    skills.resize(kSkillCount);
    // Without this second shuffle the skills that have a level would always be on the first reels.
    PVPData::PlayerSkills = Shuffle(std::move(skills));
}

void UIMetaPVP::Rolling() {
    for (int i = 0; i < kSkillCount; ++i) {
        // The reels get 3, 4 and 5 turns, so the last one reports for all.
        const Callback onStop = i == kSkillCount - 1 ? Callback(this, &UIMetaPVP::UpdateUI) : nullptr;
        skillSpiners.at(i)->BeginSpinY(kTurnsOfFirstReel + i, PVPData::PlayerSkills[i], onStop);
    }
}

// Frames have a fixed length, so a roll never ends without a draw.
Sequence UIMetaPVP::MapRolling() {
    std::vector<PVPLevelData> unshown;
    int frameDelay = 1;
    int64_t lastFrame = Time::Frame();
    for (float elapsed = 0; elapsed < kMapRollSeconds; elapsed += Time::Delta()) {
        // The draws come 2, 5, 9 and 14 frames after the start. The last one before the time is up
        // stays in PVPData as the duel's arena.
        if (Time::Frame() > lastFrame + frameDelay) {
            // Arenas are taken from a shuffled copy, so none comes again until all have been
            // shown. The list must hold at least one, as back() needs an entry.
            if (unshown.empty()) unshown = Shuffle(pvpLevelList->PvpLevelData);
            PVPData::levelData = unshown.back();
            unshown.pop_back();
            img_arena->sprite = PVPData::levelData.levelImage;
            txt_arenaName_->text = Localize("arena_name_" + PVPData::levelData.levelName);
            arenaCover_->SetActive(false);
            ++frameDelay;
            lastFrame = Time::Frame();
        }
        co_await NextFrame();
    }
}

void UIMetaPVP::SetButton() {
    btngroup_play->SetActive(!PVPData::PlayerSkills.empty());
    btn_spin->GetObject().SetActive(PVPData::PlayerSkills.empty());
}

void UIMetaPVP::EnterArena() {
    // The visit counts from here, however the duel ends, and IsOpen is false until the player is
    // three levels further.
    DataManager::SetLastPVPLevel(DataManager::CurrentLevel());
    std::string eventName = "start_arena_level";
    EventManager::ControlStringBeforeSendEvent(eventName);
    EventManager::SendEvent(eventName);
    DataManager::SetIsPVPBefore(true);
    btngroup_play->SetActive(false);
    UIMetaPVPSceneLoading::instance->LoadScene();
    UplEventConstTable::UplEvent(UplEventConstTable::get_in_pvp_arena);
}

void PVPMetaManager::CreationStep() {
    ClaimInstance(instance, this);
}

}  // namespace game
