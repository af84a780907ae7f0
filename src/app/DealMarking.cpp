/*
 * Marks settled deals one at a time through a single AnalysisRunner. Waiting deals queue as pairs
 * of history row id and deal; running_ holds the id of the one under analysis. The runner's
 * Finished signal reaches Keep, which writes the marks and starts the next deal. CatchUp fills the
 * queue from the history once per object, as soon as the history can be had.
 */
#include "app/DealMarking.h"

#include "game/DealRecord.h"

#include <algorithm>
#include <vector>

DealMarking::DealMarking(review::PlayerMaker makePlayers, std::function<kebda::DealHistory*()> history,
                         QObject* parent)
    : QObject(parent), runner_(std::move(makePlayers)), history_(std::move(history))
{
    connect(&runner_, &review::AnalysisRunner::Finished, this, &DealMarking::Keep);
}

void DealMarking::Add(std::int64_t id, kebda::KeptDeal deal)
{
    waiting_.emplace_back(id, std::move(deal));
    CatchUp();
    // While an analysis runs, the new deal just waits its turn.
    if (!running_)
        StartNext();
}

void DealMarking::CatchUp()
{
    // While the history is not open this returns, leaving caughtUp_ false, so a later Add tries
    // again.
    kebda::DealHistory* history = caughtUp_ ? nullptr : history_();
    if (!history)
        return;
    caughtUp_ = true;
    const std::vector<kebda::HistoryRow> rows = history->Load();
    std::size_t taken = 0;
    // From the newest row back, skipping rows already marked, practice, abandoned, without a
    // record, or already running or waiting.
    for (auto row = rows.rbegin(); row != rows.rend() && taken < CatchUpLimit; ++row) {
        if (row->Marks || row->Practice || row->Deal.Abandoned || row->Record.empty() || row->Id == running_ ||
            std::any_of(waiting_.begin(), waiting_.end(), [&](const auto& waiting) { return waiting.first == row->Id; }))
            continue;
        // A record that does not parse is skipped and does not count toward the limit.
        if (std::optional<kebda::KeptDeal> deal = kebda::ParseDealRecord(row->Record)) {
            waiting_.emplace_back(row->Id, std::move(*deal));
            ++taken;
        }
    }
    if (!running_)
        StartNext();
}

void DealMarking::StartNext()
{
    running_.reset();
    // A deal of a level that has no players here is passed over.
    while (!running_ && !waiting_.empty()) {
        auto [id, deal] = std::move(waiting_.front());
        waiting_.pop_front();
        runner_.Start(deal);
        // A deal the runner would not start is dropped and the next one tried.
        if (runner_.Running())
            running_ = id;
    }
}

void DealMarking::Keep(const kebda::DealAnalysis& analysis)
{
    kebda::DealHistory* history = history_();
    // Marks are written only for a replayed analysis of a deal still running; the next deal starts
    // either way.
    if (running_ && analysis.Replayed && history &&
        history->RecordMarks(*running_, {analysis.PointsLeft, analysis.Mistakes, analysis.Blunders}))
        emit Marked();
    StartNext();
}
