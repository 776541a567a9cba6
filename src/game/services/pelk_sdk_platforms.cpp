/*
 * Turns the SDK's interface into what each system can take. Android passes plain strings to static
 * methods of the publisher's class, the mobile variant packs its values into JSON for a virtual
 * `Call`, and the editor variant logs. `MakePelkSdkForThisSystem` picks the class, after which
 * callers see nothing but the interface.
 */
#include "game/services/pelk_sdk_platforms.h"

#include "engine/platform/platform.h"
#include "game/services/host_activity.h"

namespace game {
namespace {

// As an argument, the running activity goes by the name of its class.
constexpr const char* kActivity = HostActivity::kClassName;

// The host's answer comes back as text, which `getChannel` alone passes on.
std::string CallPublisher(std::string_view method, const std::vector<std::string>& arguments) {
    return Platform::GetHost().Call(PelkSdkAndroid::PelkSDKJavaClassName, method, arguments);
}

}  // namespace

void PelkSdkAndroid::Init(const std::string& appId, const std::string& appKey, bool debug) {
    // The arguments are all strings, so the flag goes out as "true" or "false"; the JSON form
    // below writes "1" or "0".
    CallPublisher("init", {kActivity, appId, appKey, debug ? "true" : "false"});
}

void PelkSdkAndroid::Track(const TrackEvent& event) {
    CallPublisher("trackEvent", {event.ToJson()});
}

std::string PelkSdkAndroid::GetChannel() {
    LogInfo("PelkSdkAndroid GetChannel");
    return CallPublisher("getChannel", {kActivity});
}

void PelkSdkAndroid::RealName() {
    CallPublisher("realNameVerify", {kActivity});
}

void PelkSDKMobile::Init(const std::string& appId, const std::string& appKey, bool debug) {
    Json json;
    json.Set("appId", appId);
    json.Set("appKey", appKey);
    json.Set("debug", debug ? "1" : "0");
    Call("init", json.Dump());
}

std::string PelkSdkIOS::GetChannel() {
    LogInfo("IOS not support getChannel");
    return {};
}

void PelkSdkEditor::Init(const std::string& appId, const std::string& appKey, bool debug) {
    LogInfo("PelkEditorGameObject Init Call");
}

void PelkSdkEditor::Track(const TrackEvent& event) {
    LogInfo("PelkEditorGameObject TrackEvent call value = {}", event.ToJson());
}

std::string PelkSdkEditor::GetChannel() {
    LogInfo("Editor not support getChannel");
    return {};
}

std::unique_ptr<PelkSdkInterface> MakePelkSdkForThisSystem() {
    switch (Platform::GetDevice().GetSystem()) {
        case Device::System::Android: return std::make_unique<PelkSdkAndroid>();
        case Device::System::IOS: return std::make_unique<PelkSdkIOS>();
        // Every system but Android and iOS lands here, so the result is never null.
        default: return std::make_unique<PelkSdkEditor>();
    }
}

}  // namespace game
