// One saved value: a key, a kind and a default. It holds no copy, so it is made wherever it is needed.
//
//     SavedFlag IsRescueDone() { return SavedFlag(Concat("IsNPCRescueDone_", DataManager::CurrentLevel())); }
//     if (!IsRescueDone().Get()) IsRescueDone().Set(true);
//
// A value that is missing, of another kind or unreadable gives the default.
#pragma once

#include "game/foundation/utilities/concat.h"

namespace game {

template <class T>
class Saved {
public:
    explicit Saved(std::string key, T fallback = {}) : key_(std::move(key)), fallback_(std::move(fallback)) {}

    T Get() const;
    void Set(const T& value) const;
    bool Exists() const;
    void Add(const T& amount) const
        requires(std::is_same_v<T, int> || std::is_same_v<T, float>);

private:
    std::string key_;
    T fallback_;
};

// Stored as 1 or 0; only 1 reads as true.
using SavedFlag = Saved<bool>;
using SavedInt = Saved<int>;
using SavedFloat = Saved<float>;
using SavedText = Saved<std::string>;
// Stored as the text {"x":1,"y":2,"z":3}.
using SavedPoint = Saved<Vec3>;

// Keeps a record as JSON text under one key.
struct JSONDataHelper {
    // Nothing when the key is missing or holds no JSON object.
    static std::optional<Json> LoadData(const std::string& key);
    static void SaveData(const Json& data, const std::string& key);
};

}  // namespace game
