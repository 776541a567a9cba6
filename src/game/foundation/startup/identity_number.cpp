/*
 * Checks an identity number by its weighted sum, then reads the birth date from its middle digits
 * and counts the days to the local date.
 */
#include "game/foundation/startup/identity_number.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <string>

namespace game {
namespace {

using namespace std::chrono;

// Powers of two modulo 11, from 2^17 (7) for the first digit down to 2^1 (2) for the seventeenth.
constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the sum modulo 11: a remainder of 0 calls for '1', 1 for '0' and 2 for 'X'.
constexpr std::string_view kCheckCharacters = "10X98765432";
constexpr int kDaysPerYear = 365;

bool HasRightCheckCharacter(std::string_view number) {
    if (number.size() != std::size(kWeights) + 1) return false;
    int sum = 0;
    for (size_t i = 0; i < std::size(kWeights); ++i) {
        if (number[i] < '0' || number[i] > '9') return false;
        sum += (number[i] - '0') * kWeights[i];
    }
    // A small x is accepted as well as a capital one.
    return std::toupper(static_cast<unsigned char>(number.back())) == kCheckCharacters[sum % kCheckCharacters.size()];
}

sys_days LocalDate(double now) {
    const auto seconds = std::time_t(now);
    const std::tm* local = std::localtime(&seconds);
    return year(local->tm_year + 1900) / (local->tm_mon + 1) / local->tm_mday;
}

}  // namespace

std::optional<int> AgeFromIdentityNumber(std::string_view number, double now) {
    // This must come first: it proves the length and that the first 17 characters are digits, on
    // which substr and stoi below rely.
    if (!HasRightCheckCharacter(number)) return std::nullopt;
    const auto digits = [number](size_t at, size_t count) { return std::stoi(std::string(number.substr(at, count))); };
    const year_month_day birth = year(digits(6, 4)) / digits(10, 2) / digits(12, 2);
    if (!birth.ok() || birth.year() < year(1)) return std::nullopt;
    // The division drops an unfinished year: 6,569 days give 17 and 6,570 give 18.
    return int((LocalDate(now) - sys_days(birth)).count() / kDaysPerYear);
}

}  // namespace game
