// The countries whose flags can be named as sprites ("flags/cn").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-png-320x240";

// Two small letters each, sorted.
std::vector<std::string> ListFlagCodes();

}  // namespace engine
