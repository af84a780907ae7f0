/*
 * Shows the background analysis of the review window's current deal. DealShown restarts the runner
 * whenever the deal changes record or cannot be replayed; Take stores the result, maps its
 * decisions to list points with DecisionsAtPoints, feeds the graph and rewrites the move list with
 * marks. ShowPoint rebuilds the decision tables for the point shown from atPoints_, so atPoints_
 * must be rebuilt with analysis_ before ShowPoint indexes it. ShowTexts sets every label and
 * chooses the status line, and runs again on each language change.
 */
#include "review/AnalysisPanel.h"

#include "review/AnalysisRunner.h"
#include "review/AnalysisTexts.h"
#include "review/DecisionPoints.h"
#include "review/DecisionTable.h"
#include "review/ResultGraph.h"
#include "review/ReviewWindow.h"
#include "toolkit/SpokenLine.h"

#include <QEvent>
#include <QLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace review {

// The runner is a child of the panel, so it goes with it; budget_ is copied once and used for
// every later run.
AnalysisPanel::AnalysisPanel(ReviewWindow& window, PlayerMaker makePlayers, const kebda::FairBudget& budget)
    : window_(window), budget_(budget), runner_(new AnalysisRunner(std::move(makePlayers), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* working = new QHBoxLayout;
    progress_ = new QProgressBar;
    // Until the first decision is counted the bar only shows that the analysis goes on.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->hide();
    status_ = new QLabel;
    status_->setWordWrap(true);
    working->addWidget(status_, 1);
    working->addWidget(progress_, 1);
    // The move shown beside the bar: one line less under a table twice its size.
    spoken_ = new toolkit::SpokenLine;
    spoken_->setWordWrap(true);
    // Index 0 puts the spoken line before the status and the bar; stretch 2 against 1 and 1 gives
    // it half the row.
    working->insertWidget(0, spoken_, 2);
    layout->addLayout(working);
    explanation_ = new QLabel;
    explanation_->setWordWrap(true);
    layout->addWidget(explanation_);
    standIn_ = new QLabel;
    standIn_->setWordWrap(true);
    layout->addWidget(standIn_);
    noDecision_ = new QLabel;
    noDecision_->setWordWrap(true);
    layout->addWidget(noDecision_);
    // The options beside the graph; many options scroll rather than make the window taller.
    auto* values = new QHBoxLayout;
    tables_ = new QWidget;
    tablesLayout_ = new QVBoxLayout(tables_);
    tablesLayout_->setContentsMargins(0, 0, 0, 0);
    // The stretch stays last; ShowPoint inserts each table before it, so the tables gather at the
    // top.
    tablesLayout_->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(tables_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // A few lines at the least: at twice the size the table leaves little of the screen.
    scroll->setMinimumHeight(fontMetrics().height() * 4);
    values->addWidget(scroll, 3);
    graph_ = new ResultGraph;
    values->addWidget(graph_, 2);
    layout->addLayout(values, 1);

    connect(runner_, &AnalysisRunner::Finished, this, &AnalysisPanel::Take);
    connect(runner_, &AnalysisRunner::Progressed, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
    connect(&window_, &ReviewWindow::DealShown, this, &AnalysisPanel::DealShown);
    connect(&window_, &ReviewWindow::PointShown, this, &AnalysisPanel::ShowPoint);
    // The labels get texts before DealShown, which calls ShowTexts again once it knows whether a
    // run has started for the deal already shown.
    ShowTexts();
    window_.SetValuesPanel(this);
    DealShown();
    ShowPoint(window_.Current());
}

AnalysisPanel::~AnalysisPanel() = default;

bool AnalysisPanel::Analysing() const
{
    return runner_->Running();
}

std::vector<DecisionTable*> AnalysisPanel::Tables() const
{
    // Only direct children are taken, and ShowPoint deletes old tables at once, so this lists the
    // tables of the point shown and nothing else.
    const QList<DecisionTable*> tables = tables_->findChildren<DecisionTable*>(QString(), Qt::FindDirectChildrenOnly);
    return {tables.begin(), tables.end()};
}

QString AnalysisPanel::Spoken() const
{
    return spoken_->text();
}

QString AnalysisPanel::Explanation() const
{
    // isVisibleTo(this) asks only whether ShowPoint left the label shown, so the text reads the
    // same whether or not the panel itself is on screen.
    return explanation_->isVisibleTo(this) ? explanation_->text() : QString();
}

QString AnalysisPanel::StandIn() const
{
    return standIn_->isVisibleTo(this) ? standIn_->text() : QString();
}

QString AnalysisPanel::Status() const
{
    return status_->text();
}

void AnalysisPanel::ShowTexts()
{
    explanation_->setText(tr("„Minden lap látszik”: ami elérhető volt, nem hiba. A jelölés csak abból jön, amit tudtál."));
    standIn_->setText(tr("A gépi játékosok az erős szinten játszottak: az értékelésben a klasszikus játékosok álltak a helyükre."));
    noDecision_->setText(tr("Ezt a lépést nem te döntötted el."));
    progress_->setAccessibleName(tr("Kiértékelés"));
    const ReviewedDeal* deal = window_.Deal();
    // Order matters: a run going wins; then an analysis that could not replay the deal; then a
    // deal with a problem and no analysis; anything else clears the line, which hides it.
    if (Analysing())
        status_->setText(tr("Kiértékelés folyik…"));
    else if (analysis_ && !analysis_->Replayed)
        status_->setText(tr("Ez az osztás nem értékelhető ki."));
    else if (!analysis_ && deal && deal->Problem() != ReviewProblem::None)
        status_->setText(tr("Ez az osztás nem értékelhető ki."));
    else
        status_->clear();
    status_->setVisible(!status_->text().isEmpty());
}

void AnalysisPanel::DealShown()
{
    const ReviewedDeal* deal = window_.Deal();
    const bool playable = deal && deal->Problem() == ReviewProblem::None;
    // The same record shown again keeps both the analysis and any run still going; anything else
    // drops them, and Forget makes sure a dropped run's Finished never arrives.
    if (!playable || deal->Row().Record != analysedRecord_) {
        runner_->Forget();
        analysis_.reset();
        analysedRecord_.clear();
        graph_->SetSeries({});
        if (playable) {
            analysedRecord_ = deal->Row().Record;
            // Back to the busy bar until the new run reports its first count.
            progress_->setRange(0, 0);
            runner_->Start(deal->Deal(), budget_);
        }
    }
    // deal is dereferenced only when analysis_ survived above, which needs a playable deal with
    // the same record.
    atPoints_ = analysis_ ? DecisionsAtPoints(deal->Points(), *analysis_) : std::vector<std::vector<std::size_t>>{};
    progress_->setVisible(Analysing());
    ShowTexts();
    MarkMoves();
}

void AnalysisPanel::Take(const kebda::DealAnalysis& analysis)
{
    analysis_ = analysis;
    const ReviewedDeal* deal = window_.Deal();
    // Finished comes only from the run DealShown started and has not forgotten since, so the deal
    // shown is the one analysed.
    atPoints_ = DecisionsAtPoints(deal->Points(), *analysis_);
    graph_->SetSeries(analysis_->Series);
    progress_->hide();
    ShowTexts();
    MarkMoves();
    // After MarkMoves, so the tables and the spoken line use the marked list text.
    ShowPoint(window_.Current());
    emit Analysed();
}

void AnalysisPanel::MarkMoves()
{
    // An analysis that could not replay the deal leaves the list as it was.
    if (!analysis_ || !analysis_->Replayed)
        return;
    const std::vector<ReviewPoint>& points = window_.Deal()->Points();
    QListWidget& moves = window_.Moves();
    // Bounded by both the points and the list's rows; atPoints_ holds one entry per point.
    for (std::size_t point = 0; point < points.size() && int(point) < moves.count(); ++point) {
        const PointMark mark = MarkOfPoint(atPoints_[point], *analysis_);
        const QString text = MarkedMove(points[point].Move, mark.Mark, mark.Loss);
        QListWidgetItem* item = moves.item(int(point));
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, text);
    }
    window_.SetDealNote(PointsLeftText(analysis_->PointsLeft));
}

void AnalysisPanel::ShowPoint(int point)
{
    // Deleted at once rather than later, so Tables and the layout never see the old tables.
    for (DecisionTable* table : Tables())
        delete table;
    const ReviewedDeal* deal = window_.Deal();
    // Point -1 or any index past the points shows no move and no tables.
    const bool shown = deal && point >= 0 && point < int(deal->Points().size());
    const bool known = shown && analysis_ && analysis_->Replayed;
    explanation_->setVisible(known);
    standIn_->setVisible(known && analysis_->ClassicStandIn);
    graph_->setVisible(known);
    // Null when nothing is known; the next line dereferences it only behind known.
    const std::vector<std::size_t>* decisions = known ? &atPoints_[std::size_t(point)] : nullptr;
    noDecision_->setVisible(known && decisions->empty());
    if (!shown) {
        spoken_->Show(QString());
        return;
    }

    // -1 tells the graph no decision is current; with two decisions at one point, the last one's
    // index is kept.
    int current = -1;
    if (decisions) {
        for (const std::size_t d : *decisions) {
            // Made in its place, so that it sizes its rows in the window's font.
            auto* table = new DecisionTable(analysis_->Decisions[d], tables_);
            tablesLayout_->insertWidget(tablesLayout_->count() - 1, table);
            // Shown at once, not on the next turn of the loop: Tab and a reader find it now.
            table->show();
            // Tab goes through the tables as they stand, then to the graph.
            setTabOrder(&table->Options(), graph_);
            current = int(d);
        }
    }
    graph_->SetCurrent(current);
    window_.FitValues();
    // Said only when the list is not heard already: a reader speaks the list's new line itself.
    const QListWidgetItem* line = window_.Moves().item(point);
    const QString move = line ? line->text() : QString();
    if (window_.Moves().hasFocus())
        spoken_->Show(move);
    else
        spoken_->Say(move);
}

void AnalysisPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && explanation_)
        ShowTexts();
}

} // namespace review
