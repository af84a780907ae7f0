#include "review/DecisionTable.h"

#include "review/AnalysisTexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

namespace review {

QString DecisionTable::OptionLine(const kebda::DecisionAnalysis& decision, int option)
{
    QStringList marks;
    if (option == decision.Taken)
        marks << tr("választottad");
    if (option == decision.BestFair)
        marks << tr("legjobb");
    const QString text = OptionText(decision.Options[std::size_t(option)].Option);
    return marks.isEmpty() ? text : tr("%1 (%2)").arg(text, marks.join(QStringLiteral(", ")));
}

DecisionTable::DecisionTable(const kebda::DecisionAnalysis& decision, QWidget* parent)
    : QWidget(parent), best_(decision.BestFair), taken_(decision.Taken), marked_(decision.Mark != kebda::DecisionMark::None)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    verdict_ = new QLabel(MarkText(decision.Mark, decision.Loss));
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(verdict_);

    const int rows = int(decision.Options.size());
    // A child from the start: it measures its rows in the window's font.
    options_ = new QTableWidget(rows, 3, this);
    options_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows go through the cells, Tab on to the next control.
    options_->setTabKeyNavigation(false);
    options_->setSelectionBehavior(QAbstractItemView::SelectRows);
    options_->setSelectionMode(QAbstractItemView::SingleSelection);
    options_->setWordWrap(false);
    options_->verticalHeader()->hide();
    options_->setHorizontalHeaderLabels({tr("Lehetőség"), tr("Minden lap látszik"), tr("Amit tudtál")});
    options_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    options_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    options_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    options_->setAccessibleName(tr("Lehetőségek: %1").arg(verdict_->text()));
    for (int row = 0; row < rows; ++row) {
        const kebda::OptionAnalysis& option = decision.Options[std::size_t(row)];
        auto* name = new QTableWidgetItem(OptionLine(decision, row));
        auto* allCards = new QTableWidgetItem(QString::number(option.AllCards));
        auto* fair = new QTableWidgetItem(FairText(option.Fair));
        allCards->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fair->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        options_->setItem(row, 0, name);
        options_->setItem(row, 1, allCards);
        options_->setItem(row, 2, fair);
    }
    // The option taken is marked, and is the table's current cell only once the table has the
    // focus: a table tells a reader of a new current cell as if it had the focus, and the
    // reader would say the cell instead of the move just stepped to.
    options_->selectionModel()->select(options_->model()->index(decision.Taken, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    options_->installEventFilter(this);
    // As tall as its rows: the box scrolls, not each table.
    options_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(options_);
    FitFont();
}

void DecisionTable::FitFont()
{
    // A font set on a part no longer follows the window's: the bold ones are set anew.
    QFont bold = font();
    bold.setBold(true);
    if (marked_)
        verdict_->setFont(bold);
    options_->item(best_, 0)->setFont(bold);
    options_->item(best_, 2)->setFont(bold);
    options_->resizeRowsToContents();
    int height = options_->horizontalHeader()->sizeHint().height() + 2 * options_->frameWidth();
    for (int row = 0; row < options_->rowCount(); ++row)
        height += options_->rowHeight(row);
    options_->setFixedHeight(height);
}

bool DecisionTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == options_ && event->type() == QEvent::FocusIn && !options_->currentIndex().isValid())
        options_->setCurrentCell(taken_, 0);
    return QWidget::eventFilter(watched, event);
}

void DecisionTable::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitFont();
}

QString DecisionTable::Verdict() const
{
    return verdict_->text();
}

} // namespace review
