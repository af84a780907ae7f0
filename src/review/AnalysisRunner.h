#pragma once

#include "analysis/DealAnalysis.h"
#include "analysis/FairValues.h"
#include "game/KeptDeal.h"
#include "review/ReviewedDeal.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>

namespace review {

// Analyses a deal in the pool's threads, with computer players of its own, so that the
// window keeps answering; the result comes back in the window's thread. A deal that follows
// before the last is done stops the last one at its next decision, its result dropped:
// nothing waits for it, and it writes nowhere but into its own copy. The pool outlives every
// window and waits for it at the program's end.
class AnalysisRunner : public QObject {
    Q_OBJECT

public:
    explicit AnalysisRunner(PlayerMaker makePlayers, QObject* parent = nullptr);
    ~AnalysisRunner() override;

    // Starts on `deal`; a level without computer players here is never analysed.
    void Start(const kebda::KeptDeal& deal, const kebda::FairBudget& budget = {});
    // Drops a run still going: its result will not come.
    void Forget();
    bool Running() const { return watcher_ != nullptr; }
    // How long the last delivered analysis took, in milliseconds.
    qint64 LastMilliseconds() const { return lastMilliseconds_; }

signals:
    // Decisions valued so far, of how many the deal has.
    void Progressed(int done, int total);
    void Finished(const kebda::DealAnalysis& analysis);

private:
    PlayerMaker makePlayers_;
    QFutureWatcher<kebda::DealAnalysis>* watcher_ = nullptr;
    QElapsedTimer clock_;
    qint64 lastMilliseconds_ = 0;
};

} // namespace review
