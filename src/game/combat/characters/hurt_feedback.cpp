/*
 * Listens to the health system's OnHit from creation on, and answers with a flash and a sound. The
 * models are gathered once, so one added later does not flash.
 */
#include "engine/render/model.h"
#include "game/combat/characters/health_system_base.h"
#include "game/foundation/audio/sound_holder.h"

namespace game {

// Flashes a friendly character's models, and sounds, whenever he is hit.
class HurtFeedback : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, color_, sound_); }

    void CreationStep() override {
        models_ = GetComponentsInChildren<Model>();
        NeedComponent<HealthSystemBase>().OnHit.Subscribe(this, &HurtFeedback::Show);
    }

private:
    // Takes no damage value, so a light hit looks like a heavy one.
    void Show() {
        for (const Handle<Model>& model : models_) model->Flash(color_);
        if (sound_) sound_->PlaySound();
    }

    Color color_ = Color::Hex(0xff3828, 0.6f);
    Handle<SoundHolder> sound_;
    std::vector<Handle<Model>> models_;
};

REGISTER_COMPONENT(HurtFeedback);

}  // namespace game
