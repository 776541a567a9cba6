// The activity that carries the game, with the ad mediation, the consent and the channel detection. The game calls its
// methods by name, without arguments; it answers between frames with notices to named receivers.
#pragma once

#include "game/prelude.h"

namespace game::HostActivity {

inline constexpr char kClassName[] = "com.vanta3d.player.VantaPlayerActivity";

inline constexpr char kAdManager[] = "KRVAdManager";
inline constexpr char kServerSwitch[] = "ServerSwitch";
inline constexpr char kAnalysis[] = "KRVAnalysis";
inline constexpr char kConsentScreen[] = "GameBegin";

void Call(std::string_view method);
bool Ask(std::string_view method);
// Hands the text of each such notice to `handler`, for as long as `owner` lives.
void Listen(Entity& owner, std::string receiver, std::string method, std::function<void(const std::string&)> handler);

}  // namespace game::HostActivity
