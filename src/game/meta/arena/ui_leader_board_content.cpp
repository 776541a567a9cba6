/*
 * Fills one leaderboard row, either all at once through SetUser or, while the row travels, only
 * its rank or its score.
 */
#include "game/meta/arena/ui_leader_board_content.h"

#include "game/foundation/utilities/concat.h"

namespace game {

REGISTER_COMPONENT(UILeaderBoardContent);

void UILeaderBoardContent::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_rank, txt_name, txt_win, img_flag, player_bg, card_);
}

void UILeaderBoardContent::SetUser(int rank, const std::string& userName, int score, Sprite flag, bool isPlayer) {
    // This has to come before the card is switched on, or a row without a valid rank would show.
    if (rank < 1) return;
    card_->GetObject().SetActive(true);
    if (isPlayer) card_->sprite = player_bg;
    SetRank(rank);
    SetScore(score);
    txt_name->text = userName;
    img_flag->sprite = flag;
}

void UILeaderBoardContent::SetRank(int rank) const {
    txt_rank->text = Concat("#", rank);
}

void UILeaderBoardContent::SetScore(int score) const {
    txt_win->text = std::to_string(score);
}

}  // namespace game
