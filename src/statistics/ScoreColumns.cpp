/*
 * Splits the rows into at most `columns` consecutive, near-equal groups, and keeps each seat's
 * first, last, lowest and highest score in each group.
 */
#include "statistics/ScoreColumns.h"

#include <algorithm>

namespace kebda {

std::vector<ScoreColumn> ScoreColumns(std::span<const HistoryRow> rows, int columns)
{
    std::vector<ScoreColumn> result;
    const std::size_t n = rows.size();
    const std::size_t count = std::min<std::size_t>(n, static_cast<std::size_t>(std::max(columns, 0)));
    result.reserve(count);
    for (std::size_t c = 0; c < count; ++c) {
        // Integer bounds spread the rows evenly: 10 rows over 4 columns start groups at 0, 2, 5
        // and 7.
        const std::size_t begin = c * n / count;
        const std::size_t end = (c + 1) * n / count;
        ScoreColumn column;
        column.FirstRow = begin;
        column.First = column.Last = column.Low = column.High = rows[begin].Deal.Scores;
        for (std::size_t r = begin + 1; r < end; ++r) {
            const Indexed<int, 1, 4>& scores = rows[r].Deal.Scores;
            for (int p = 1; p <= 4; ++p) {
                column.Low[p] = std::min(column.Low[p], scores[p]);
                column.High[p] = std::max(column.High[p], scores[p]);
            }
            column.Last = scores;
        }
        result.push_back(column);
    }
    return result;
}

} // namespace kebda
