// The names and country flags of the rivals that the arena and the leaderboard make up. One of the persistent
// services. The names are the lines of content/NameList.txt.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

struct FlagData {
    // "CN"
    std::string CountryCode;
    Sprite FlagSprite;
};

class UserDataManager : public Component {
public:
    static inline Handle<UserDataManager> instance;

    void CreationStep() override;

    // In either case. A code without a flag gets a random one, at every call.
    const FlagData& GetFlagByCode(std::string_view code) const;
    // That of the device's region.
    const FlagData& PlayerFlag() const;
    const FlagData& PickRandomFlag() const { return Random.Pick(FlagList); }
    // No name comes twice before all have been used.
    std::string GetRandomName();

    std::vector<FlagData> FlagList;
    std::vector<std::string> PlayerNameList;

private:
    std::vector<std::string> unusedNames_;
};

}  // namespace game
