#include "game/foundation/utilities/object_pooling.h"

namespace game {

ObjectPool::ObjectPool(const TemplateBase& objectPrefab, Object* parent, int initialSpawnAmount)
    : parent_(parent), batchSize_(initialSpawnAmount) {
    static_cast<TemplateBase&>(prefab_) = objectPrefab;
    CreatePool();
}

void ObjectPool::CreatePool() {
    for (int i = 0; i < batchSize_; ++i) Put(*prefab_.Instantiate(parent_));
}

void ObjectPool::Put(Object& object) {
    object.SetActive(false);
    waiting_.emplace_back(&object);
}

Object* ObjectPool::Take() {
    while (!waiting_.empty() && !waiting_.front()) waiting_.pop_front();
    if (waiting_.empty()) CreatePool();
    if (waiting_.empty()) return nullptr;
    Object* object = waiting_.front();
    waiting_.pop_front();
    object->SetActive(true);
    return object;
}

}  // namespace game
