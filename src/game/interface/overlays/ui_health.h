// The health bars that `UICharacters` keeps over the player, his helper, bosses and the arena's opponent.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class CharacterBase;

class UIHealth : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void SetHealth(CharacterBase& owner);
    virtual void UpdateHealth();

    Handle<CharacterBase> character;
    Handle<Image> healthBar;

protected:
    // Moves the bar this share of the way to its character, and fills it.
    void Show(float health, float followShare);

private:
    // Lags behind a loss, to show how much a hit took.
    Handle<Image> lossBar_;
};

// A friend fights at the hero's side, where its bar would lie on his: it then stands just above his.
class UIHealthHelper : public UIHealth {
public:
    void UpdateHealth() override;

private:
    void KeepClearOfTheHero();
};

class UIHealthPlayer : public UIHealth {
public:
    void Describe(Fields& fields) override;
    void UpdateHealth() override;

    // The vendor's shield.
    Handle<Image> extraHealthBar;
};

// A boss's bar keeps below the HUD's top row, and below the banner of his name while it shows, as it would pass under
// them when he stands at the top. Once he has left the screen, it goes with him.
class UIEnemyHealth : public UIHealth {
public:
    void Describe(Fields& fields) override;
    void SetHealth(CharacterBase& owner) override;
    void UpdateHealth() override;

    Handle<Text> txt_name;

private:
    void KeepBelowTheHud();
};

}  // namespace game
