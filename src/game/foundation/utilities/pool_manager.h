// A pool of objects of several templates, told apart by name. Unlike ObjectPooling it makes copies one at a time.
#pragma once

#include "game/prelude.h"

namespace game {

class PoolManager {
public:
    void SetUnits(std::vector<Template<>> units) { units_ = std::move(units); }
    int GetObjectCount() const { return int(units_.size()); }

    void AddObjectToPool(Object& object);
    // A waiting copy of that template, or else a new one; shown either way.
    Object& GetObjectFromPool(int index);
    Object& GetRandomObjectFromPool();
    void ClearPool();

private:
    void ForgetRemoved();
    Object& Take(size_t place);

    std::vector<Template<>> units_;
    std::vector<Handle<Object>> waiting_;
};

}  // namespace game
