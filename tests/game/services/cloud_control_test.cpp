/*
 * Fetches the ad settings from a local web server and checks what reaches ADData, for good, broken
 * and missing answers, and then how the services behind it start. ReportChannel puts the server's
 * address into the platform table and starts the request, and WaitFor steps frames in real time
 * until the result shows. The settings belong to a singleton that the fixture resets before each
 * test. The longest frame is noted on the way, since no answer, however large or late, may hold up
 * the game.
 */
#include "game/services/ad_config_data.h"
#include "game/services/pelk_sdk.h"
#include "game/services/server_switch.h"
#include "support/game_test.h"
#include "support/web_server.h"

namespace game {
namespace {

using testing::HasSubstr;

// The channel "desktop" is in both lists, so the gap that is read, 10 or 20, tells which block was
// chosen. Values come as text and as numbers, and the last entry has no value at all.
constexpr char kDocument[] = R"({
    "list1": ["desktop"], "list2": ["other", "desktop"],
    "control1": {"adConfig": [{"name": "interGap", "param": "10"}]},
    "control2": {"adConfig": [{"name": "interGap", "param": 20}, {"name": "interDelay", "param": "2.5"},
                              {"name": "interIsOn", "param": "true"}, {"name": "HasBanner", "param": 1}, {"name": "new"}]}})";

class CloudControl : public GameTest {
protected:
    CloudControl() {
        ADConfigData::Instance() = {};
        Launch();
        SDKTableScene::Instance()->CurSDKTable = &table;
    }

    // The address has to be in the table before GetChannelID, which starts the request.
    void ReportChannel(const WebServer& server) {
        table.PelkSDKUri = server.Address();
        LoadGameLogic::GetChannelID();
    }

    // The server takes real time, up to `seconds` of it. Notes the longest frame, in seconds.
    bool WaitFor(const std::function<bool()>& condition, double seconds = 5) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && Clock::now() < end) {
            // Gives the server time to answer. The clock for the frame starts only after this
            // pause, so the pause does not count as a slow frame.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const Clock::time_point start = Clock::now();
            Step();
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
        }
        // Asks once more, as the condition may have come true in the very last frame.
        return condition();
    }

    // Far below the time that a request may take, and above any frame here, even on a busy machine.
    static constexpr double kStall = 0.25;
    double longestFrame = 0;

    GamingPlatformTable table;
    ADData& settings = ADConfigData::Instance().AdData;
};

TEST_F(CloudControl, TheChannelSelectsItsBlock) {
    const WebServer server(WebServer::Ok(kDocument));
    ReportChannel(server);
    ASSERT_TRUE(WaitFor([&] { return settings.InterGap != 0; }));
    EXPECT_EQ(settings.InterGap, 20);
    EXPECT_EQ(settings.InterDelay, 2.5f);
    // The text "true" does not turn a switch on, while the number 1 does.
    EXPECT_FALSE(settings.InterIsOn);
    EXPECT_TRUE(settings.HasBanner);
    EXPECT_EQ(server.RequestCount(), 1);

    // Reads the document that was kept from the request again, now for a platform that takes the
    // first block.
    settings.ReadCloudControlConfig(ServerSwitch::Instance->ServerConfig, GamingPlatformType::_233);
    EXPECT_EQ(settings.InterGap, 10);
}

TEST_F(CloudControl, OtherPlatformsFetchButKeepNoChannel) {
    ADConfigData::Instance().ChannelName.clear();
    table.gamingPlatformType = GamingPlatformType::Vivo;
    const WebServer server(WebServer::Ok(kDocument));
    ReportChannel(server);
    ASSERT_TRUE(WaitFor([&] { return settings.InterGap == 10; }));
    EXPECT_EQ(ADConfigData::Instance().ChannelName, "");
}

TEST_F(CloudControl, ABadResponseIsOneErrorAndKeepsWhatWasRead) {
    const std::string whole = WebServer::Ok(kDocument);
    // In order: no JSON, nothing, an array instead of an object, nesting 30000 deep, 5 MiB of
    // blanks before a good document, a body cut 20 bytes short, a failing status, and a good entry
    // followed by a bad one.
    const std::string responses[] = {
        WebServer::Ok("<html>"),
        WebServer::Ok(""),
        WebServer::Ok("[]"),
        WebServer::Ok(std::string(30000, '[') + std::string(30000, ']')),
        WebServer::Ok(std::string(5 << 20, ' ') + kDocument),
        whole.substr(0, whole.size() - 20),
        "HTTP/1.1 500 Broken\r\nContent-Length: 2\r\n\r\n{}",
        WebServer::Ok(
            R"({"control1": {"adConfig": [{"name": "interDelay", "param": 4}, {"name": "interGap", "param": "x"}]}})"),
    };
    for (const std::string& response : responses) {
        SCOPED_TRACE(response.substr(0, 80));
        const WebServer server(response);
        ReportChannel(server);
        std::vector<std::string> errors;
        // WaitFor asks the condition again before it returns, and TakeErrors empties the list.
        // Without the first half, that last call would replace the errors found by an empty list.
        WaitFor([&] { return !errors.empty() || !(errors = TakeErrors()).empty(); });
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Cloud control")));
        EXPECT_EQ(settings.InterGap, 0);
    }
    // From the last response: the entry before the bad one has been applied and stays.
    EXPECT_EQ(settings.InterDelay, 4);
    EXPECT_LT(longestFrame, kStall);
}

// The request gives up after its own time, 15 s, and no frame waits for it.
TEST_F(CloudControl, FramesGoOnWhileTheServerIsSilent) {
    const WebServer server("");
    ReportChannel(server);
    ASSERT_TRUE(WaitFor([&] { return server.RequestCount() == 1; }));
    std::vector<std::string> errors;
    // Twice the time that the request allows itself, so a request that never gives up fails here
    // instead of hanging.
    WaitFor([&] { return !errors.empty() || !(errors = TakeErrors()).empty(); }, 30);
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Cloud control")));
    Step(10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_LT(longestFrame, kStall);
}

using Services = GameTest;

TEST_F(Services, GoOnWithEmptySettingsWhenTheTableIsMissing) {
    Spawn(R"({"extends": "Services/Services", "children": [{"name": "SDKTableScene", "remove": true}]})");
    LoadGameLogic::GetChannelID();
    Step(5);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("SDKTableScene预制件"))));
    EXPECT_FALSE(PelkSdk::isInit());
    EXPECT_THAT(Events(), testing::ElementsAre("load"));
}

TEST_F(Services, ThePublishersSdkStartsOnceAndAfterTheCall) {
    std::vector<std::string> answers;
    const auto note = [&](bool success, std::string_view error) { answers.emplace_back(success ? "ok" : error); };
    // An empty id is refused within the call, as is a second start. Only the successful start
    // answers in a later frame, so "returned" comes before "ok".
    PelkSdk::Init("", note);
    PelkSdk::Init("app", note);
    PelkSdk::OnBanner({});
    answers.push_back("returned");
    Step();
    PelkSdk::Init("app", note);
    EXPECT_THAT(answers, testing::ElementsAre("appId cannot be null or empty!", "returned", "ok", "PelkSDK is init"));
    EXPECT_THAT(Events(), testing::IsEmpty());
    EXPECT_EQ(PelkSdk::GetChannel(), "desktop");
}

}  // namespace
}  // namespace game
