/*
 * Checks what stands between launch and play: the age read from an identity number, the real-name
 * form, the play time allowed by age, the host's consent answer and the gold cap at loading.
 * RealName fixes the wall clock before launching and then opens the form, and PlayTime builds on
 * it with pairs of age and seconds. Numbers come from NumberBornOn, which supplies a valid check
 * character, so a refusal can be pinned on the date or the name.
 */
#include "engine/ui/widgets.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/startup/identity_number.h"
#include "game/services/host_activity.h"
#include "game/services/server_switch.h"
#include "support/game_test.h"
#include "tools/playtest/condition.h"

namespace game {
namespace {

// Noon of 1 July 2030.
constexpr double kNow = 1909137600;

// A made-up number with a right check character.
std::string NumberBornOn(const std::string& date) {
    const std::string digits = "999999" + date + "001";
    int sum = 0;
    // Doubling at each digit gives the first of the 17 digits the weight 2^17 and the last one 2,
    // all modulo 11. The sum lies in 0 to 10, so 12 - sum stays positive: a sum of 2 gives 10,
    // written X, and a sum of 0 gives 1.
    for (const char digit : digits) sum = (sum + digit - '0') * 2 % 11;
    return digits + "0123456789X"[(12 - sum) % 11];
}

TEST(IdentityNumber, NeedsItsCheckCharacterAndARealDate) {
    // Born on 31 December 1949, so the birthday in 2030 is still to come: 2030 - 1949 - 1 = 80. A
    // small x counts as well.
    EXPECT_EQ(AgeFromIdentityNumber("11010519491231002X", kNow), 80);
    EXPECT_EQ(AgeFromIdentityNumber("11010519491231002x", kNow), 80);
    EXPECT_EQ(AgeFromIdentityNumber(NumberBornOn("20000229"), kNow), 30);
    // The first five fail by length, check character or a character that is no digit. The last
    // four have a right check character and fail by date alone: 29 February in a common year,
    // month 13, day 0 and year 0.
    for (const std::string& number : std::vector<std::string>{
             "", "110105194912310020", "11010519491231002", "11010519491231002X1", "1101051949123100二",
             NumberBornOn("20010229"), NumberBornOn("20001301"), NumberBornOn("20000100"), NumberBornOn("00000101")}) {
        EXPECT_EQ(AgeFromIdentityNumber(number, kNow), std::nullopt) << number;
    }
}

class RealName : public GameTest {
protected:
    RealName() {
        // Ages are worked out from this clock, so it is set before the game starts.
        WallClock::Set(kNow);
        Launch();
        Play("expect hidden RealNameNode");
        // The form stays hidden until the server's switch asks for it.
        ServerSwitch::Instance->SetRealNameVisible(true);
    }

    void Enter(const std::string& name, const std::string& number) {
        Play(fmt::format("wait 0.5 \n tap NameField \n type {} \n tap IDField \n type {} \n tap ConfirmBtn", name,
                         number));
    }
};

TEST_F(RealName, StaysOpenUntilNameAndNumberAreSound) {
    Enter("李", NumberBornOn("19900101"));
    // The first name was too short, with a good number. This one mixes markup, a byte that UTF-8
    // never uses, a placeholder and twenty characters.
    Play("expect shown RealNameNode \n tap NameField \n type <color=#\xff{0}一二三四五六七八九十一二三四五六七八九十");
    Play("tap ConfirmBtn \n expect shown RealNameNode");

    // Both fields are emptied, so that the next attempt fails by its date, 31 February, and not by
    // leftovers.
    SceneRoot().Find("NameField")->GetComponent<InputField>()->SetValue("");
    SceneRoot().Find("IDField")->GetComponent<InputField>()->SetValue("");
    Enter("李四", NumberBornOn("19900231"));
    Play("expect shown RealNameNode \n expect saved RealNameChecked = 0");
}

TEST_F(RealName, TurnsAYoungChildAwayAndStoresNothing) {
    // This child is 8 on the fixed day, one year below the youngest age that PlayTime admits.
    Enter("李四", NumberBornOn("20220101"));
    Play(
        "expect shown ForceQuiteNode \n expect saved RealNameChecked = 0 \n wait 0.5 \n tap ForceQuitBtn \n expect "
        "ended");
}

struct PlayTime : RealName, testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PlayTime, IsLimitedByAge) {
    const auto [age, seconds] = GetParam();
    // Born on 1 June, a month before the fixed day, so the age is the plain difference of years: 9
    // gives 20210601.
    const std::string number = NumberBornOn(fmt::format("{}0601", 2030 - age));
    Enter("李四", number);
    Play("expect hidden RealNameNode \n expect saved RealNameChecked = 1");
    // Neither the number nor the name is kept anywhere.
    for (const std::string& secret : {number, std::string("李四")}) {
        EXPECT_THAT(Logged(), testing::Each(testing::Not(testing::HasSubstr(secret))));
        for (const std::string& key : SavedValues::Keys()) {
            EXPECT_THAT(playtest::SavedValueText(key), testing::Not(testing::HasSubstr(secret))) << key;
        }
    }
    // The limit must follow the player into another scene.
    LoadScene("Empty");
    Time::SetScale(600);
    // At 600 times the speed, 7200 seconds less 30 take 11.95 seconds of stepping. The node must
    // still be hidden then, and the last 30 game seconds take only 0.05 more.
    StepSeconds(float(seconds - 30) / 600);
    Play("expect hidden ForceQuiteNode \n until shown ForceQuiteNode within 0.1");
}

INSTANTIATE_TEST_SUITE_P(Ages, PlayTime,
                         testing::Values(std::pair{9, 7200}, std::pair{12, 14400}, std::pair{16, 28800}));

using Startup = GameTest;

TEST_F(Startup, TheHostsRefusalLeadsBackToTheTerms) {
    Launch("Agreement");
    Play("wait 0.5 \n tap AcceptBtn");
    // The terms are accepted first; then the host answers "0", a refusal, which must undo the
    // saved acceptance.
    Platform::PostNotice({HostActivity::kConsentScreen, "RequestPermissionsResponce", "0"});
    Play(
        "wait 0.5 \n tap Tips2/Yes \n expect hidden Tips2 \n expect shown AgreementPanel \n expect saved agreements = "
        "0");
}

TEST_F(Startup, OnlyGoldFoundAtTheFirstLoadingScreenIsCapped) {
    const auto goldAfterLoading = [](float gold) {
        DataManager::SetCurrency(gold);
        LoadScene("LoadingScene");
        Step(2);
        return DataManager::Currency();
    };
    Launch();
    EXPECT_EQ(goldAfterLoading(800), 800);
    // By now the fix is marked as done, so gold above 1000 is left alone. Clearing the mark below
    // lets the cap work once more, and 5000 becomes 1000.
    EXPECT_EQ(goldAfterLoading(1500), 1500);
    DataManager::SetIsMoneyFixed1_8(false);
    EXPECT_EQ(goldAfterLoading(5000), 1000);
}

}  // namespace
}  // namespace game
