/*
 * Answers the game's calls to its phone host, picked by class and then by method name, and sends
 * results back as posted notices. Ad requests gather in adRequests_ while at most one card is up.
 * When that card ends, AnswerAdRequests empties the list with one notice for each request.
 * Playtests steer the outcome through adEnding.
 */
#include "desktop/desktop_host.h"

#include "desktop/ad_card.h"
#include "game/services/host_activity.h"
#include "game/services/pelk_sdk_platforms.h"

namespace desktop {
namespace {

using namespace engine;
namespace Activity = game::HostActivity;

constexpr float kSkipSeconds = 0.25f;

}  // namespace

std::string DesktopHost::Call(std::string_view className, std::string_view method,
                              std::span<const std::string> arguments) {
    if (className == Activity::kClassName) return CallActivity(method);
    if (className == game::PelkSdkAndroid::PelkSDKJavaClassName) return CallPublisher(method, arguments);
    // Unknown classes and methods are logged and answered with an empty string, so the game
    // carries on.
    LogError("The host has no class \"{}\"", className);
    return {};
}

void DesktopHost::ReportChannel() {
    Platform::PostNotice({Activity::kServerSwitch, "getChannel", kChannel});
    Platform::PostNotice({Activity::kAnalysis, "getChannel", kChannel});
}

std::string DesktopHost::CallActivity(std::string_view method) {
    // There is no ad network to start or to load from, and no other games to show.
    constexpr std::string_view kNothingToDo[] = {"InitADSDK", "LoadInterstitial", "LoadRewardVideo", "MareGame"};

    if (method == "ShowRewardVideo") {
        ShowAd(AdKind::Rewarded);
    } else if (method == "ShowInterstitial") {
        ShowAd(AdKind::Interstitial);
    } else if (method == "LoadBanner" || method == "HideBanner") {
        ShowBanner(method == "LoadBanner");
    } else if (method == "HasInterstitial" || method == "HasRewardVideo") {
        // Under Fail the game hears that no ad is ready. If it asks for one all the same, ShowAd
        // still answers, as unwatched.
        return adEnding == AdEnding::Fail ? "false" : "true";
    } else if (method == "OnPrivacyAgreed") {
        // This host needs no permission of its own.
        Platform::PostNotice({Activity::kConsentScreen, "RequestPermissionsResponce", "1"});
    } else if (method == "Jave_Nodebug") {
        Platform::PostNotice({Activity::kAdManager, "Jave_Nodebug", "0"});
    } else if (method == "getChannelID") {
        ReportChannel();
    } else if (std::ranges::count(kNothingToDo, method) == 0) {
        LogError("The host activity has no method \"{}\"", method);
    }
    return {};
}

std::string DesktopHost::CallPublisher(std::string_view method, std::span<const std::string> arguments) {
    if (method == "getChannel") return kChannel;
    // A trackEvent with any other number of arguments falls through to the next test and is logged
    // as an unknown method.
    if (method == "trackEvent" && arguments.size() == 1) {
        recorder_.Track(arguments[0]);
    } else if (method != "init" && method != "realNameVerify") {
        LogError("The publisher's class has no method \"{}\"", method);
    }
    return {};
}

void DesktopHost::ShowAd(AdKind kind) {
    // Recorded before either return, so that a request made under an open card, or one that is to
    // fail, is answered too.
    adRequests_.push_back(kind);
    if (card_) return;
    if (adEnding == AdEnding::Fail) return AnswerAdRequests(false);

    const bool isRewarded = kind == AdKind::Rewarded;
    card_ = Template<AdCard>(isRewarded ? "Desktop/RewardedAd" : "Desktop/InterstitialAd").Instantiate();
    card_->OnEnded.Subscribe(this, &DesktopHost::AnswerAdRequests);
    if (adEnding == AdEnding::Skip) card_->CloseAfter(kSkipSeconds);
    // An interstitial has no countdown to end it, so a timer does. A rewarded card must be left to
    // its own countdown, because CloseAfter would report it as unwatched.
    if (adEnding == AdEnding::Watch && !isRewarded) card_->CloseAfter(AdCard::kWatchSeconds);
}

void DesktopHost::AnswerAdRequests(bool wasWatched) {
    // The card is let go and the list swapped for an empty one before any notice goes out, so a
    // request made from then on starts afresh.
    card_ = nullptr;
    // With rewarded, interstitial and rewarded queued and the card watched, the first notice
    // carries "1", the second no value and the third "0".
    for (const AdKind kind : std::exchange(adRequests_, {})) {
        if (kind == AdKind::Interstitial) {
            Platform::PostNotice({Activity::kAdManager, "OnInterstitialClose"});
        } else {
            // One watch earns one reward.
            const bool isRewarded = std::exchange(wasWatched, false);
            Platform::PostNotice({Activity::kAdManager, "OnRewardVideoClose", isRewarded ? "1" : "0"});
        }
    }
}

void DesktopHost::ShowBanner(bool isShown) {
    // Made at the first request, even one to hide it, then kept across scenes and only switched on
    // and off.
    if (!banner_) {
        banner_ = Template<>("Desktop/Banner").Instantiate();
        MakePersistent(*banner_);
    }
    banner_->SetActive(isShown);
}

}  // namespace desktop
