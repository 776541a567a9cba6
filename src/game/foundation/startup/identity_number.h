// The 18-character national identity number. Neither it nor the name that goes with it is ever stored or logged.
#pragma once

#include <optional>
#include <string_view>

namespace game {

// Whole days from the birth date in the number to the local date of `now` (as WallClock counts), divided by 365.
// Nothing unless its check character (ISO 7064 MOD 11-2) is right and the date is one of the calendar.
std::optional<int> AgeFromIdentityNumber(std::string_view number, double now);

}  // namespace game
