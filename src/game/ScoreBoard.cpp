#include "game/ScoreBoard.h"

#include <string>

namespace kebda {

namespace {

std::string RightAligned(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace

void ShowPoint(Board& board, const PerPlayer<int>& points, const PerPlayer<int>& gains)
{
    for (int p = 1; p <= 4; ++p) {
        std::string caption = RightAligned(points[p], 6);
        if (gains[p] != 0)
            caption += "  (" + std::string(gains[p] > 0 ? "+" : "") + std::to_string(gains[p]) + ") ";
        board.ScoreCaption[p] = caption;
    }
    board.ScoreVisible.fill(true);
}

void ShowArrow(const GameState& state, Board& board, int player)
{
    if (state.GameOver)
        return;
    board.ArrowVisible.fill(false);
    if (player >= 1 && player <= 4)
        board.ArrowVisible[player] = true;
}

} // namespace kebda
