// What `expect` and `until` ask:
//
//   scene NAME                      it is the running scene
//   shown OBJECT, hidden OBJECT     one of that name or path is in sight; none is
//   saved KEY = < > <= >= VALUE     a missing value counts as 0, or as the empty text
//   event TEXT                      an event of this launch contains the text
//   ended                           the game has quit
//   won                             an island has been won since the line began
//   progress                        a saved flag has been set since the line began
//   fighting                        an enemy is within the hero's reach
//   casting                         a boss is casting one of its skills
#pragma once

#include "tools/playtest/session.h"
#include "tools/playtest/words.h"

namespace playtest {

struct Condition {
    // Takes all the words.
    static Condition Parse(Words& words, Session& session);

    std::function<bool()> holds;
    // How things stand, for when it does not hold.
    std::function<std::string()> describe;
};

// "(none)" for a missing one.
std::string SavedValueText(const std::string& key);

}  // namespace playtest
