/*
 * Finds the flags by the names of the PNG files in the flag folder, and sorts them because a
 * directory is listed in no set order.
 */
#include "engine/ui/flags.h"

#include <algorithm>
#include <filesystem>

namespace engine {

std::vector<std::string> ListFlagCodes() {
    std::vector<std::string> codes;
    std::error_code missingFolder;
    // With an error code to fill, a missing folder gives an empty list instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(kFlagFolder, missingFolder)) {
        const std::string code = file.path().stem().string();
        if (code.size() == 2 && file.path().extension() == ".png") codes.push_back(code);
    }
    std::ranges::sort(codes);
    return codes;
}

}  // namespace engine
