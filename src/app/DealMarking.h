#pragma once

#include "game/KeptDeal.h"
#include "history/DealHistory.h"
#include "review/AnalysisRunner.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

// Analyses each settled deal in the background, one after another, and keeps what the
// analysis found in the player's decisions beside the deal's row, for the statistics. Play
// goes on meanwhile; a deal still waiting when the program ends is simply not marked, and
// is found again by the next run's catching up.
class DealMarking : public QObject {
    Q_OBJECT

public:
    DealMarking(review::PlayerMaker makePlayers, std::function<kebda::DealHistory*()> history,
                QObject* parent = nullptr);

    // At most this many older deals are caught up in a run: a long history is marked over
    // several, not with a core kept busy for an hour.
    static constexpr std::size_t CatchUpLimit = 200;

    // The deal of history row `id`, as its record plays it; then the older deals, once.
    void Add(std::int64_t id, kebda::KeptDeal deal);
    // Once a run, when the history is open: the recorded deals that count and are not marked
    // yet (say, from before deals were marked, or left waiting at the end of a run), the
    // newest first, after the deals already waiting.
    void CatchUp();

signals:
    // A deal's marks reached the history.
    void Marked();

private:
    void StartNext();
    void Keep(const kebda::DealAnalysis& analysis);

    review::AnalysisRunner runner_;
    std::function<kebda::DealHistory*()> history_;
    std::deque<std::pair<std::int64_t, kebda::KeptDeal>> waiting_;
    std::optional<std::int64_t> running_;
    bool caughtUp_ = false;
};
