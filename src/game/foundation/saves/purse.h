// Gold spent on a purchase. A button that offers something for gold looks payable exactly when `CanPay` says so, and
// its tap pays through `Pay`, which asks the same question again: the gold may have gone elsewhere since the button was
// put up, and then nothing is taken, bought or saved.
#pragma once

namespace game {

class Purse {
public:
    // The gold covers the price.
    static bool CanPay(float price);
    // Takes the price and answers true, or takes nothing and answers false. What is bought is handed over before the
    // gold is stored, so that everybody who follows the gold sees it bought.
    template <class Handover>
    [[nodiscard]] static bool Pay(float price, Handover&& handOver);
    [[nodiscard]] static bool Pay(float price) {
        return Pay(price, [] {});
    }
    // Takes as much of `most` as there is gold for, and answers how much that was: nothing when there is no gold.
    static float PayUpTo(float most);

private:
    static void Take(float price);
};

template <class Handover>
bool Purse::Pay(float price, Handover&& handOver) {
    if (!CanPay(price)) return false;
    handOver();
    Take(price);
    return true;
}

}  // namespace game
