// Hidden copies of one template that wait to be used again. They are made in batches and belong to their parent.
#pragma once

#include "game/prelude.h"

namespace game {

// The pool of whole objects, which needs to know nothing of their components.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const TemplateBase& objectPrefab, Object* parent, int initialSpawnAmount);

    void CreatePool();
    int Size() const { return int(waiting_.size()); }

protected:
    void Put(Object& object);
    Object* Take();

private:
    Template<> prefab_;
    Handle<Object> parent_;
    int batchSize_ = 0;
    std::deque<Handle<Object>> waiting_;
};

template <class T>
class ObjectPooling : public ObjectPool {
public:
    using ObjectPool::ObjectPool;

    // Shows the copy that has waited longest. Null only when the batch size is 0.
    T* GetObjectFromPool() {
        Object* object = Take();
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Hides it. One that is returned twice is handed out twice.
    void AddObjectToPool(T* copy) { Put(copy->GetObject()); }
};

}  // namespace game
