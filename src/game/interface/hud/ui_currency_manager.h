// The banker, on the layer of the gold counter. Gold and souls that have arrived wait in its pools, and are written to
// the saved values every 20th frame while the layer is shown, and when the scene ends.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UICurrencyManager : public Component {
public:
    static constexpr int kFramesPerBanking = 20;
    static inline Handle<UICurrencyManager> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void DestroyStep() override;

    void MoneySetActive(bool isActive) { goldTransform->SetActive(isActive); }

    // The gold counter, which flying coins aim at.
    Handle<Object> goldTransform;
    Handle<Text> txt_money;

    float CurrencyValuePool = 0;
    // Coins that have dropped but were not collected; paid only when the scene ends.
    float CurrencyLevelEndPool = 0;
    float SoulValuePool = 0;

private:
    void BankSouls();
};

}  // namespace game
