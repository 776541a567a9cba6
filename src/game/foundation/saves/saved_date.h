// A moment kept in the saved values, as the UTC text "12/31/2026 23:59:00". Moments are counted as WallClock does.
#pragma once

#include "game/prelude.h"

namespace game {

class SavedDate {
public:
    // The start of the year 1, which a missing or unreadable text reads as.
    static constexpr double kEarliest = -62135596800.;

    explicit SavedDate(std::string key) : key_(std::move(key)) {}

    double Get() const;
    // Drops the fraction of a second.
    void Set(double moment) const;

private:
    std::string key_;
};

}  // namespace game
