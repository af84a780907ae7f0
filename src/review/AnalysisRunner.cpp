#include "review/AnalysisRunner.h"

#include "game/ComputerPlayer.h"
#include "history/HistoryRow.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace review {

AnalysisRunner::AnalysisRunner(PlayerMaker makePlayers, QObject* parent)
    : QObject(parent), makePlayers_(std::move(makePlayers))
{
}

// The watcher goes with the runner; a run still going finishes in the pool unheard.
AnalysisRunner::~AnalysisRunner() = default;

void AnalysisRunner::Forget()
{
    if (!watcher_)
        return;
    watcher_->disconnect(this);
    // A run not begun yet is skipped; one begun runs on unheard.
    watcher_->future().cancel();
    watcher_->deleteLater();
    watcher_ = nullptr;
}

void AnalysisRunner::Start(const kebda::KeptDeal& deal, const kebda::FairBudget& budget)
{
    Forget();
    // Players of the run's own: the window's players stay in the window's thread.
    std::shared_ptr<kebda::ComputerPlayer> players = makePlayers_(deal.Level);
    if (!players)
        return;
    const bool classic = deal.Level == kebda::ClassicLevel;
    auto promise = std::make_shared<QPromise<kebda::DealAnalysis>>();
    watcher_ = new QFutureWatcher<kebda::DealAnalysis>(this);
    QFutureWatcher<kebda::DealAnalysis>* watcher = watcher_;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (watcher != watcher_ || watcher->future().resultCount() == 0)
            return;
        lastMilliseconds_ = clock_.elapsed();
        const kebda::DealAnalysis analysis = watcher->result();
        Forget();
        emit Finished(analysis);
    });
    watcher->setFuture(promise->future());
    promise->start();
    clock_.start();
    QThreadPool::globalInstance()->start([promise, players, deal, classic, budget] {
        if (!promise->isCanceled())
            promise->addResult(kebda::AnalyseDeal(deal, *players, classic, budget));
        promise->finish();
    });
}

} // namespace review
