#include "game/foundation/utilities/pool_manager.h"

namespace game {

void PoolManager::AddObjectToPool(Object& object) {
    object.SetActive(false);
    waiting_.emplace_back(&object);
}

Object& PoolManager::GetObjectFromPool(int index) {
    ForgetRemoved();
    const Template<>& unit = units_.at(index);
    const auto found = std::ranges::find(waiting_, unit.Name(), &Object::Name);
    if (found != waiting_.end()) return Take(found - waiting_.begin());
    Object& copy = *unit.Instantiate();
    copy.SetActive(true);
    return copy;
}

Object& PoolManager::GetRandomObjectFromPool() {
    ForgetRemoved();
    if (waiting_.empty()) return GetObjectFromPool(Random.Range(0, GetObjectCount()));
    return Take(Random.Range(0, int(waiting_.size())));
}

void PoolManager::ClearPool() {
    for (Object* object : waiting_) Destroy(object);
    waiting_.clear();
}

void PoolManager::ForgetRemoved() {
    std::erase(waiting_, nullptr);
}

Object& PoolManager::Take(size_t place) {
    Object& object = *waiting_[place];
    waiting_.erase(waiting_.begin() + ptrdiff_t(place));
    object.SetActive(true);
    return object;
}

}  // namespace game
