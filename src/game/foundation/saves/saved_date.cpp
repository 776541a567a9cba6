/*
 * Converts between seconds counted from the start of 1970 in UTC and a fixed text of six numbers,
 * kept through SavedText. Get is strict: a wrong separator, trailing text or an impossible date
 * gives kEarliest.
 */
#include "game/foundation/saves/saved_date.h"

#include <charconv>
#include <chrono>

#include "game/foundation/saves/saved.h"

namespace game {

using namespace std::chrono;

double SavedDate::Get() const {
    const std::string text = SavedText(key_).Get();
    const char* at = text.data();
    const char* const end = at + text.size();
    std::array<unsigned, 6> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The literal lists what must follow each number: two slashes, a space, two colons and,
        // for the sixth, its own closing zero.
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        // The last number is followed by the text's closing zero.
        if (error != std::errc() || *next != "// ::"[i]) return kEarliest;
        at = next + 1;
    }

    const auto [m, d, y, hour, minute, second] = numbers;
    // The ranges come first because month and day keep only a small integer, in which a number
    // like 257 could wrap into a valid one.
    if (m > 12 || d > 31 || y < 1 || y > 9999 || hour > 23 || minute > 59 || second > 59) return kEarliest;
    const year_month_day date{year(int(y)), month(m), day(d)};
    // Catches what the ranges let through, such as 02/30 or a month of 0.
    if (!date.ok()) return kEarliest;
    return double((sys_days(date) + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count());
}

void SavedDate::Set(double moment) const {
    // Rounds down rather than towards zero, so -0.5 becomes -1, the last second of 1969.
    const sys_seconds time{seconds(int64_t(std::floor(moment)))};
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    SavedText(key_).Set(fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                                    int(date.year()), clock.hours().count(), clock.minutes().count(),
                                    clock.seconds().count()));
}

}  // namespace game
