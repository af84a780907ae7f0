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

// The watcher goes with the runner; a run still going stops at its next decision, unheard.
AnalysisRunner::~AnalysisRunner() = default;

void AnalysisRunner::Forget()
{
    if (!watcher_)
        return;
    watcher_->disconnect(this);
    // A run not begun yet is skipped; one begun stops at its next decision, unheard.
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
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, [this, watcher](int done) {
        if (watcher == watcher_)
            emit Progressed(done, watcher->progressMaximum());
    });
    QThreadPool::globalInstance()->start([promise, players, deal, classic, budget] {
        // A run forgotten stops at its next decision.
        const kebda::AnalysisProgress progress = [&promise](std::size_t done, std::size_t total) {
            promise->setProgressRange(0, int(total));
            promise->setProgressValue(int(done));
            return !promise->isCanceled();
        };
        if (!promise->isCanceled()) {
            kebda::DealAnalysis analysis = kebda::AnalyseDeal(deal, *players, classic, budget, progress);
            if (!analysis.Stopped)
                promise->addResult(std::move(analysis));
        }
        promise->finish();
    });
}

} // namespace review
