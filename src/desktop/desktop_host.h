// Plays the part of the phone's host activity and of the publisher's class. Like them it answers between frames, also
// while the game is paused, and exactly once for each request. The application owns it.
#pragma once

#include "desktop/recorder.h"

namespace desktop {

class AdCard;

class DesktopHost : public engine::Host, public engine::Entity {
public:
    static constexpr char kChannel[] = "desktop";

    // All but the first are for playtests.
    enum class AdEnding { ByPlayer, Watch, Skip, Fail };

    explicit DesktopHost(Recorder& recorder) : recorder_(recorder) {}

    std::string Call(std::string_view className, std::string_view method,
                     std::span<const std::string> arguments) override;
    static void ReportChannel();

    AdEnding adEnding = AdEnding::ByPlayer;

private:
    enum class AdKind { Rewarded, Interstitial };

    std::string CallActivity(std::string_view method);
    std::string CallPublisher(std::string_view method, std::span<const std::string> arguments);
    void ShowAd(AdKind kind);
    void AnswerAdRequests(bool wasWatched);
    void ShowBanner(bool isShown);

    Recorder& recorder_;
    // Requests that come while a card is up end with that card.
    std::vector<AdKind> adRequests_;
    engine::Handle<AdCard> card_;
    engine::Handle<engine::Object> banner_;
};

}  // namespace desktop
