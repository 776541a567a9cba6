/*
 * Plays levels through their interface and checks what the player sees: pausing, banking of souls
 * and gold, health bars, damage numbers, reviving, defeat, offers and hints. Play runs short
 * scripts of taps, waits and expectations, while the code between them reads and drives the
 * managers directly through their static instances. Tests enter a level first and then move
 * characters or frames by hand, so the order of steps and waits is part of what is tested.
 * Positions on the screen grow upwards, so the lower edge of a box is its min.y.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_manager.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/touch_manager.h"
#include "game/interface/close_ui.h"
#include "game/interface/hint_manager.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_free_unlock_button.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/hud/ui_level_progress.h"
#include "game/interface/hud/ui_soul_bar.h"
#include "game/interface/overlays/damage_number.h"
#include "game/interface/overlays/ui_characters.h"
#include "game/interface/overlays/ui_health.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_game_start.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_revive.h"
#include "game/interface/ui_warning.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/levels/mansion.h"
#include "game/world/world_test.h"

namespace game {
namespace {

// Also an Entity, so that a test can pass itself as the owner of its event subscriptions and
// callbacks.
class LevelScreens : public WorldTest, public Entity {
protected:
    static UIGamePlay& Hud() { return *UIManagerBase::Instance->uiGamePlay; }
    static UICurrencyManager& Banker() { return *UICurrencyManager::instance; }
    // The cast serves as the predicate: a bar counts when it can be seen as a UIHealthPlayer.
    static size_t PlayerBars() {
        return std::ranges::count_if(UICharacters::instance->healths, &Handle<UIHealth>::As<UIHealthPlayer>);
    }
    // Depends on the balance table in force, so it is asked for after the level has been entered.
    static float Capacity() { return Balance().GetSoulCapacity(0); }

    // Null until a boss has a bar, so tests wait for it with StepUntil before using it.
    static UIEnemyHealth* BossBar() {
        const auto& bars = UICharacters::instance->healths;
        const auto found = std::ranges::find_if(bars, [](const UIHealth* bar) { return bar->character->IsBoss(); });
        return found == bars.end() ? nullptr : found->As<UIEnemyHealth>();
    }

    // The Hud goes at once and the page follows after a delay. The last wait gives the page a
    // moment before a test taps its buttons.
    void DieAndAwaitThePage() {
        KillPlayer();
        Play("expect hidden Hud \n until shown RevivePage within 1.1 \n wait 0.3");
    }
};

TEST_F(LevelScreens, TheLevelStartsByItselfAndOnlyOnce) {
    Launch("GameScene");
    int starts = 0;
    // Subscribed before the first step after the launch, so that the level's own start is counted.
    GamePlayManager::Instance->OnGameStart.Subscribe(this, [&] { ++starts; });
    Step(2);
    // The level is already running by now, so this tap must not start it a second time.
    UIGameStart::OnStartButtonTap();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Time::Scale(), 1);
    Play("expect shown Hud \n expect hidden StartPage");
}

TEST_F(LevelScreens, SettingsPauseTheGameAndTheirButtonNeverKeepsTheJoystick) {
    EnterLevel(1);
    // Each switch shows its state in its icon as well.
    const auto icon = [](std::string_view row) -> std::string {
        const std::vector<Object*> shown = playtest::FindShown(std::string(row) + "/Icon");
        // An empty name stands for no icon or for several at once. It would also differ from the
        // name noted before, which is why the checks further down rule it out separately.
        return shown.size() == 1 ? std::string(shown[0]->GetComponent<Image>()->sprite.Name()) : "";
    };
    Play("tap SettingsButton \n wait 0.3");
    const std::string soundOn = icon("Sound"), vibrationOn = icon("Vibration");
    Play("tap Sound/On \n tap Vibration/On \n expect saved Sound = 0 \n expect saved Vibration = 0");
    EXPECT_NE(icon("Sound"), soundOn);
    EXPECT_NE(icon("Vibration"), vibrationOn);
    EXPECT_NE(icon("Sound"), "");
    EXPECT_NE(icon("Vibration"), "");
    // The game stands still while the page is open, yet the waits in the script still run out. The
    // scale may return to 1 only once the settings themselves are closed.
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap PrivacyButton \n wait 0.3 \n tap Privacy/Close \n tap Settings/Close");
    EXPECT_EQ(Time::Scale(), 1);

    // A finger held on the button switches the joystick's tracking off. The player then dies with
    // the finger still down and no lift is ever sent, so the tracking must come back by itself.
    Input::Press(0, ScreenCentre(*SceneRoot().Find("SettingsButton")));
    Step();
    EXPECT_FALSE(TouchManager::Instance->isActive);
    KillPlayer();
    EXPECT_TRUE(TouchManager::Instance->isActive);
}

TEST_F(LevelScreens, TheTeleportFadeCoversTheButtonsAndCallsBackOnTime) {
    EnterLevel(1);
    const float start = Time::Now();
    float closed = 0, opened = 0;
    UIManagerBase::Instance->BeginTeleport({this, [&] { closed = Time::Now() - start; }},
                                           {this, [&] { opened = Time::Now() - start; }});
    // The first tap falls under the fade and must do nothing. After 1.2 seconds the fade, which
    // ends at about 1.1, is over and the same tap opens the settings.
    Play("tap SettingsButton \n expect hidden Settings \n wait 1.2 \n tap SettingsButton \n expect shown Settings");
    EXPECT_NEAR(closed, 0.5, 0.04);
    EXPECT_NEAR(opened, 1.1, 0.04);
}

TEST_F(LevelScreens, SoulsFlyToTheBagAndFillItOnlyToItsCapacity) {
    EnterLevel(1);
    // Sends 30 more souls than the bag can hold; the saved amount must stop exactly at the
    // capacity, with the warning open.
    Hud().GhostToPlace(Capacity() + 30, Player::Instance->Position());
    // With the scale at 0, the flight and the banking have to go on while game time stands still.
    Time::SetScale(0);
    Step(19 + UICurrencyManager::kFramesPerBanking);
    EXPECT_EQ(DataManager::Soul(), Capacity());
    EXPECT_TRUE(Hud().soulBar->isFullWarningOpen);

    RewardedManager::instance->UnlimitedSoul(10);
    // While the unlimited bag lasts, these 5 go in on top of a full bag, and the warning closes.
    Banker().SoulValuePool = 5;
    Step(UICurrencyManager::kFramesPerBanking);
    EXPECT_EQ(DataManager::Soul(), Capacity() + 5);
    EXPECT_FALSE(Hud().soulBar->isFullWarningOpen);
}

TEST_F(LevelScreens, TheEndOfTheSceneBanksEverythingAndStartsNoLesson) {
    TutorialManager::SetSoulBagFull(false);
    EnterLevel(1);
    const float capacity = Capacity(), gold = DataManager::Currency();
    // Switched off, the manager no longer banks during play, so the pools stay full until the
    // scene ends. The check after the steps confirms that the gold has not moved.
    Banker().GetObject().SetActive(false);
    Banker().CurrencyValuePool = 7;
    Banker().CurrencyLevelEndPool = 20;
    Banker().SoulValuePool = capacity + 1;
    Step(UICurrencyManager::kFramesPerBanking);
    EXPECT_EQ(DataManager::Currency(), gold);

    LoadScene("MetaScene");
    Step();
    // Both gold pools are paid out: 7 + 20 = 27.
    EXPECT_EQ(DataManager::Currency(), gold + 27);
    // One soul more than the bag holds is still kept at the end of the scene. Although the bag is
    // now full, the lesson about it must not start and the game must not stay paused.
    EXPECT_EQ(DataManager::Soul(), capacity + 1);
    EXPECT_FALSE(TutorialManager::SoulBagFull());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelScreens, BarsGiveWayToTheRingAndGoWithTheirCharacter) {
    EnterLevel(1);
    UICharacters& layer = *UICharacters::instance;
    ASSERT_EQ(PlayerBars(), 1u);
    layer.Interaction(50, true, Player::Instance);
    // The bar is gone at once when the ring appears, but it needs a step to return.
    EXPECT_EQ(PlayerBars(), 0u);
    layer.Interaction(0, false, Player::Instance);
    Step();
    EXPECT_EQ(PlayerBars(), 1u);

    layer.SetDamage(1500, Player::Instance, true);
    EXPECT_EQ(layer.GetComponentInChildren<DamageNumber>()->GetComponent<Text>()->text, "1.5K");
    KillPlayer();
    // Long enough for both the bar and the number to be gone after the death.
    StepSeconds(0.6f);
    EXPECT_EQ(PlayerBars(), 0u);
    EXPECT_EQ(layer.GetComponentInChildren<DamageNumber>(), nullptr);
}

TEST_F(LevelScreens, ABossBarKeepsBelowTheTopOfTheHudWhileHeIsInSight) {
    EnterLevel(1);
    const Vec3 start = Player::Instance->Position(), room = Room("BossRoom").Position();
    PutPlayerAt(room);
    ASSERT_TRUE(StepUntil([&] { return BossBar() != nullptr; }, 5));
    const Handle<CharacterBase> boss = BossBar()->character;
    // Keeps the boss from walking away from the spots where the test puts him.
    boss->GetComponent<NavAgent>()->SetEnabled(false);
    const Object& banner = *Hud().panel_bossPanel;
    const auto barTop = [&] { return ScreenBox(BossBar()->GetObject()).max.y; };
    const auto hisTop = [&] { return ScreenPosition(*boss->posUI).y; };

    // Far up the screen, under the banner, then under the soul bar when the banner has gone, and back beside the hero.
    boss->GetComponent<NavAgent>()->Warp(room + Vec3::Forward() * 14);
    StepSeconds(0.5f);
    ASSERT_TRUE(banner.IsShown());
    // Confirms that his head is really above the banner's lower edge; otherwise the bar would have
    // no reason to stop there. The half unit in the next check allows for rounding.
    ASSERT_GT(hisTop(), ScreenBox(banner).min.y);
    EXPECT_LE(barTop(), ScreenBox(banner).min.y + 0.5f);
    Hud().SetBossName(false, nullptr);
    // He is now 14 + 12 = 26 units ahead of the hero, so he appears even farther up.
    PutPlayerAt(room - Vec3::Forward() * 12);
    StepSeconds(0.5f);
    const float soulBar = ScreenBox(Hud().soulBar->GetObject()).min.y;
    ASSERT_GT(hisTop(), soulBar);
    // With the banner gone the bar may use its space, and the soul bar is the next limit.
    EXPECT_GT(barTop(), ScreenBox(banner).min.y + 10);
    EXPECT_LE(barTop(), soulBar + 0.5f);
    boss->GetComponent<NavAgent>()->Warp(Player::Instance->Position() + Vec3::Forward() * 2);
    StepSeconds(0.5f);
    // Close to the hero nothing is in the way, so the bar sits at his own anchor again.
    EXPECT_NEAR(ScreenPosition(BossBar()->GetObject()).y, hisTop(), 2);

    // Out of sight, his bar goes with him, even past the banner.
    PutPlayerAt(start);
    Hud().SetBossName(true, boss.As<EnemyBase>());
    StepSeconds(0.5f);
    // His place must be beyond the upper edge of the screen; the bar has to follow him there and
    // not stop at the banner, which is showing again.
    ASSERT_GT(ScreenPosition(boss->GetObject()).y, Screen::Height());
    EXPECT_NEAR(ScreenPosition(BossBar()->GetObject()).y, hisTop(), 2);
}

TEST_F(LevelScreens, AHelpersBarStandsAboveTheHerosWhereTheyWouldMeet) {
    EnterLevel(1);
    HelperManager::instance->InstantiateHelper(Template<HelperBase>("Helpers/Melee"), Player::Instance->Position(), {});
    HelperManager::ResetHelper();
    // Gives null while a character has no bar, which the wait below relies on.
    const auto barOf = [](const CharacterBase* who) -> const Object* {
        const UIHealth* bar = UICharacters::instance->BarOf(who);
        return bar ? &bar->GetObject() : nullptr;
    };
    // The helper and the bar may take some frames to appear, so both are waited for before being
    // used.
    ASSERT_TRUE(
        StepUntil([&] { return Player::Instance->helperBase && barOf(Player::Instance->helperBase.Get()); }, 5));
    const Handle<HelperBase> helper = Player::Instance->helperBase;
    const Object& heros = *barOf(Player::Instance.Get());

    // On the hero's spot, and then a few steps aside.
    helper->GetComponent<NavAgent>()->Warp(Player::Instance->Position());
    Step(2);
    // On one spot the two bars would cover each other, so the helper's has to move up clear of the
    // hero's.
    EXPECT_FALSE(ScreenBox(*barOf(helper.Get())).Overlaps(ScreenBox(heros)));
    EXPECT_GT(ScreenPosition(*barOf(helper.Get())).y, ScreenPosition(heros).y);
    helper->GetComponent<NavAgent>()->Warp(Player::Instance->Position() + Vec3::Right() * 4);
    Step(5);
    // Four units aside there is nothing to avoid, and the bar returns to the helper's own anchor.
    EXPECT_NEAR(ScreenPosition(*barOf(helper.Get())).y, ScreenPosition(*helper->posUI).y, 2);
}

TEST_F(LevelScreens, AFreeReviveComesFirstAndThenAnAd) {
    // Set before the level starts, so that the first death finds one free revive.
    RewardedManager::SetFreeRevive(1);
    EnterLevel(1);
    const Vec3 place = Player::Instance->Position();
    DieAndAwaitThePage();
    // While a free revive is left, it is the sole choice. The hero must still be immune four
    // seconds later.
    Play("expect hidden ReviveForAd \n expect hidden GiveUp \n tap ReviveFree \n expect shown Hud \n wait 4");
    EXPECT_EQ(RewardedManager::FreeRevive(), 0);
    EXPECT_TRUE(Player::Instance->playerHealthSystem->isImmune);
    EXPECT_LT(Distance(Player::Instance->Position(), place), 1);

    DieAndAwaitThePage();
    // The free one is used up, so the ad is offered now. The 12 seconds outlast the 9 after which
    // an unanswered page ends the level, which shows that the countdown stopped with the revive.
    Play(
        "tap ReviveForAd \n until shown Hud within 4 \n expect event ad_level_revive \n wait 12 \n expect scene "
        "GameScene");
    EXPECT_TRUE(Player::Instance->IsAlive());
    EXPECT_EQ(PlayerBars(), 1u);
}

TEST_F(LevelScreens, NumbersOnABossLeaveTheNameOnHisBarClear) {
    EnterLevel(1);
    PutPlayerAt(Room("BossRoom").Position());
    ASSERT_TRUE(StepUntil([&] { return BossBar() != nullptr; }, 5));
    const Handle<CharacterBase> boss = BossBar()->character;
    // Held still, so that his bar and the numbers can be compared in one place.
    boss->GetComponent<NavAgent>()->SetEnabled(false);
    StepSeconds(0.5f);
    UICharacters& layer = *UICharacters::instance;
    for (int hit = 0; hit < 12; ++hit) layer.SetDamage(100 + hit, boss, false);
    // Fully popped, and not yet risen.
    StepSeconds(0.2f);
    const Box name = ScreenBox(BossBar()->txt_name->GetObject());
    int shown = 0;
    for (const Handle<Object>& child : layer.GetObject().Children()) {
        // The layer also holds bars, and numbers that are not in use.
        if (!child->IsActive() || !child->GetComponent<DamageNumber>()) continue;
        ++shown;
        EXPECT_FALSE(ScreenBox(*child).Overlaps(name)) << child->GetComponent<Text>()->text;
    }
    // Without this count the loop above would pass with no number shown at all.
    EXPECT_GE(shown, 12);
}

TEST_F(LevelScreens, NearerDamageNumbersAreDrawnOverFartherOnes) {
    EnterLevel(1);
    UICharacters& layer = *UICharacters::instance;
    Object& hero = Player::Instance->GetObject();
    // The camera's own forward direction, so a positive depth is farther away and a negative one
    // nearer.
    const Vec3 start = hero.Position(), away = Camera::Main()->GetObject().Forward();
    // Shown in this order, each a few units nearer or farther from the camera than the last.
    for (const auto& [damage, depth] : {std::pair{1, 0.f}, {2, -5.f}, {3, 5.f}, {4, 2.f}}) {
        hero.SetPosition(start + away * depth);
        layer.SetDamage(damage, Player::Instance, true);
    }
    std::string drawn;
    for (const Handle<Object>& child : layer.GetObject().Children())
        if (child->IsActive() && child->GetComponent<DamageNumber>()) drawn += child->GetComponent<Text>()->text;
    // Later children are drawn over earlier ones, so the farthest comes first: depths 5, 2, 0 and
    // -5 belong to the hits 3, 4, 1 and 2.
    EXPECT_EQ(drawn, "3412");
}

// Hits that land on one character in quick succession burst out around it, each clear of the one before, instead of
// rising in a column.
TEST_F(LevelScreens, DamageNumbersOnOneCharacterScatterAroundIt) {
    EnterLevel(1);
    UICharacters& layer = *UICharacters::instance;
    for (int hit = 0; hit < 6; ++hit) {
        // The damage doubles as the key: the numbers read 0 to 5 and are looked up by their text
        // below.
        layer.SetDamage(hit, Player::Instance, true);
        Step(2);
    }
    std::map<std::string, float> across;
    for (const Handle<Object>& child : layer.GetObject().Children()) {
        if (child->IsActive() && child->GetComponent<DamageNumber>())
            across[child->GetComponent<Text>()->text] = ScreenCentre(*child).x / Screen::UnitScale();
    }
    // All six must still be showing. A missing one would otherwise be added to the map as 0 by the
    // lookups below and be compared as a real position.
    ASSERT_EQ(across.size(), 6u);
    for (int hit = 1; hit < 6; ++hit) {
        // Neighbours in time must lie more than 50 apart, while none strays 120 or more from the
        // first. The positions were divided by the screen's unit scale, so these limits do not
        // depend on its size.
        const float step = std::abs(across[std::to_string(hit)] - across[std::to_string(hit - 1)]);
        EXPECT_GT(step, 50) << hit;
        EXPECT_LT(std::abs(across[std::to_string(hit)] - across["0"]), 120) << hit;
    }
}

// One way to lose: the name that ends the test's name, and the script to run once the revive page
// is up.
struct Defeat {
    const char* name;
    const char* lines;
};

class LosingALevel : public LevelScreens, public testing::WithParamInterface<Defeat> {};

TEST_P(LosingALevel, EndsItOnceWithoutAdvancing) {
    EnterLevel(1);
    // A bonus bought for this level, which has to be back at 1 once the level is over.
    RewardedManager::vendorAttackMultiplier = 2;
    int ends = 0;
    GamePlayManager::Instance->OnLevelEnd.Subscribe(this, [&] { ++ends; });
    DieAndAwaitThePage();
    Play(GetParam().lines);
    // The play is counted, but the saved level stays at 1. Every way of losing has to pass this
    // and end the level a single time.
    Play("until scene MetaScene within 2 \n expect saved PlayerPlayCount = 1 \n expect saved PlayerLevel = 1");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(RewardedManager::vendorAttackMultiplier, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, LosingALevel,
                         testing::Values(Defeat{"GivingUp", "wait 1.2 \n tap GiveUp"}, Defeat{"Waiting", "wait 9"},
                                         Defeat{"SkippedAd", "ads skip \n tap ReviveForAd"},
                                         Defeat{"FailedAd", "ads fail \n tap ReviveForAd"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(LevelScreens, TheBlacksmithTipNamesWhatLagsBehind) {
    for (const ItemType worn : {ItemType::armor, ItemType::helmet, ItemType::boots}) DataManager::SetItemLevel(worn, 3);
    DataManager::SetSwordLevel(2);
    EXPECT_EQ(HintManager::BlacksmithHint(), "revive_hint_weapon");
    // With the sword at 3 everything is level, and a tie goes to the armor.
    DataManager::SetSwordLevel(3);
    EXPECT_EQ(HintManager::BlacksmithHint(), "revive_hint_armor");
    // A damaged save's levels, as large as a saved value may be.
    for (const ItemType item : {ItemType::armor, ItemType::helmet, ItemType::boots, ItemType::sword}) {
        DataManager::SetItemLevel(item, std::numeric_limits<int>::max());
    }
    // Three such levels added up as int would overflow, yet the answer must be the same as for any
    // other tie.
    EXPECT_EQ(HintManager::BlacksmithHint(), "revive_hint_armor");
}

TEST_F(LevelScreens, TheFreeUnlockKeepsItsFirstOfferAndAFailedAdShowsTheNotice) {
    EnterLevel(1);
    int unlocked = 0;
    Hud().freeUnlockButton->SetFreeUnlock(true, "Soul_Gate", {this, [&] { unlocked += 1; }});
    // Comes while the first offer is open and must change nothing. The two callbacks add 1 and 10,
    // so the total shows which of them ran.
    Hud().freeUnlockButton->SetFreeUnlock(true, "other", {this, [&] { unlocked += 10; }});
    // The event's name uses the offer's name in small letters: Soul_Gate is reported as
    // ad_soul_gate.
    Play("wait 0.6 \n tap FreeUnlock \n wait 4 \n expect event ad_soul_gate \n expect hidden FreeUnlock");
    EXPECT_EQ(unlocked, 1);

    Hud().freeUnlockButton->SetFreeUnlock(true, "soul_gate", {this, [&] { unlocked += 1; }});
    Play("ads fail \n wait 0.6 \n tap FreeUnlock \n wait 2 \n expect shown Notice/Line \n expect shown Notice/Icon");
    EXPECT_EQ(SceneRoot().Find("Notice/Icon")->GetComponent<Image>()->sprite.Name(), "icons/notice_ad_failed");
    Play("wait 1 \n expect hidden Notice/Line \n expect hidden Notice/Icon");
    // Still 1, so the failed ad unlocked nothing.
    EXPECT_EQ(unlocked, 1);
}

TEST_F(LevelScreens, DangerFlashesOncePerChange) {
    EnterLevel(1);
    UIWarning::instance->SetWarning(WarningType::danger);
    Play("expect shown Danger \n wait 0.5");
    // The same warning again is no change, so it does not flash a second time.
    UIWarning::instance->SetWarning(WarningType::danger);
    Play("expect hidden Danger");
}

TEST_F(LevelScreens, TheHidingButtonTakesTheInterfaceAwayAndBringsItBack) {
    EnterLevel(1);
    // The argument lets the search find objects that are not active. The button is hidden in play,
    // so the test calls its function in place of tapping it.
    CloseUI& button = *FindInScene<CloseUI>(true);
    EXPECT_FALSE(button.GetObject().IsShown());
    button.CloseUIFunction();
    Play("expect hidden Hud");
    button.CloseUIFunction();
    Play("expect shown Hud");
}

TEST_F(LevelScreens, TheProgressIndicatorsFollowTheRooms) {
    EnterLevel(1);
    UILevelProgress& strip = *FindInScene<UILevelProgress>(true);
    UILevelClearProgress& bar = *FindInScene<UILevelClearProgress>(true);
    Play("expect hidden RoomStrip \n expect hidden KillBar");
    // Both indicators are hidden during normal play, so the test switches them on and sets the
    // current room by hand.
    strip.GetObject().SetActive(true);
    bar.GetObject().SetActive(true);
    bar.isActive = true;
    bar.SetCurrentMansionRoom();

    // Kept before the room is cleared, because the bar moves on to another room afterwards.
    MansionRoom& first = *bar.currentMansionRoom;
    strip.fightAreaIndicatorPrefab.Instantiate(&strip.GetObject())->SetMansionRoom(first);
    // The same room also serves as the last one before the boss, so clearing it must mark the
    // fight as done and light up the boss icon together.
    strip.bossAreaIndicatorPrefab.Instantiate(&strip.GetObject())->SetLastRoom(first);
    ClearRoom(first);
    Step();
    Play("expect shown FightAreaIcon/Checked \n expect shown DoneLine \n expect shown BossAreaIcon/Active");
    EXPECT_NE(bar.currentMansionRoom, &first);
    // One cleared room moves the bar, but cannot fill it.
    EXPECT_THAT(bar.indicator->fillAmount, testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

}  // namespace
}  // namespace game
