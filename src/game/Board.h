#pragma once

#include "game/GameState.h"

#include <string>

namespace kebda {

// The state of the table's controls that the rules read or write: captions, hints,
// visibility, tags. The window mirrors it onto its real controls after every event;
// a headless player keeps it as it is.
struct ButtonModel {
    std::string Caption;
    std::string Hint;
    bool Visible = false;
    bool Enabled = true;
    bool operator==(const ButtonModel&) const = default;
};

struct IconModel {
    bool Visible = false;
    std::string Hint;
    bool operator==(const IconModel&) const = default;
};

struct Board {
    PerPlayer<int> PileTag;     // the Tag of DM, DP, DT, DZ: the card the pile accepts next
    PerPlayer<int> PileCard;    // the face the pile image shows, 0 = an empty teal card
    Indexed<int, 1, 8> HandTag; // H1..H8: the card each hand image shows
    Indexed<bool, 1, 8> HandVisible;
    bool HandsInRow = false;    // the hand images stand in their dealt row (from the first deal on)
    ButtonModel Pass;
    PerPlayer<ButtonModel> Offer;  // SL1..SL4
    PerPlayer<bool> ArrowVisible;
    PerPlayer<IconModel> Smile;
    bool LogoVisible = false;      // KebdaImage
    TopLeft LogoPos{0, 136};
    PerPlayer<std::string> ScoreCaption{"999999", "999999", "999999", "999999"};
    PerPlayer<bool> ScoreVisible;
    bool HintHandVisible = false;
    TopLeft HintHandPos{8, 400};
    bool TimerEnabled = false;     // GoTimer
    bool operator==(const Board&) const = default;
};

} // namespace kebda
