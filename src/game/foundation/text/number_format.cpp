#include "game/foundation/text/number_format.h"

#include "game/prelude.h"

namespace game {
namespace {

std::string Shortened(double value, bool isNegative) {
    const double whole = isNegative || value > 0 ? std::floor(value) : 0;
    for (const auto& [unit, suffix] : {std::pair{1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}}) {
        // The share is a float, so 1050 shows as 1.0K. Its halves round up, which formatting alone would not do.
        if (whole >= unit) return fmt::format("{:.1f}{}", std::round(double(float(whole) / unit) * 10) / 10, suffix);
    }
    return fmt::format("{:.0f}", whole + 0.0);
}

}  // namespace

std::string KiloFormat(float num, bool isNegative) {
    return Shortened(num, isNegative);
}

std::string KiloFormat(int num, bool isNegative) {
    return Shortened(num, isNegative);
}

std::string KiloFormatWithoutDot(float num, bool isNegative) {
    if (num >= 1e4f && num < 1e6f) return fmt::format("{:.0f}K", std::round(std::floor(num) / 1e3f));
    return Shortened(num, isNegative);
}

std::string LargeIntToString(int value) {
    const std::string digits = std::to_string(value);
    const size_t groups = (digits.size() - 1) / 3;
    if (groups == 0) return digits;
    const size_t kept = digits.size() - 3 * groups;
    return fmt::format("{}.{}{}", digits.substr(0, kept), digits[kept], "KMB"[groups - 1]);
}

std::string GetOrdinalSuffix(int num) {
    constexpr std::array kSuffixes{"th", "st", "nd", "rd"};
    const int lastTwo = std::abs(num % 100), last = lastTwo % 10;
    return fmt::format("{}{}", num, kSuffixes[lastTwo / 10 != 1 && last <= 3 ? last : 0]);
}

}  // namespace game
