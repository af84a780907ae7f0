#include "app/DealMarking.h"

DealMarking::DealMarking(review::PlayerMaker makePlayers, std::function<kebda::DealHistory*()> history,
                         QObject* parent)
    : QObject(parent), runner_(std::move(makePlayers)), history_(std::move(history))
{
    connect(&runner_, &review::AnalysisRunner::Finished, this, &DealMarking::Keep);
}

void DealMarking::Add(std::int64_t id, kebda::KeptDeal deal)
{
    waiting_.emplace_back(id, std::move(deal));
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
        if (runner_.Running())
            running_ = id;
    }
}

void DealMarking::Keep(const kebda::DealAnalysis& analysis)
{
    kebda::DealHistory* history = history_();
    if (running_ && analysis.Replayed && history &&
        history->RecordMarks(*running_, {analysis.PointsLeft, analysis.Mistakes, analysis.Blunders}))
        emit Marked();
    StartNext();
}
