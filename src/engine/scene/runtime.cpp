/*
 * Runs the step methods of components through the stages of a frame and carries out removals and
 * scene changes. Refresh is the centre: it compares a component's flags with the state it should
 * be in, runs the creation, enable or disable step that follows, and fills the lists that the
 * stage functions walk. Destroy queues a removal by time, RunRemovals passes it on when due, and
 * Remove hides the tree, runs the destroy steps, empties the handles and parks the memory in
 * State::removed. Steps are game code that may add or remove things, so lists they can grow are
 * walked by index, and flags change before the step runs.
 */
#include "engine/scene/runtime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/content/blueprint.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kLoadProgressPerFrame = 0.1f;

// One of the two handles is set and the other stays empty. If the target goes away earlier, its
// handle empties too, and the entry does nothing.
struct Removal {
    Handle<Object> object;
    Handle<Component> component;
    double due;
};

std::vector<Removal> removals;
// The one request that waits for RunSceneChange, shared with the caller that watches its progress.
// Null when there is none.
std::shared_ptr<SceneLoad> pendingLoad;
std::string sceneName;
bool isSceneEnding = false;

// The small step back makes a removal without delay due at once: asked for at 3.0 it is due at
// 2.999999, so RunRemovals takes it in the same frame.
double DueAfter(float delay) {
    return Time::PreciseNow() + delay - 1e-6;
}

std::string ClassName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, so its result goes to free. It returns null on
    // failure, and then the raw name has to do.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

// The live components that have one kind of per-frame step, by step order and then in the order they became live.
class Runtime::StepList {
public:
    StepList(uint8_t bit, void (Component::*step)()) : bit_(bit), step_(step) {}

    void Add(Component& component) {
        // The bit tells that the component still has an entry, so one that is disabled and enabled
        // again between two runs keeps its place and is not stepped twice.
        if (component.listedIn_ & bit_) return;
        component.listedIn_ |= bit_;
        groups_[component.Type().stepOrder].emplace_back(&component);
    }

    void Run() {
        for (auto& [order, group] : groups_) {
            size_t kept = 0;
            // A step may add to this group and move its storage, so the loop goes by index, and a
            // survivor is moved down to `kept` before its step runs.
            for (size_t i = 0; i < group.size(); ++i) {
                Component* component = group[i];
                if (!component) continue;
                if (!component->isLive_) {
                    // The entry is dropped here, and the cleared bit lets Add list the component
                    // again, at the end of its group.
                    component->listedIn_ &= ~bit_;
                    continue;
                }
                group[kept++] = group[i];
                if (component->hadFirstFrame_) RunGuarded(component, [&] { (component->*step_)(); });
            }
            group.resize(kept);
        }
    }

private:
    uint8_t bit_;
    void (Component::*step_)();
    std::map<int, std::vector<Handle<Component>>> groups_;
};

struct Runtime::State {
    // UpdateShown shows no object without a parent, and the root has none, so its flag is set by
    // hand.
    State() { root.isShown_ = root.isSceneRoot_ = true; }

    Object root;
    StepList physicsSteps{1, &Component::PhysicsStep};
    StepList frameSteps{2, &Component::FrameStep};
    StepList lateSteps{4, &Component::LateStep};
    std::vector<Handle<Component>> awaitingFirstFrame;
    // What was removed is freed only between stages, so code that removes its own object can run to its end.
    std::vector<std::unique_ptr<Entity>> removed;
};

Runtime::State& Runtime::GetState() {
    // Never destroyed: objects end through Shutdown, not in the unknown order of static destructors.
    static State& state = *new State;
    return state;
}

Object& Runtime::Root() {
    return GetState().root;
}

void Runtime::RunFirstFrameSteps() {
    auto& waiting = GetState().awaitingFirstFrame;
    // Components that go live during these steps join the queue and are reached in this same pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (!component) continue;
        // Cleared even when the component is not live, so that Refresh can queue it again once it
        // is enabled.
        component->awaitsFirstFrame_ = false;
        if (!component->isLive_) continue;
        component->hadFirstFrame_ = true;
        RunGuarded(component, [&] { component->FirstFrameStep(); });
    }
    waiting.clear();
}

void Runtime::RunPhysicsSteps() {
    GetState().physicsSteps.Run();
}
void Runtime::RunFrameSteps() {
    GetState().frameSteps.Run();
}
void Runtime::RunLateSteps() {
    GetState().lateSteps.Run();
}

void Runtime::RunRemovals() {
    size_t kept = 0;
    // Destroy steps may ask for further removals, which join the list.
    for (size_t i = 0; i < removals.size(); ++i) {
        // A copy, because a destroy step that calls Destroy may reallocate the list.
        const Removal removal = removals[i];
        if (removal.due > Time::PreciseNow()) {
            // `kept` is at most `i`, so this overwrites no entry that is still to be read. Entries
            // whose target is already gone are dropped.
            if (removal.object || removal.component) removals[kept++] = removal;
        } else {
            DestroyNow(removal.object);
            DestroyNow(removal.component);
        }
    }
    removals.resize(kept);
    GetState().removed.clear();
}

