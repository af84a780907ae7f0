#pragma once

#include "history/HistoryRow.h"

#include <cstddef>
#include <span>
#include <vector>

namespace kebda {

// The scores of the deals that fall on one pixel column of the chart: where the line enters
// and leaves the column and how far it reaches up and down inside it.
struct ScoreColumn {
    std::size_t FirstRow = 0;  // index of the column's first deal
    Indexed<int, 1, 4> First, Last, Low, High;
    bool operator==(const ScoreColumn&) const = default;
};

// At most `columns` columns over `rows`, in order; one per deal when the deals fit. A chart
// drawn from them looks like one drawn from every deal, at a cost set by its width.
std::vector<ScoreColumn> ScoreColumns(std::span<const HistoryRow> rows, int columns);

} // namespace kebda
