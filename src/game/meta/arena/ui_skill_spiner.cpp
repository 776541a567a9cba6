/*
 * Plays a reel's spin as one timeline of drops, with two images that take turns in the window.
 * Both public entries lead to Spin and differ only in how an image is moved. An image gets its
 * next skill while it waits above the window, so the result is loaded one drop before it lands.
 */
#include "game/meta/arena/ui_skill_spiner.h"

#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/text/localization.h"

namespace game {
namespace {
constexpr float kDropSeconds = 0.15f;
}

REGISTER_COMPONENT(UISkillSpiner);

void UISkillSpiner::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_rewardIcon, img_rewardIconSpin, centerPos, topPos, botPos, isSetNativeSize, txt_skillName);
}

void UISkillSpiner::CreationStep() {
    if (txt_skillName) txt_skillName->text.clear();
}

void UISkillSpiner::BeginSpinY(int spinTime, const SkillScriptable* selectedSkill, Callback onComplete) {
    // Leaves x alone, so images that stand beside the markers keep their column.
    const Mover moveY = [](Object& image, Vec3 to, float duration) { return tween::MoveLocalY(image, to.y, duration); };
    Spin(moveY, spinTime, selectedSkill, std::move(onComplete));
}

void UISkillSpiner::BeginSpin(int spinTime, const SkillScriptable* selectedSkill, Callback onComplete) {
    Spin(tween::MoveLocal, spinTime, selectedSkill, std::move(onComplete));
}

void UISkillSpiner::Spin(Mover move, int spinTime, const SkillScriptable* selectedSkill, Callback onComplete) {
    const Tween run = tween::Timeline(*this);
    const auto drop = [&](Handle<Image> leaving, Handle<Image> coming, const SkillScriptable* next) {
        // Both images move together; only then is the one that left put back on top with a new
        // skill, out of the window.
        run.Append(move(coming->GetObject(), centerPos->LocalPosition(), kDropSeconds).SetEase(Ease::Linear))
            .Join(move(leaving->GetObject(), botPos->LocalPosition(), kDropSeconds).SetEase(Ease::Linear))
            .Call([this, leaving, next] {
                leaving->GetObject().SetLocalPosition(topPos->LocalPosition());
                Show(*leaving, next ? *next : *Random.Pick(GamePlayManager::Instance->SkillScriptables));
                PlayOnce("reel_tick");
            });
    };
    for (int turn = 1; turn <= spinTime; ++turn) {
        // On the last turn this drop loads the result into img_rewardIcon, and the next brings it
        // down. With a spinTime of 3 there are six drops: the fifth loads the skill, the sixth
        // lands it.
        drop(img_rewardIcon, img_rewardIconSpin, turn == spinTime ? selectedSkill : nullptr);
        drop(img_rewardIconSpin, img_rewardIcon, nullptr);
    }
    run.OnComplete(this, [this, selectedSkill, onComplete] {
        img_rewardIcon->GetObject().SetActive(true);
        // Shown again because the last drop gave the other image a random skill, and Show wrote
        // that skill's name into the shared text.
        Show(*img_rewardIcon, *selectedSkill);
        tween::PunchScale(img_rewardIcon->GetObject(), Vec3::One() * 0.15f, 0.25f);
        PlayOnce("reel_stop");
        onComplete();
    });
}

void UISkillSpiner::Show(Image& image, const SkillScriptable& skill) const {
    image.sprite = skill.image;
    if (isSetNativeSize) image.NeedComponent<Rect>().size = skill.image.Size();
    if (txt_skillName) txt_skillName->text = Localize(skill.skillNameLocalizationKey);
}

}  // namespace game
