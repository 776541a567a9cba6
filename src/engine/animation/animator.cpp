/*
 * Advances clips through layers of states, blends them into poses and reports the events that they
 * pass. Each Animator makes its Machine on first use; that holds the parameters, the playbacks of
 * every layer and a queue of events. UpdateAll moves the machines on, while Sample only reads
 * where they stand. Clip pointers belong to the data of one model and are looked up again when the
 * model changes.
 */
#include "engine/animation/animator.h"

#include <deque>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"
#include "engine/scene/runtime.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

using Kind = AnimatorController::Parameter::Kind;

constexpr float kLayerFadeSeconds = 0.1f;
// The current clip counts too: Enter drops the oldest rather than hold a fifth.
constexpr size_t kMostFadingClips = 4;

bool IsEndEvent(std::string_view name) {
    return name.starts_with("End");
}

Pose Blend(const Pose& from, const Pose& to, float share) {
    // Gives the target exactly, and spares the mixing for a clip that has faded in.
    if (share >= 1) return to;
    return {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

// One visit to a state.
struct Playback {
    // How far through the clip, from 0 to 1.
    float Share() const { return clip && clip->loops ? float(rounds - std::floor(rounds)) : Clamp01(float(rounds)); }

    std::string state;
    // Kept beside the pointers so that the clips can be found again in another model.
    std::string clipName, blendClipName;
    const Clip* clip = nullptr;
    const Clip* blendClip = nullptr;
    float speed = 1;
    // Places in the machine's values; -1 when the state names no parameter, which means normal
    // pace and no blending.
    int speedParameter = -1, blendParameter = -1;

    // Clip lengths played since the state was entered. 2.25 is a quarter into the third round of a
    // looping clip, and simply the end of one that does not loop.
    double rounds = 0;
    // Counted through all rounds.
    size_t eventsFired = 0;
    float fadeSeconds = 0;
    // How far this playback covers those before it in the list.
    float weight = 1;
};

struct LayerState {
    // The last is the current one; those before it are fading out.
    std::vector<Playback> playbacks;
    // Advance moves the first towards the second, which is what callers set and read.
    float weight = 1, wantedWeight = 1;
    int maskNode = -1;
};

}  // namespace

// Once Restart has run, each layer holds at least one playback, which is why back() is called
// without a check; Enter and Advance must keep it so. The controller needs at least one layer, for
// FollowModel reads the first.
class Animator::Machine {
public:
    explicit Machine(Animator& owner) : owner_(owner), controller_(owner.controller_ ? *owner.controller_ : Bare()) {
        for (const auto& parameter : controller_.parameters) values_.push_back(parameter.initial);
        Restart();
    }

    float* Value(std::string_view name) {
        const int index = controller_.FindParameter(name);
        return index < 0 ? nullptr : &values_[index];
    }
    LayerState* FindLayer(size_t index) { return index < layers_.size() ? &layers_[index] : nullptr; }

    // Clips must be known before transitions ask how far they have played. Transitions come before
    // time, so a state entered now also advances now. Events come last, when nothing is half
    // changed.
    void Update(float seconds) {
        FollowModel();
        TakeTransitions();
        for (LayerState& layer : layers_) Advance(layer, seconds);
        RaiseEvents();
    }

    void Enter(size_t layerIndex, std::string_view name, float fadeSeconds) {
        std::vector<Playback>& playbacks = layers_[layerIndex].playbacks;
        // This only queues the End events still owed. After Play they wait for the next Update or
        // Interrupt.
        if (!playbacks.empty()) CutShort(playbacks.back());
        if (fadeSeconds <= 0) playbacks.clear();
        if (playbacks.size() == kMostFadingClips) playbacks.erase(playbacks.begin());

        // The name serves as state and as clip, which is how a name that the controller lacks
        // plays a clip of the model.
        Playback& playback = playbacks.emplace_back(std::string(name), std::string(name));
        const auto& states = controller_.layers[layerIndex].states;
        if (const auto found = states.find(name); found != states.end()) {
            const AnimatorController::State& state = found->second;
            playback.clipName = InSlot(state.clip);
            playback.blendClipName = InSlot(state.blendClip);
            playback.speed = state.speed;
            playback.speedParameter = controller_.FindParameter(state.speedParameter);
            playback.blendParameter = controller_.FindParameter(state.blendParameter);
        }
        playback.fadeSeconds = fadeSeconds;
        // A weight below 1 thus implies a fade longer than 0, and Advance relies on that when it
        // divides by it.
        playback.weight = fadeSeconds > 0 ? 0 : 1;
        // When the oldest was dropped, the next becomes the base. At part weight it would let the
        // pose beneath the layer show through.
        playbacks.front().weight = 1;
        FindClips(playback);
    }

    // Settles what is owed when the object is hidden: End events are kept, the others dropped, and
    // the layers go back to their start.
    void Interrupt() {
        // What was asked for in this very frame has not begun yet, but whoever asked waits for its end.
        FollowModel();
        // A trigger set just before hiding still enters its state here, so that CutShort can queue
        // that state's End events.
        TakeTransitions();
        for (LayerState& layer : layers_) CutShort(layer.playbacks.back());
        std::erase_if(events_, std::not_fn(IsEndEvent));
        for (size_t i = 0; i < values_.size(); ++i) {
            // Numbers outlive hiding; only bools and triggers are cleared.
            if (controller_.parameters[i].kind != Kind::Number) values_[i] = 0;
        }
        // Restart empties the layers before entering their start states, so Enter finds nothing to
        // cut short and queues no End event twice.
        Restart();
        RaiseEvents();
    }

    void Sample(const ModelData& data, int first, std::span<Pose> poses, std::span<float> blendShapes) {
        FollowModel();
        // Node numbers and clips fit only the model being followed, so for other data the poses
        // stay as they are.
        if (&data != data_) return;
        for (size_t index = 0; index < layers_.size(); ++index) {
            const LayerState& layer = layers_[index];
            const bool isMasked = !controller_.layers[index].mask.empty();
            // A layer with no clip at all leaves the poses of the layers below untouched.
            if (layer.weight <= 0 || std::ranges::none_of(layer.playbacks, &Playback::clip)) continue;
            for (int node = first; node < first + int(poses.size()); ++node) {
                if (isMasked && !data.IsInside(node, layer.maskNode)) continue;
                Pose& below = poses[node - first];
                // Playbacks are laid on from oldest to newest. With weights 1 and 0.25 the result
                // is three quarters the old clip and a quarter the new; the layer's weight then
                // mixes that with the pose below. A playback without a clip stands for the pose
                // below, so a layer can fade to nothing.
                Pose pose = below;
                for (const Playback& playback : layer.playbacks) {
                    pose = Blend(pose, playback.clip ? PoseOf(playback, node) : below, playback.weight);
                }
                below = Blend(below, pose, layer.weight);
            }
            const Playback& current = layer.playbacks.back();
            // Only the current clip moves blend shapes, and layers add up: a shape at 0.8, half
            // faded in on a layer of weight 1, adds 0.4.
            for (size_t shape = 0; current.clip && shape < blendShapes.size(); ++shape) {
                const float weight = current.clip->SampleBlendShape(shape, current.Share() * current.clip->length);
                blendShapes[shape] += weight * current.weight * layer.weight;
            }
        }
    }

private:
    static const AnimatorController& Bare() {
        // One empty layer lets an animator without a controller take the same paths as others. It
        // is static because machines keep a reference to it.
        static const AnimatorController bare{.layers = {{}}};
        return bare;
    }

    void Restart() {
        layers_.assign(controller_.layers.size(), {});
        // Makes Enter leave the clips unset without logging, and the next FollowModel look them
        // all up as for a new model.
        data_ = nullptr;
        for (size_t i = 0; i < layers_.size(); ++i) {
            layers_[i].weight = layers_[i].wantedWeight = controller_.layers[i].weight;
            // The animator's own clip takes the place of the first layer's start state; other
            // layers keep theirs.
            Enter(i, i == 0 && !owner_.clip_.empty() ? owner_.clip_ : controller_.layers[i].start, 0);
        }
    }

    const std::string& InSlot(const std::string& slot) const {
        const auto found = owner_.clips_.find(slot);
        return found == owner_.clips_.end() ? slot : found->second;
    }

    void FollowModel() {
        const Model* model = owner_.GetComponent<Model>();
        const ModelData* data = model && model->model ? &model->model.Data() : nullptr;
        // The usual case, which makes it cheap to call this before every update and sample.
        if (data == data_) return;
        const bool isFirst = !data_;
        data_ = data;
        for (size_t i = 0; i < layers_.size(); ++i) {
            layers_[i].maskNode = data ? data->FindNode(controller_.layers[i].mask) : -1;
            for (Playback& playback : layers_[i].playbacks) FindClips(playback);
        }
        // Keeps a crowd from breathing in step.
        Playback& opening = layers_[0].playbacks.back();
        // A clip with events must start at 0, or those before the starting point would all fire at
        // once.
        if (isFirst && opening.clip && opening.clip->loops && opening.clip->events.empty()) {
            // The place decides the start: at x 10 and z 5 the sum is 3.7 + 3.05 = 6.75, so the
            // clip begins three quarters through.
            opening.rounds = Repeat(Dot(owner_.Position(), {0.37f, 0, 0.61f}), 1);
        }
    }

    void FindClips(Playback& playback) const {
        const auto find = [&](const std::string& name) -> const Clip* {
            // Having no name is normal and logs nothing. A name that the model lacks is logged at
            // each lookup, not each frame.
            if (!data_ || name.empty()) return nullptr;
            const Clip* clip = data_->FindClip(name);
            if (!clip) LogError("{}: the model has no clip \"{}\"", owner_.GetObject().Path(), name);
            return clip;
        };
        playback.clip = find(playback.clipName);
        playback.blendClip = find(playback.blendClipName);
    }

    bool Allows(const AnimatorController::Transition& transition, const Playback& current) const {
        // An empty list means from any state. Going to the state already current then takes a
        // trigger, or a bool that stays set would restart it at every update.
        const bool isFromHere = transition.from.empty() ? transition.to != current.state || transition.usesTrigger
                                                        : std::ranges::count(transition.from, current.state) > 0;
        // Exit time is counted in rounds, so 0.9 is nine tenths through the clip. Without a clip
        // there is nothing to wait for.
        const bool hasPlayed = !transition.exitTime || !current.clip || current.rounds >= *transition.exitTime;
        return isFromHere && hasPlayed && std::ranges::all_of(transition.conditions, [&](const auto& condition) {
                   return condition.Holds(values_[condition.parameter]);
               });
    }

    void TakeTransitions() {
        // Triggers are spent afterwards, so that one may move several layers.
        std::vector<int> used;
        for (size_t i = 0; i < layers_.size(); ++i) {
            for (const AnimatorController::Transition& transition : controller_.layers[i].transitions) {
                if (!Allows(transition, layers_[i].playbacks.back())) continue;
                Enter(i, transition.to, transition.fade);
                for (const auto& condition : transition.conditions) used.push_back(condition.parameter);
                // The first transition allowed wins, so their order in the controller is their
                // priority, and a layer takes at most one per update.
                break;
            }
        }
        for (const int parameter : used) {
            if (controller_.parameters[parameter].kind == Kind::Trigger) values_[parameter] = 0;
        }
    }

    float BlendShare(const Playback& playback) const {
        // Above 0 only when there is a blend clip, so callers may use that clip after testing the
        // share alone.
        return playback.blendClip && playback.blendParameter >= 0 ? Clamp01(values_[playback.blendParameter]) : 0;
    }

    void Advance(LayerState& layer, float seconds) {
        // A full change takes 0.1 seconds, and one from 1 to 0.5 takes half of that.
        layer.weight = MoveTowards(layer.weight, layer.wantedWeight, seconds / kLayerFadeSeconds);
        for (Playback& playback : layer.playbacks) {
            if (playback.weight < 1) playback.weight = Clamp01(playback.weight + seconds / playback.fadeSeconds);
            if (!playback.clip) continue;
            const float pace =
                owner_.speed * playback.speed * (playback.speedParameter < 0 ? 1 : values_[playback.speedParameter]);
            const float share = BlendShare(playback);
            // Both clips go round together, in a length between theirs. With 1 second and 0.5 at a
            // share of 0.5 it is 0.75, so 0.3 seconds at normal pace add 0.4 rounds.
            const float length = Lerp(playback.clip->length, share > 0 ? playback.blendClip->length : 0, share);
            // A negative pace stands still, so rounds never run backwards past events already
            // fired. A clip of no length counts a whole round per update, which lets exit times
            // pass.
            playback.rounds += length > 0 ? std::max(pace, 0.f) * seconds / length : 1;
        }
        // The current playback now covers the others completely, so they can go.
        if (layer.playbacks.back().weight >= 1)
            layer.playbacks.erase(layer.playbacks.begin(), layer.playbacks.end() - 1);
        // Goes by the wanted weight, so that events are muted as soon as the layer is switched
        // off, while its pose still fades.
        QueueDueEvents(layer.playbacks.back(), layer.wantedWeight <= 0);
    }

    // A layer that is switched off strikes no blows, but still keeps its promises.
    void QueueDueEvents(Playback& playback, bool isMuted) {
        if (!playback.clip || playback.clip->events.empty()) return;
        const Clip& clip = *playback.clip;
        // Stops at the first event not yet due, so a clip's events must be in order of time. In a
        // looping clip of 1 second with events at 0.2 and 0.8, 1.5 rounds fire three: both of the
        // first round and the 0.2 of the second.
        for (;; ++playback.eventsFired) {
            const size_t round = playback.eventsFired / clip.events.size();
            const Clip::Cue& event = clip.events[playback.eventsFired % clip.events.size()];
            if ((round > 0 && !clip.loops) || event.time > (playback.rounds - double(round)) * clip.length) return;
            // Muted events are still counted, so they do not come late when the layer is switched
            // on again.
            if (!isMuted || IsEndEvent(event.name)) events_.push_back(event.name);
        }
    }

    void CutShort(Playback& playback) {
        if (!playback.clip || playback.clip->events.empty()) return;
        const std::vector<Clip::Cue>& events = playback.clip->events;
        const size_t next = playback.eventsFired % events.size();
        // Every event of the last round has fired, so nothing is owed. With none fired at all, the
        // End events of the whole clip are.
        if (next == 0 && playback.eventsFired > 0) return;
        // With one of two events fired, only the second is looked at. The count stays as it is,
        // since only a layer's current playback queues events.
        for (const Clip::Cue& event : std::span(events).subspan(next)) {
            if (IsEndEvent(event.name)) events_.push_back(event.name);
        }
    }

    // Listeners may do anything, also hide the object, which comes back here; so the machine is settled beforehand.
    void RaiseEvents() {
        while (!events_.empty()) {
            const std::string_view name = events_.front();
            // Taken off before it is raised: a listener that hides the object starts this loop
            // again inside, and must not meet the same event twice.
            events_.pop_front();
            RunGuarded(&owner_, [&] { owner_.OnClipEvent.Raise(name); });
        }
    }

    Pose PoseOf(const Playback& playback, int node) const {
        const auto sample = [&](const Clip& clip) {
            // Both clips are sampled at the same share of their own length, which keeps a walk and
            // a run in step.
            return clip.Sample(node, playback.Share() * clip.length, data_->nodes[node].rest);
        };
        const float share = BlendShare(playback);
        return share > 0 ? Blend(sample(*playback.clip), sample(*playback.blendClip), share) : sample(*playback.clip);
    }

    Animator& owner_;
    const AnimatorController& controller_;
    // The model that the clip pointers and mask nodes belong to, or null while there is none.
    const ModelData* data_ = nullptr;
    // In the order of the controller's parameters, with bools and triggers as 0 or 1.
    std::vector<float> values_;
    std::vector<LayerState> layers_;
    // Views, so the names in the clips have to outlive the queue.
    std::deque<std::string_view> events_;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    BIND_FIELDS(fields, controller_, clip_, clips_, speed, isUnscaled);
}

Animator::Machine& Animator::GetMachine() const {
    // Not made in the constructor, because the machine reads the controller and the clip, which
    // Describe binds.
    if (!machine_) machine_ = std::make_unique<Machine>(const_cast<Animator&>(*this));
    return *machine_;
}

void Animator::DisableStep() {
    Listed::DisableStep();
    // An animator that never needed a machine owes no events, and none is made for it here.
    if (machine_ && !IsSceneEnding()) machine_->Interrupt();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = GetMachine().Value(name)) *slot = value;
}

