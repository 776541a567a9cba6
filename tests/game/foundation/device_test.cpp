/*
 * Checks small services and effects of the device and the interface: vibration, reminder texts,
 * the developer panel, colour curves and the sprout effect. The panel is worked through scripted
 * touches or called directly, and its results are read back from the save. The effects are stepped
 * to set times and then looked at.
 */
#include "engine/animation/animator.h"
#include "engine/ui/widgets.h"
#include "game/foundation/haptic_manager.h"
#include "game/foundation/krv_cheater.h"
#include "game/foundation/notification_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "support/game_test.h"

namespace game {
namespace {

using DeviceServices = GameTest;

TEST_F(DeviceServices, PulsesShareOneRateLimitAndHeedTheSetting) {
    std::vector<HapticType> played;
    Object& manager = Spawn(R"({"components": {"HapticManager": {}}})");
    session.App().GetRecorder().OnHaptic.Subscribe(&manager, [&](HapticType type) { played.push_back(type); });

    DataManager::SetVibration(false);
    // While the setting is off neither call may play, and the second must not use up the interval
    // either, or LightImpact below would be dropped.
    HapticManager::GenerateHaptic(HapticType::Selection);
    HapticManager::GenerateHapticWithInterval(HapticType::Failure);
    DataManager::SetVibration(true);
    // Asked for at about 0, 0.2 and 0.4 seconds. The second comes too soon after the first and is
    // dropped; the third plays, so a dropped pulse does not start the wait again.
    for (const HapticType type : {HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact}) {
        HapticManager::GenerateHapticWithInterval(type);
        StepSeconds(0.2f);
    }
    EXPECT_THAT(played, testing::ElementsAre(HapticType::LightImpact, HapticType::HeavyImpact));
}

TEST_F(DeviceServices, EveryReminderHasItsText) {
    for (int n = 1; n <= NotificationManager::kTextCount; ++n) {
        EXPECT_TRUE(LocalizationManager::HasText(Concat("notification_", n)));
    }
}

using DeveloperPanel = GameTest;

TEST_F(DeveloperPanel, OpensAfterAnUnbrokenHoldAndWritesStraightToTheSave) {
    DataManager::SetCurrentLevel(4);
    DataManager::SetCurrency(250000);
    Launch();
    // Four fingers have to rest for about 10 seconds. Lifting the fourth at 9.9 starts the count
    // again: after another 9.9 the panel is still hidden, and it appears within the next 0.2.
    Play(R"(press 1 1 1
            press 1 1 2
            press 1 1 3
            press 1 1 4
            wait 9.9
            lift 4
            wait 0.1
            press 1 1 4
            wait 9.9
            expect hidden OprateNode
            until shown OprateNode within 0.2
            lift 1
            lift 2
            lift 3
            lift 4
            wait 0.5
            tap btn_jumpLevel
            tap btn_addGold
            tap OprateNode/Close
            expect hidden OprateNode)");
    EXPECT_EQ(DataManager::CurrentLevel(), 5);
    // SetCurrentLevel would have raised this to 5 too; the panel's jump leaves it alone.
    EXPECT_EQ(DataManager::MaxOpenedMap(), 4);
    // The button sets the gold to this amount and does not add to the 250000.
    EXPECT_EQ(DataManager::Currency(), 100000);
}

TEST_F(DeveloperPanel, JumpsOnlyToANumberThatIsALevel) {
    DataManager::SetCurrentLevel(4);
    Launch();
    // Empty, negative, half-typed and too large for an int: all leave level 4 in place. The valid
    // number comes last because it changes the level that the others are compared with.
    for (const auto [text, level] : {std::pair{"", 4}, {"-1", 4}, {"-", 4}, {"99999999999", 4}, {"12", 12}}) {
        KrvCheater::Instance->GetComponentInChildren<InputField>(true)->SetValue(text);
        KrvCheater::Instance->JumpToLevel();
        EXPECT_EQ(SavedValues::GetInt("PlayerLevel"), level) << text;
    }
}

using Decoration = SceneTest;

TEST_F(Decoration, AColourCurveWaitsForItsDelayAndKeepsOtherChannels) {
    const Image& image = *Spawn(R"({"components": {"Image": {"color": "#ff0000"},
        "ColorAnim": {"PlayOnAwake": true, "DelayTime": 1, "DoA": true, "curve": [[0, 0.25], [1, 0.75]]}}})")
                              .GetComponent<Image>();
    // The curve starts only now, at 0.25, and reaches 0.75 one second later.
    StepSeconds(1);
    EXPECT_NEAR(image.color.a, 0.25f, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(image.color.a, 0.75f, 0.01f);
    // Only DoA is set, so the red of the image must stay exactly as it was.
    EXPECT_EQ(image.color.r, 1);
}

TEST_F(Decoration, ASproutGrowsOpensAndWithers) {
    const Object& sprout = *Template<>("Effects/Sprout").Instantiate();
    const Animator& animator = *sprout.GetComponent<Animator>();
    StepSeconds(1);
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_GT(sprout.LocalScale().x, 0.5f);
    StepSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Close");
    // Withered means shrunk to nothing; the object itself is still there to be read.
    EXPECT_EQ(sprout.LocalScale().x, 0);
}

}  // namespace
}  // namespace game
