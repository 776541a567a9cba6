/*
 * Appends records to a file that is opened when first needed and stays open until it is full,
 * fails or is cleared.
 */
#include "desktop/journal.h"

#include <cmath>
#include <cstdio>

#include "engine/core/time.h"

namespace desktop {

void Journal::Append(engine::Json record) {
    if (path_.empty()) return;
    if (!file_.is_open()) file_.open(path_, std::ios::app | std::ios::ate);
    record.Set("time", std::floor(engine::WallClock::Now()));
    file_ << record.Dump() << std::endl;

    const bool isFull = file_.tellp() >= kMaxBytes;
    // Closing makes the next record open a new file instead of following the renamed one. On a
    // failed stream tellp gives -1, so that file is closed but not renamed.
    if (isFull || !file_) file_.close();
    if (isFull) std::rename(path_.c_str(), (path_ + ".1").c_str());
}

void Journal::Clear() {
    file_.close();
    if (!path_.empty()) std::remove(path_.c_str());
}

}  // namespace desktop
