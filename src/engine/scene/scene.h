// The running scene: finding and removing its objects, and changing to another one.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace engine {

// The unseen parent of every object that has none. Only for searching and walking the tree.
const Object& SceneRoot();

template <class T>
T* FindInScene(bool includeHidden = false) {
    return SceneRoot().GetComponentInChildren<T>(includeHidden);
}
// One that must be there: a missing one abandons the running step with an error, as an empty handle does.
template <class T>
T& NeedInScene(bool includeHidden = false) {
    return SceneRoot().NeedComponentInChildren<T>(includeHidden);
}
template <class T>
std::vector<Handle<T>> FindAllInScene(bool includeHidden = false) {
    return SceneRoot().GetComponentsInChildren<T>(includeHidden);
}

// Removes an object with its children, or one component alone, at the end of the frame in which `delay` seconds of
// game time have passed. Until then it answers as before. Null, and removing twice, are harmless.
void Destroy(Object* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(Object& object, float delay = 0) {
    Destroy(&object, delay);
}
// Runs the disable and destroy steps and empties the handles inside the call.
void DestroyNow(Object* object);
void DestroyNow(Component* component);

// Detaches the object and keeps it through scene changes.
void MakePersistent(Object& object);

const std::string& CurrentSceneName();
// True while a scene change or the end of the program runs the destroy steps.
bool IsSceneEnding();
// Raised with the scene's name, after its creation steps and before its first frame.
Event<const std::string&>& OnSceneLoaded();

// Changes to content/scenes/<name>.json at the end of the frame. A later request replaces an earlier one.
void LoadScene(std::string name);

struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    // Rises to kReady, stays there while `allowActivation` is off, and is 1 once the scene has changed.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

// Prepares the scene over the next frames, then changes to it.
std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string name);

}  // namespace engine
