/*
 * Runs a playtest script line by line up to the first failure, which it rethrows with the text of
 * that line in front.
 */
#include "support/game_test.h"

#include <sstream>

namespace engine {

void GameTest::Play(std::string_view lines) {
    std::istringstream stream{std::string(lines)};
    for (std::string line; std::getline(stream, line);) {
        try {
            script_.RunLine(line);
        } catch (const playtest::Failure& failure) {
            throw playtest::Failure(fmt::format("{}: {}", line, failure.what()));
        }
    }
}

}  // namespace engine
