#pragma once

#include "game/KeptDeal.h"
#include "history/DealHistory.h"
#include "review/AnalysisRunner.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

// Analyses each settled deal in the background, one after another, and keeps what the
// analysis found in the player's decisions beside the deal's row, for the statistics. Play
// goes on meanwhile; a deal still waiting when the program ends is simply not marked.
class DealMarking : public QObject {
    Q_OBJECT

public:
    DealMarking(review::PlayerMaker makePlayers, std::function<kebda::DealHistory*()> history,
                QObject* parent = nullptr);

    // The deal of history row `id`, as its record plays it.
    void Add(std::int64_t id, kebda::KeptDeal deal);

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
};
