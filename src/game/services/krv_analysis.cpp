/*
 * Sends design and progression events to the platform's analytics, subject to the saved privacy
 * choice. The LogEvent overloads end in the one with three arguments and the level methods go
 * through LogProgression; both ask MaySend before they send. The component itself only logs the
 * host's channel notice and subscribes to ad impressions, while the static methods work from saved
 * values, settings and platform services.
 */
#include "game/services/krv_analysis.h"

#include <fstream>

#include "engine/platform/platform.h"
#include "engine/storage/saved_values.h"
#include "game/foundation/utilities/singleton.h"
#include "game/services/host_activity.h"
#include "game/services/sdk_table_scene.h"
#include "game/services/upl_event_const_table.h"

namespace game {
namespace {

using Progression = AnalyticsSdk::Progression;

constexpr char kFirstLaunchKey[] = "_onGameEventKey";

// The choice is read anew for each event, so a change takes effect at the next one.
bool MaySend() {
    return SavedValues::GetInt("DisagreePrivacy") != 1;
}

void LogProgression(Progression status, int level) {
    LogInfo("LogLevel{}:{}", EnumName(status), level);
    if (MaySend()) Platform::GetAnalytics().ProgressionEvent(status, std::to_string(level));
}

}  // namespace

REGISTER_COMPONENT(KRVAnalysis);

void KRVAnalysis::CreationStep() {
    if (!ClaimPersistentInstance(Instance, this)) return;
    HostActivity::Listen(*this, HostActivity::kAnalysis, "getChannel",
                         [](const std::string& channel) { LogInfo("channelID:{}", channel); });
}

void KRVAnalysis::FirstFrameStep() {
    // Only the instance that holds the claim subscribes, so a duplicate does not subscribe again.
    if (Instance == this) Platform::GetAnalytics().SubscribeToAdImpressions();
}

void KRVAnalysis::LogEvent(const std::string& eventName) {
    LogInfo("LogEvent:{}", eventName);
    LogEvent(eventName, {}, false);
}

void KRVAnalysis::LogEvent(const std::string& eventName, const std::string& value) {
    // A name "shop" with the value "open" goes out as the single name "shop:open", without custom
    // fields.
    LogEvent(eventName + ":" + value);
}

void KRVAnalysis::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& customFields,
                           bool mergeFields) {
    if (MaySend()) Platform::GetAnalytics().DesignEvent(eventName, customFields, mergeFields);
}

void KRVAnalysis::LogLevelStart(int level) {
    LogProgression(Progression::Start, level);
    // The called LogEvent checks consent as well, but only after writing its log line; this check
    // keeps that line out too.
    if (MaySend()) LogEvent(fmt::format("GameEvent_On_Level_{}", level));
}

void KRVAnalysis::LogLevelComplete(int level) {
    LogProgression(Progression::Complete, level);
}

void KRVAnalysis::LogLevelFail(int level) {
    LogProgression(Progression::Fail, level);
}

void KRVAnalysis::InitQuillstat() {
    Platform::GetAnalytics().Initialize();
}

void KRVAnalysis::OnGameLog() {
    // The presence of the key decides, not its value.
    if (SavedValues::Has(kFirstLaunchKey)) return;
    LogEvent(UplEventConstTable::onGameload);
    SavedValues::SetInt(kFirstLaunchKey, 1);
}

void KRVAnalysis::OnAttibutionCallback(std::string_view result, int status) {
    const std::string folder = Platform::GetDevice().DataFolder();
    if (folder.empty()) return;
    std::ofstream file(folder + "/track_result.txt");
    // Opening the file has dropped the previous answer. The flush makes a write error show in the
    // stream before it is tested below.
    file << "result:" << result << ",status:" << status << std::flush;
    if (!file) LogWarning("Could not write track_result.txt");
}

const std::string& KRVAnalysis::TrakelAppkey() {
    return SDKTableScene::Settings().TrakelAppKey;
}

const std::string& KRVAnalysis::TrakelAppChannel() {
    return SDKTableScene::Settings().TrakelAppChannel;
}

}  // namespace game
