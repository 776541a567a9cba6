// The screen layer that follows characters about: health bars, damage numbers and the ring that fills at a station.
// Hiding its object hides them all, and no bar is made meanwhile.
#pragma once

#include "engine/ui/widgets.h"
#include "game/foundation/utilities/object_pooling.h"
#include "game/prelude.h"

namespace game {

class CharacterBase;
class DamageNumber;
class UIHealth;

enum class HealthBarType { red, blue, green };

class UICharacters : public Component {
public:
    static inline Handle<UICharacters> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;

    // Makes or refreshes the character's bar, which lasts until its death. To be called every frame, after it moved.
    void SetHealth(CharacterBase* character, HealthBarType type);
    void RemoveHealth(const CharacterBase* character);
    // The character's bar, while it has one.
    UIHealth* BarOf(const CharacterBase* character) const;
    void SetDamage(int damage, const CharacterBase* character, bool isPlayerOrHelper);
    // The ring takes the place of the player's bar while it is open. `value` runs from 0 to 100.
    void Interaction(float value, bool isOpen, const CharacterBase* character);

    std::vector<Handle<UIHealth>> healths;
    bool isDamageOpen = true;
    bool isIndicatorOpen = false;

private:
    friend class DamageNumber;

    void RemoveBars(const std::function<bool(const CharacterBase*)>& isUnwanted);

    Handle<CanvasGroup> interactIndicator_;
    Handle<Image> interactIndicatorValue_;
    Template<UIHealth> healthGreen_, healthBlue_, healthRedLong_;
    Template<DamageNumber> damageTextPrefab_;
    ObjectPooling<DamageNumber> damageNumbers_;
};

}  // namespace game