// Called once a frame, a background load rises by 0.1 a call, so it needs about nine calls to
// reach 0.9 and changes the scene on a later one. A request from LoadScene starts at 0.9 and
// changes on the first call. If the blueprint is not found, the request is dropped and `isDone`
// stays false.
bool Runtime::RunSceneChange() {
    if (!pendingLoad) return false;
    const Blueprint* scene = LoadSceneBlueprint(pendingLoad->name);
    if (!scene) {
        pendingLoad = nullptr;
        return false;
    }
    if (pendingLoad->progress < SceneLoad::kReady) {
        pendingLoad->progress = std::min(pendingLoad->progress + kLoadProgressPerFrame, SceneLoad::kReady);
        return false;
    }
    if (!pendingLoad->allowActivation) return false;

    // Taken out of the global first, so that a scene requested by a destroy or creation step is
    // kept for a later call and not overwritten.
    const std::shared_ptr<SceneLoad> load = std::move(pendingLoad);
    EndScene(false);
    // Set between the two halves: destroy steps still read the old name, creation steps the new
    // one.
    sceneName = load->name;
    TreeBuilder::PopulateScene(*scene);
    load->progress = 1;
    load->isDone = true;
    RunGuarded(nullptr, [] { OnSceneLoaded().Raise(sceneName); });
    return true;
}

void Runtime::NotifySuspended(bool isSuspended) {
    // The handles are collected before any step runs, so one may be empty by its turn if an
    // earlier step removed that component.
    for (const Handle<Component>& component : FindAllInScene<Component>()) {
        if (component) RunGuarded(component, [&] { component->SuspendStep(isSuspended); });
    }
}

void Runtime::Shutdown() {
    for (const Handle<Component>& component : FindAllInScene<Component>()) {
        if (component) RunGuarded(component, [&] { component->QuitStep(); });
    }
    EndScene(true);
    // Cleared after the objects have ended, because destroy steps may still have started tweens or
    // asked for removals and another scene.
    ClearSequences();
    ClearTweens();
    removals.clear();
    pendingLoad = nullptr;
    sceneName.clear();
}

void Runtime::EndScene(bool includePersistent) {
    isSceneEnding = true;
    // A destroy step may create objects; those end with the scene too.
    while (true) {
        std::vector<Object*> ending;
        for (const auto& object : Root().children_) {
            if (includePersistent || !object->isPersistent_) ending.push_back(object.get());
        }
        if (ending.empty()) break;
        Remove(ending);
    }
    GetState().removed.clear();
    isSceneEnding = false;
}

void Runtime::Refresh(Object& object) {
    Refresh(std::vector{&object});
}

void Runtime::Refresh(const std::vector<Object*>& objects) {
    // Every subtree changes before any step runs, so that each step sees the final state of the others.
    std::vector<Component*> changed;
    for (Object* object : objects) UpdateShown(*object, changed);
    for (Component* component : changed) Refresh(*component);
}

void Runtime::UpdateShown(Object& object, std::vector<Component*>& changed) {
    const bool isShown = object.isActive_ && !object.isBeingRemoved_ && object.parent_ && object.parent_->isShown_;
    // What is shown below depends on this flag, so an unchanged flag means that the whole subtree
    // can be skipped.
    if (isShown == object.isShown_) return;
    object.isShown_ = isShown;
    for (const auto& component : object.components_) {
        // Hiding ends the sequences of disabled components as well. Disabling a component alone
        // does not pass here and leaves its sequences running.
        if (!isShown) component->StopSequences();
        changed.push_back(component.get());
    }
    for (const auto& child : object.children_) UpdateShown(*child, changed);
}

void Runtime::Refresh(Component& component) {
    State& state = GetState();
    // A function and not a stored value, because the creation step may hide or remove its own
    // object and the answer is needed again afterwards.
    const auto isPresent = [&] { return component.object_->isShown_ && !component.isBeingRemoved_; };
    const auto awaitFirstFrame = [&] {
        if (component.hadFirstFrame_ || component.awaitsFirstFrame_) return;
        component.awaitsFirstFrame_ = true;
        state.awaitingFirstFrame.emplace_back(&component);
    };

    // Creation depends on being shown, not on being enabled, so a disabled component gets its
    // creation step too.
    if (isPresent() && !component.isCreated_) {
        component.isCreated_ = true;
        // Queued before the step runs, so that its first frame precedes that of whatever the step creates.
        awaitFirstFrame();
        RunGuarded(&component, [&] { component.CreationStep(); });
    }

    const bool isLive = isPresent() && component.isEnabled_;
    if (isLive == component.isLive_) return;
    // Set before the steps, so that a Refresh from inside one of them sees the new state and does
    // not run the same step again.
    component.isLive_ = isLive;
    if (!isLive) {
        RunGuarded(&component, [&] { component.DisableStep(); });
        return;
    }
    // Needed for a component created while disabled: its first entry was used up without a step,
    // so enabling it queues it anew.
    awaitFirstFrame();
    if (component.Type().hasPhysicsStep) state.physicsSteps.Add(component);
    if (component.Type().hasFrameStep) state.frameSteps.Add(component);
    if (component.Type().hasLateStep) state.lateSteps.Add(component);
    RunGuarded(&component, [&] { component.EnableStep(); });
}

