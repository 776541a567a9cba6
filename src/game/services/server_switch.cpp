/*
 * Links the host, the publisher's SDK and the ad settings at start-up. The host's `getChannel`
 * notice goes to `LoadGameLogic`, which may keep the channel's name and then has `ServerSwitch`
 * fetch the cloud-control document. The fetch polls once a frame, stores what parsed and applies
 * it to the ad settings. `InitPelkSdk` is a separate path that takes its ids from the channel's
 * settings.
 */
#include "game/services/server_switch.h"

#include "engine/net/http.h"
#include "game/foundation/utilities/singleton.h"
#include "game/services/ad_config_data.h"
#include "game/services/host_activity.h"
#include "game/services/krv_analysis.h"
#include "game/services/pelk_sdk.h"

namespace game {
namespace {

// A real document is under a kilobyte; this much still parses well within a frame.
constexpr HttpLimits kDocumentLimits{.bytes = 64 * 1024, .seconds = 15};

}  // namespace

REGISTER_COMPONENT(ServerSwitch);

void LoadGameLogic::GetPrivacy() {
    HostActivity::Call("OnPrivacyAgreed");
}

void LoadGameLogic::JavaCallVanta_Privacy(Callback onGame) {
    onGame_ = std::move(onGame);
    LoadGame();
}

void LoadGameLogic::LoadGame() const {
    // The logged word tells whether `onGame_` is empty, so a callback that is set logs "False".
    LogInfo("逻辑加载游戏OnGame：{}", onGame_ ? "False" : "True");
    onGame_();
}

void LoadGameLogic::GetChannelID() {
    HostActivity::Call("getChannelID");
}

void LoadGameLogic::JavaCallVanta_ChannelID(const std::string& channelID) {
    // Other platforms keep the `ChannelName` they have; the fetch follows in both cases.
    if (SDKTableScene::gamingPlatformType() == GamingPlatformType::Oe) UplChannelID(channelID);
    LoadConfig();
}

void LoadGameLogic::UplChannelID(const std::string& channelID) {
    LogInfo("Vanta channelID:{}", channelID);
    ADConfigData::Instance().ChannelName = channelID;
}

void LoadGameLogic::LoadConfig() {
    LogInfo("逻辑读取数据");
    ServerSwitch::Instance->LoadAdConfig();
}

void LoadGameLogic::InitPelksdk() {
    LogInfo("逻辑初始化pelksdk");
    ServerSwitch::InitPelkSdk();
}

void LoadGameLogic::InitQS() {
    KRVAnalysis::InitQuillstat();
}

void ServerSwitch::CreationStep() {
    // An instance that fails to claim the place stops here, so it never listens to the host.
    if (!ClaimPersistentInstance(Instance, this)) return;
    HostActivity::Listen(*this, HostActivity::kServerSwitch, "getChannel", getChannel);
}

const std::string& ServerSwitch::url() {
    return SDKTableScene::Settings().PelkSDKUri;
}

void ServerSwitch::InitPelkSdk() {
    LogInfo("vanta pelksdk初始化开始");
    const GamingPlatformTable& settings = SDKTableScene::Settings();
    PelkSdk::Init(settings.AppId_DataUpl, settings.AppKey_DataUpl, false, [](bool isStarted, std::string_view error) {
        // A refused start, such as a second one or one with an empty app id, ends here without a
        // real-name check.
        if (!isStarted) return;
        LogInfo("onClick GetChannel");
        if (PelkSdk::GetChannel().empty()) LogInfo("{}", error);
        PelkSdk::RealName();
        LogInfo("vanta pelksdk初始化完成");
    });
}

void ServerSwitch::getChannel(const std::string& channel) {
    LoadGameLogic::JavaCallVanta_ChannelID(channel);
    LogInfo("channelID:{}", channel);
}

void ServerSwitch::LoadAdConfig() {
    if (!url().empty()) Start(FetchAdConfig());
}

Sequence ServerSwitch::FetchAdConfig() {
    HttpRequest request(url(), kDocumentLimits);
    while (!request.Poll()) co_await NextFrame();

    std::string problem = request.Error();
    // `problem` holds the first failure: each later step, parsing and then reading, runs only if
    // the one before left it empty.
    if (problem.empty()) {
        if (std::optional<Json> document = Json::Parse(request.Body(), &problem)) {
            // Stored before it is applied, so a document that parses but is then refused still
            // replaces the last one.
            ServerConfig = std::move(*document);
            ADData& settings = ADConfigData::Instance().AdData;
            problem = settings.ReadCloudControlConfig(ServerConfig, SDKTableScene::gamingPlatformType()).value_or("");
        }
    }
    if (!problem.empty()) LogError("Cloud control: {}", problem);
}

}  // namespace game
