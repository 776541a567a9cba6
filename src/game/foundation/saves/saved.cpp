/*
 * Moves typed values in and out of SavedValues under the key of each Saved object. Flags travel as
 * integers and points as JSON text through JSONDataHelper, while numbers and strings are handed
 * over as they are. Numbers are limited when they are read, not when they are written. The
 * template bodies live here, so the kinds a program can use are those instantiated near the end.
 */
#include "game/foundation/saves/saved.h"

#include "engine/storage/saved_values.h"

namespace game {
namespace {

// Two values at this limit still add up within an int: 2,000,000,000 is below 2,147,483,647.
constexpr int kLargestInt = 1'000'000'000;
constexpr float kLargestFloat = 1e32f;

Json PointToJson(Vec3 point) {
    Json record;
    record.Set("x", double(point.x));
    record.Set("y", double(point.y));
    record.Set("z", double(point.z));
    return record;
}

}  // namespace

template <class T>
T Saved<T>::Get() const {
    if constexpr (std::is_same_v<T, bool>) {
        return SavedValues::GetInt(key_, fallback_) == 1;
    } else if constexpr (std::is_same_v<T, int>) {
        // Whatever a damaged save holds, there is room to count on from it.
        return std::clamp(SavedValues::GetInt(key_, fallback_), -kLargestInt, kLargestInt);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::clamp(SavedValues::GetFloat(key_, fallback_), -kLargestFloat, kLargestFloat);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        const std::optional<Json> point = JSONDataHelper::LoadData(key_);
        return point ? Vec3{(*point)["x"].AsFloat(), (*point)["y"].AsFloat(), (*point)["z"].AsFloat()} : fallback_;
    } else {
        return SavedValues::GetString(key_, fallback_);
    }
}

template <class T>
void Saved<T>::Set(const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
        SavedValues::SetInt(key_, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        JSONDataHelper::SaveData(PointToJson(value), key_);
    } else {
        SavedValues::Set(key_, value);
    }
}

template <class T>
bool Saved<T>::Exists() const {
    return SavedValues::Has(key_);
}

template <class T>
void Saved<T>::Add(const T& amount) const
    requires(std::is_same_v<T, int> || std::is_same_v<T, float>)
{
    // The sum is stored as it is, and the next Get limits it: 1,000,000,000 plus 5 is stored as
    // 1,000,000,005 but reads as 1,000,000,000.
    Set(Get() + amount);
}

// A new kind needs its own line here as well as its branches in Get and Set, or its users will not
// link.
template class Saved<bool>;
template class Saved<int>;
template class Saved<float>;
template class Saved<std::string>;
template class Saved<Vec3>;

std::optional<Json> JSONDataHelper::LoadData(const std::string& key) {
    std::optional<Json> record = Json::Parse(SavedValues::GetString(key));
    // Text that parses but is no object, such as 5 or [1], is refused too, so a caller can look up
    // members by name.
    return record && record->IsObject() ? record : std::nullopt;
}

void JSONDataHelper::SaveData(const Json& data, const std::string& key) {
    SavedValues::SetString(key, data.Dump());
}

}  // namespace game