void Runtime::Remove(Object& object) {
    // The root has no parent and is refused, as is an object already on its way out, for instance
    // a child whose destroy step runs as part of its parent's removal.
    if (!object.isBeingRemoved_ && object.parent_) Remove(std::vector{&object});
}

void Runtime::Remove(const std::vector<Object*>& objects) {
    const auto markTree = [](const auto& self, Object& object) -> void {
        object.isBeingRemoved_ = true;
        for (const auto& child : object.children_) self(self, *child);
    };
    // Handles stay valid until the last destroy step, so that no step has to ask who went first.
    for (Object* object : objects) markTree(markTree, *object);
    // With the marks set, this hides the trees, which ends their sequences and runs the disable
    // steps before the first destroy step.
    Refresh(objects);
    for (Object* object : objects) RunDestroySteps(*object);
    for (Object* object : objects) {
        ExpireTree(*object);
        GetState().removed.push_back(object->LeaveParent());
    }
}

void Runtime::Remove(Component& component) {
    // When the whole object is going, its own removal runs this component's destroy step.
    if (component.isBeingRemoved_ || component.object_->isBeingRemoved_) return;
    component.isBeingRemoved_ = true;
    component.StopSequences();
    Refresh(component);
    RunDestroyStep(component);
    component.Expire();

    auto& siblings = component.object_->components_;
    // Looked up only now, since the steps above may have added or removed siblings. The erase then
    // takes out an emptied pointer and frees nothing.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    GetState().removed.push_back(std::move(*place));
    siblings.erase(place);
}

void Runtime::RunDestroySteps(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) RunDestroyStep(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) RunDestroySteps(*object.children_[i]);
}

void Runtime::RunDestroyStep(Component& component) {
    if (component.HasEnded()) return;
    component.MarkEnded();
    // The mark above limits this to one run. A component that was never shown had no creation step
    // and gets no destroy step either.
    if (component.isCreated_) RunGuarded(&component, [&] { component.DestroyStep(); });
}

void Runtime::ExpireTree(Object& object) {
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
    for (const auto& child : object.children_) ExpireTree(*child);
}

// The casts give null for a null culprit, so code that belongs to no entity, such as a scene
// listener, ends in the last branch.
void ReportFailure(const Entity* culprit, const std::exception& failure) {
    if (const auto* component = dynamic_cast<const Component*>(culprit)) {
        LogError("{} on {} failed: {}", ClassName(component->Type().info), component->GetObject().Path(),
                 failure.what());
    } else if (const auto* object = dynamic_cast<const Object*>(culprit)) {
        LogError("A step of {} failed: {}", object->Path(), failure.what());
    } else {
        LogError("A step failed: {}", failure.what());
    }
}

void detail::ThrowMissingComponent(const Object& object, const std::type_info& type, Search search) {
    const std::string name = ClassName(type);
    switch (search) {
        case Search::Self: throw std::logic_error(fmt::format("{} has no {}", object.Path(), name));
        case Search::Children: throw std::logic_error(fmt::format("no {} in {} or below it", name, object.Path()));
        case Search::Parents: throw std::logic_error(fmt::format("no {} in {} or above it", name, object.Path()));
        case Search::Scene: throw std::logic_error(fmt::format("no {} in the scene", name));
    }
    // Reached only by a value that no case names, so the function does not return either way.
    std::abort();
}

const Object& SceneRoot() {
    return Runtime::Root();
}

void Destroy(Object* object, float delay) {
    if (object) removals.push_back({object, nullptr, DueAfter(delay)});
}

void Destroy(Component* component, float delay) {
    if (component) removals.push_back({nullptr, component, DueAfter(delay)});
}

void DestroyNow(Object* object) {
    if (object) Runtime::Remove(*object);
}

void DestroyNow(Component* component) {
    if (component) Runtime::Remove(*component);
}

void MakePersistent(Object& object) {
    // EndScene looks for the persistent flag only on direct children of the root, so a flagged
    // object left under another parent would be removed with it.
    object.Detach();
    Runtime::SetPersistent(object);
}

// Refers to the live string, which a scene change overwrites. Copy it to keep the old name.
const std::string& CurrentSceneName() {
    return sceneName;
}

bool IsSceneEnding() {
    return isSceneEnding;
}

Event<const std::string&>& OnSceneLoaded() {
    static Event<const std::string&> event;
    return event;
}

void LoadScene(std::string name) {
    LoadSceneInBackground(std::move(name))->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string name) {
    // A replaced request stays with whoever holds it, but its progress no longer rises here.
    return pendingLoad = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
}

}  // namespace engine
