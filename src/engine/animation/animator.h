// Plays the clips of the `Model` on its object, as a state machine (see animator_controller.h) decides. Clips advance
// in game time, on screen or not; joints are only posed when somebody draws or asks for them.
//
// A clip's events fire once each and in order, at any speed. Those whose name begins with "End" are a promise: they
// also fire when the clip is cut short or its object is hidden. Hiding resets the machine, its triggers and its bools.
//
//     "Animator": {"controller": "Animators/Enemy", "clips": {"attack": "cast"}}
//     "Animator": {"clip": "idle"}      without a controller it plays one clip, and whatever `Play` names
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/content/asset.h"
#include "engine/render/live_list.h"

namespace engine {

struct AnimatorController;
struct ModelData;

class Animator : public Listed<Animator> {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void DisableStep() override;

    // A parameter that the controller lacks is ignored, and reads as 0. A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    // A change fades in over a moment.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    // States that name the clip `slot` play `clip` instead, from the next time that they are entered.
    void ReplaceClip(std::string_view slot, std::string_view clip);
    // Goes to a state of the first layer or, when there is none of that name, plays the model's clip of that name.
    void Play(std::string_view name, float fadeSeconds = 0.15f);
    std::string_view CurrentState(int layer = 0) const;
    // In seconds; 0 when the model has no such clip.
    float ClipLength(std::string_view clip) const;

    // Lays the playing clips over the local poses of the model's nodes, from `first` on, and over its blend shapes.
    void Sample(const ModelData& data, int first, std::span<Pose> poses, std::span<float> blendShapes = {}) const;

    // The frame's stage: advances every live animator.
    static void UpdateAll();

    Event<std::string_view> OnClipEvent;
    // Multiplies the speed of every clip.
    float speed = 1;
    // Runs in real time, also while the game is paused.
    bool isUnscaled = false;

private:
    class Machine;
    Machine& GetMachine() const;

    Asset<AnimatorController> controller_;
    std::string clip_;
    std::map<std::string, std::string, std::less<>> clips_;
    mutable std::unique_ptr<Machine> machine_;
};

}  // namespace engine