float Animator::GetFloat(std::string_view name) const {
    const float* slot = GetMachine().Value(name);
    return slot ? *slot : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // A negative layer becomes a huge index, which FindLayer answers with null.
    if (LayerState* state = GetMachine().FindLayer(layer)) state->wantedWeight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    const LayerState* state = GetMachine().FindLayer(layer);
    return state ? state->wantedWeight : 0;
}

void Animator::ReplaceClip(std::string_view slot, std::string_view clip) {
    // Giving a slot its own name undoes a replacement. Playbacks under way have copied their clip
    // names and go on unchanged.
    clips_[std::string(slot)] = clip.empty() ? slot : clip;
}

void Animator::Play(std::string_view name, float fadeSeconds) {
    GetMachine().Enter(0, name, fadeSeconds);
}

std::string_view Animator::CurrentState(int layer) const {
    const LayerState* state = GetMachine().FindLayer(layer);
    // The view points into the playback, so copy it to keep it past the next update or Play.
    return state ? std::string_view(state->playbacks.back().state) : std::string_view();
}

float Animator::ClipLength(std::string_view clip) const {
    // Asks the model itself rather than the machine, so it also answers before the first update.
    const Model* model = GetComponent<Model>();
    const Clip* found = model ? model->model.Data().FindClip(clip) : nullptr;
    return found ? found->length : 0;
}

void Animator::Sample(const ModelData& data, int first, std::span<Pose> poses, std::span<float> blendShapes) const {
    GetMachine().Sample(data, first, poses, blendShapes);
}

void Animator::UpdateAll() {
    // Events show, hide and make animators.
    const std::vector<Handle<Animator>> animators(Live().begin(), Live().end());
    for (Animator* animator : animators) {
        // An earlier animator's listeners may have destroyed or hidden this one since the list was
        // copied. Those made meanwhile wait for the next call.
        if (!animator || !animator->IsLive()) continue;
        const float seconds = animator->isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // While time stands still nothing is taken or raised, and triggers stay set until it moves
        // again.
        if (seconds > 0) animator->GetMachine().Update(seconds);
    }
}

}  // namespace engine
