// The short form of counters, prices and prizes: 999, 1.5K, 12.3M, 2.0B. Fractions are dropped first. A negative number
// shows as 0, or in full when `isNegative` allows it.
#pragma once

#include <string>

namespace game {

std::string KiloFormat(float num, bool isNegative = false);
std::string KiloFormat(int num, bool isNegative = false);
// From 10K to 999K without the decimal.
std::string KiloFormatWithoutDot(float num, bool isNegative = false);
// Cuts the decimal off instead of rounding it.
std::string LargeIntToString(int value);
// 1st, 2nd, 3rd, 11th.
std::string GetOrdinalSuffix(int num);

}  // namespace game
