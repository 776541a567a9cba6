// One row of a leaderboard. It is blank until it is given a user.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class UILeaderBoardContent : public Component {
public:
    void Describe(Fields& fields) override;

    // Nobody ranks above the first: for such a rank the row stays blank.
    void SetUser(int rank, const std::string& userName, int score, Sprite flag, bool isPlayer);
    void SetRank(int rank) const;
    void SetScore(int score) const;

    Handle<Text> txt_rank, txt_name, txt_win;
    Handle<Image> img_flag;
    Sprite player_bg;

private:
    // The row's picture, with all that it shows below it.
    Handle<Image> card_;
};

}  // namespace game
