/*
 * Shows rewarded and interstitial ads by hand and checks which callbacks are heard, which events
 * are sent, and whether time and sound come back. The fixture launches the game with manual ads,
 * the callbacks made by Note append to one list, and the tests compare that list and the event log
 * in order. The last two tests check from which level interstitials appear and on which platforms
 * the button for more games is shown.
 */
#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "game/foundation/saves/data_manager.h"
#include "game/services/host_activity.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/ov_manager.h"
#include "game/services/sdk_table_scene.h"
#include "game/services/sdk_wrapper.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the whole text of a revenue event. Events are compared as plain strings, so the order of
// the fields matters as much as their values.
std::string Revenue(const std::string& name) {
    return R"({"eventName":")" + name +
           R"(","callbackParameters":{"id":"0","publisher_revenue":"0","currency":"0","country":"0","ecpm_level":"0",)"
           R"("adsource_id":"0","adsource_price":"0","type":"Oe"},"partnerMutableParameters":{}})";
}

// It is an Entity as well, so that it can be the owner that a Callback asks for.
class Ads : public GameTest, public Entity {
protected:
    // The launch itself sends "load", which is why the expected event lists begin with it.
    Ads() {
        Launch();
        Play("ads manual");
    }

    Callback Note(std::string what) {
        return {this, [this, what] { heard.push_back(what); }};
    }

    // Pauses first, as the ad is expected to set the time scale back to 1 when it ends. The name
    // is a prefix that tells the callbacks of two requests apart.
    void ShowRewarded(const std::string& name = "") {
        SDKWrapper::PauseForAd(true);
        SDKWrapper::ShowRewarded("place", Note(name + "finished"), Note(name + "skipped"), Note(name + "failed"));
    }

    std::vector<std::string> heard;
};

TEST_F(Ads, AWatchedOneRewardsAfterItsCountdown) {
    ShowRewarded();
    // The countdown has to end between 2.9 and 3.2 seconds after the request.
    Play("wait 2.9 \n expect shown RewardedAd");
    EXPECT_THAT(heard, IsEmpty());
    Play("wait 0.3 \n expect hidden RewardedAd");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Events(), ElementsAre("load", "place", Revenue("on_reward")));

    // A stray notice finds no failure action left over.
    Platform::PostNotice({HostActivity::kAdManager, "OnRewardVideoClose", "0"});
    Step();
    EXPECT_THAT(heard, ElementsAre("finished"));
}

TEST_F(Ads, SkippedAndFailedOnesEarnNothing) {
    ShowRewarded();
    Play("wait 1 \n tap SkipAd \n wait 4");
    // A skip raises both callbacks, first skipped and then failed. The exchange empties the list,
    // so the failing ad below is judged alone.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("skipped", "failed"));

    Play("ads fail");
    ShowRewarded();
    // A failure is reported in the next frame and not from within the call.
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("skipped", "failed"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Events(), ElementsAre("load", "place", "place"));
}

TEST_F(Ads, ANewRequestReplacesThePendingOne) {
    // Both requests come before a frame has passed. The callbacks of the first are dropped, and
    // the revenue is counted once.
    ShowRewarded("first ");
    ShowRewarded("second ");
    StepSeconds(8);
    EXPECT_THAT(heard, ElementsAre("second finished"));
    EXPECT_THAT(Events(), testing::Contains(Revenue("on_reward")).Times(1));
}

TEST_F(Ads, ACallbackMayAskForTheNextOne) {
    Play("ads watch");
    const Callback thenInterstitial(this, [this] { SDKWrapper::ShowInterstitial(Note("closed")); });
    // The second request is made while the first one is still finishing, so clearing up after the
    // first must not wipe out the second.
    SDKWrapper::ShowRewarded("place", {this, [this] { ShowRewarded(); }});
    StepSeconds(7);
    SDKWrapper::ShowInterstitial(thenInterstitial);
    StepSeconds(7);
    EXPECT_THAT(heard, ElementsAre("finished", "closed"));
}

TEST_F(Ads, AnInterstitialPausesAndMutesUntilItIsClosed) {
    SDKWrapper::ShowInterstitial(Note("closed"));
    // The ad has to outlive a change of scene.
    LoadScene("Empty");
    StepSeconds(10);
    // Neither value goes below 0, so a sum of 0 means that time and sound are both off.
    EXPECT_EQ(Time::Scale() + Audio::ListenerVolume(), 0);
    Play("tap CloseAd");
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_EQ(Time::Scale() * Audio::ListenerVolume(), 1);
    EXPECT_THAT(Events(), ElementsAre("load", Revenue("on_inter")));
}

TEST_F(Ads, InterstitialsBeginAtTheirLevels) {
    for (const auto [type, first] : {std::pair{InterAdType::level, 2}, {InterAdType::purge, 7}}) {
        DataManager::SetCurrentLevel(first - 1);
        EXPECT_FALSE(KRVAdManager::isPopInterAD(type));
        DataManager::SetCurrentLevel(first);
        EXPECT_TRUE(KRVAdManager::isPopInterAD(type));
    }
}

TEST_F(Ads, TheMoreGamesButtonFollowsThePlatform) {
    using enum GamingPlatformType;
    GamingPlatformTable table;
    SDKTableScene::Instance()->CurSDKTable = &table;
    for (const auto [platform, isAuthored, isShown] :
         {std::tuple{Oppo, false, true}, {Vivo, true, false}, {Oe, true, true}, {mmy, false, false}}) {
        table.gamingPlatformType = platform;
        Object& page = Spawn(R"({"components": {"OVManager": {"MoreExciting": "More", "PrivacyObj": "Privacy"}},
                                 "children": [{"name": "More", "components": {"Button": {}}}, {"name": "Privacy"}]})");
        // Set before the first frame, so the platform has to win over the authored state both
        // ways: Oppo turns the button on and Vivo turns it off.
        page.Find("More")->SetActive(isAuthored);
        Step();
        EXPECT_EQ(page.Find("More")->IsActive(), isShown) << EnumName(platform);
        EXPECT_FALSE(page.Find("Privacy")->IsActive());
    }
}

}  // namespace
}  // namespace game
