// A base for a component of which there is one for the whole run, set up once by `Init`: at its creation, or earlier if
// somebody asks for it first.
#pragma once

#include "game/prelude.h"

namespace game {

template <class T>
class MonoSingleton : public Component {
public:
    // Null when the scene has none.
    static T* Instance() {
        if (!instance_ && (instance_ = FindInScene<T>())) instance_->InitOnce();
        return instance_;
    }

    void CreationStep() override {
        if (!instance_) instance_ = static_cast<T*>(this);
        if (instance_ != this) {
            LogError("Another instance of {} is already exist! Destroying self...", GetObject().Name());
            return DestroyNow(this);
        }
        MakePersistent(GetObject());
        InitOnce();
    }
    void QuitStep() override { instance_ = nullptr; }

protected:
    virtual void Init() {}

private:
    void InitOnce() {
        if (!std::exchange(isInitialized_, true)) Init();
    }

    static inline Handle<T> instance_;
    bool isInitialized_ = false;
};

}  // namespace game
