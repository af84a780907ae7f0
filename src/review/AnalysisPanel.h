#pragma once

#include "analysis/DealAnalysis.h"
#include "analysis/FairValues.h"
#include "review/ReviewedDeal.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace toolkit {
class SpokenLine;
}

namespace review {

class AnalysisRunner;
class DecisionTable;
class ResultGraph;
class ReviewWindow;

// What seat 1's choices in the deal of a review window were worth. Each deal shown is
// analysed in the background; once done, the moves that carried a mistake out are marked in
// the list, the heading tells the points left on the table, and for the move shown the panel
// gives the options of the decision it carried out, with the graph of the deal's expected
// result below.
class AnalysisPanel : public QWidget {
    Q_OBJECT

public:
    // Takes its place in `window`'s values box; `makePlayers` gives the analysis players of
    // its own.
    AnalysisPanel(ReviewWindow& window, PlayerMaker makePlayers, const kebda::FairBudget& budget = {});
    ~AnalysisPanel() override;

    // The analysis of the deal shown, once it has come.
    const std::optional<kebda::DealAnalysis>& Analysis() const { return analysis_; }
    bool Analysing() const;
    AnalysisRunner& Runner() const { return *runner_; }
    // The decisions the move shown carried out, one table each.
    std::vector<DecisionTable*> Tables() const;
    // The move shown and its mark, as a screen reader hears it when the list is not in focus.
    QString Spoken() const;
    // The lines above the tables: what the all-cards values mean, and who stood in.
    QString Explanation() const;
    QString StandIn() const;
    QString Status() const;
    ResultGraph& Graph() const { return *graph_; }
    QProgressBar& Progress() const { return *progress_; }

signals:
    // The analysis of the deal shown has come and is shown.
    void Analysed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    void DealShown();
    void Take(const kebda::DealAnalysis& analysis);
    // The marks in the list and the note in the heading.
    void MarkMoves();
    void ShowPoint(int point);

    ReviewWindow& window_;
    kebda::FairBudget budget_;
    AnalysisRunner* runner_;
    // The record the analysis belongs to: the same deal shown again keeps it.
    std::string analysedRecord_;
    std::optional<kebda::DealAnalysis> analysis_;
    std::vector<std::vector<std::size_t>> atPoints_;
    QProgressBar* progress_;
    QLabel* status_;
    toolkit::SpokenLine* spoken_;
    QLabel* explanation_;
    QLabel* standIn_;
    QLabel* noDecision_;
    QWidget* tables_;
    QVBoxLayout* tablesLayout_;
    ResultGraph* graph_;
};

} // namespace review
