/*
 * Builds the four score captions and sets the turn arrows, writing only Board fields for the view
 * to mirror. ShowPoint formats each caption in a stack buffer and copies it into the caption
 * string it replaces.
 */
#include "game/ScoreBoard.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace kebda {

void ShowPoint(Board& board, const PerPlayer<int>& points, const PerPlayer<int>& gains)
{
    for (int p = 1; p <= 4; ++p) {
        // Built in place: the captions change several times a deal, which should not allocate.
        char caption[40];
        // Twelve bytes hold any int with its sign. A caption is at most 11 + 3 + 1 + 11 + 2 = 28
        // bytes, inside the 40. Example: 42 is written as "42", moved right by four and padded to
        // "    42"; a gain of 5 then makes "    42  (+5) ".
        char* end = std::to_chars(caption, caption + 12, points[p]).ptr;
        const std::ptrdiff_t digits = end - caption;
        // A number of six or more characters is kept whole, not cut.
        if (digits < 6) {
            std::memmove(caption + 6 - digits, caption, static_cast<std::size_t>(digits));
            std::memset(caption, ' ', static_cast<std::size_t>(6 - digits));
            end = caption + 6;
        }
        if (gains[p] != 0) {
            end = std::copy_n("  (", 3, end);
            if (gains[p] > 0)
                *end++ = '+';
            end = std::to_chars(end, end + 12, gains[p]).ptr;
            end = std::copy_n(") ", 2, end);
        }
        board.ScoreCaption[p].assign(caption, end);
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
