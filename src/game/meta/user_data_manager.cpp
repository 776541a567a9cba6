/*
 * Loads the flags and the name list once and hands out random flags and names from them.
 * CreationStep fills both lists and leaves neither empty, which the pickers count on. Flags are
 * found by their capitalized code, and names are drawn from a pool that refills from the full
 * list.
 */
#include "game/meta/user_data_manager.h"

#include <cctype>
#include <sstream>

#include "engine/content/files.h"
#include "engine/platform/platform.h"
#include "engine/ui/flags.h"
#include "game/foundation/utilities/lists.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

std::string Capitals(std::string_view text) {
    std::string capitals(text);
    for (char& letter : capitals) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

}  // namespace

REGISTER_COMPONENT(UserDataManager);

void UserDataManager::CreationStep() {
    if (!ClaimPersistentInstance(instance, this, Duplicate::RemoveComponent)) return;

    for (const std::string& code : ListFlagCodes()) FlagList.push_back({Capitals(code), Sprite("flags/" + code)});
    std::istringstream lines(ReadContentFile("NameList.txt").value_or(""));
    for (std::string name; std::getline(lines, name);) {
        if (!name.empty()) PlayerNameList.push_back(name);
    }

    if (FlagList.empty() || PlayerNameList.empty()) LogError("The rivals' flags or names are missing");
    // A blank entry stands in for each missing list, since PickRandomFlag and GetRandomName need
    // something to pick from.
    if (FlagList.empty()) FlagList.emplace_back();
    if (PlayerNameList.empty()) PlayerNameList.emplace_back();
}

const FlagData& UserDataManager::GetFlagByCode(std::string_view code) const {
    // The stored codes were capitalized in CreationStep, so "cn" and "CN" find the same entry.
    const auto found = std::ranges::find(FlagList, Capitals(code), &FlagData::CountryCode);
    return found != FlagList.end() ? *found : PickRandomFlag();
}

const FlagData& UserDataManager::PlayerFlag() const {
    return GetFlagByCode(Platform::GetDevice().Region());
}

std::string UserDataManager::GetRandomName() {
    if (unusedNames_.empty()) unusedNames_ = PlayerNameList;
    return TakeRandom(unusedNames_);
}

}  // namespace game
