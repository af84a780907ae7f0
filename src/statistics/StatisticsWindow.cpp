/*
 * Builds and fills the statistics dialog. It holds a span chooser, a table of per-seat figures,
 * two boxes of lines about seat 1's play and the opening auction, the score chart, and a deal list
 * between the clear and close buttons. The constructor creates the widgets without text; ShowTexts
 * then sets every translated text, Reload reads the history and sets practice deals apart, and
 * SizeFor sizes the window for the zoom. ShowFigures rebuilds every figure for the chosen span,
 * and runs again when the span, the language or the history changes. Enter or a double click on a
 * deal emits ReviewRequested with its history row.
 */
#include "statistics/StatisticsWindow.h"

#include "game/DealNumber.h"
#include "game/DealRecord.h"

#include "language/Translation.h"
#include "statistics/ScoreChart.h"
#include "toolkit/Zoom.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using kebda::AuctionFigures;
using kebda::HistoryFigures;
using kebda::HistorySpan;

namespace {

// The window's size at 100 %.
constexpr QSize BaseSize{720, 640};

// Every text of the window, in Hungarian; T() gives it in the language shown.
namespace Text {
const char* const Title = QT_TRANSLATE_NOOP("StatisticsWindow", "Kebda - Statisztika");
const char* const SpanLabel = QT_TRANSLATE_NOOP("StatisticsWindow", "&Időszak:");
const char* const SpanName = QT_TRANSLATE_NOOP("StatisticsWindow", "Időszak");
const char* const SpanSaid = QT_TRANSLATE_NOOP("StatisticsWindow", "Időszak: %1");
// In the combo box's item order; the chosen index is cast straight to HistorySpan, so the two
// orders must agree.
const char* const Spans[] = {
    QT_TRANSLATE_NOOP("StatisticsWindow", "Mindig"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Ma"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Az utolsó 7 nap"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Az utolsó 100 leosztás"),
};
// Seats 1 to 4 in order, read as Seats[seat - 1]; also the seats table's column headers.
const char* const Seats[] = {
    QT_TRANSLATE_NOOP("StatisticsWindow", "Te"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Jobb oldali"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Szemközti"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Bal oldali"),
};
const char* const SeatTable = QT_TRANSLATE_NOOP("StatisticsWindow", "Eredmények játékosonként");
// One label per row of the seats table, in the order ShowFigures fills its figures.
const char* const SeatRows[] = {
    QT_TRANSLATE_NOOP("StatisticsWindow", "Lejátszott leosztás"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Nyert leosztás"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Nyerési arány"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Dupla nyerés"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Átlagos nyereség leosztásonként"),
};
const char* const HumanTitle = QT_TRANSLATE_NOOP("StatisticsWindow", "A te leosztásaid");
const char* const Best = QT_TRANSLATE_NOOP("StatisticsWindow", "Legjobb leosztás: %1 pont");
const char* const Worst = QT_TRANSLATE_NOOP("StatisticsWindow", "Legrosszabb leosztás: %1 pont");
const char* const NoSettled =
    QT_TRANSLATE_NOOP("StatisticsWindow", "Legjobb és legrosszabb leosztás: még nincs befejezett leosztás");
const char* const Winning = QT_TRANSLATE_NOOP("StatisticsWindow", "Leghosszabb nyerő sorozat: %1");
const char* const Losing = QT_TRANSLATE_NOOP("StatisticsWindow", "Leghosszabb vesztes sorozat: %1");
const char* const Practice =
    QT_TRANSLATE_NOOP("StatisticsWindow", "Gyakorló leosztás: %1, ebből nyert %2, átlag %3 pont (ezek máshol nem számítanak)");
const char* const NotAnalysed =
    QT_TRANSLATE_NOOP("StatisticsWindow", "Döntéseid elemzése: ebben az időszakban még nincs elemzett leosztás");
const char* const PointsLeft = QT_TRANSLATE_NOOP(
    "StatisticsWindow", "Az asztalon hagyott pontok: %1 leosztásonként (%2 elemzett leosztás)");
const char* const Mistakes =
    QT_TRANSLATE_NOOP("StatisticsWindow", "Hibák: %1, nagy hibák: %2 leosztásonként");
const char* const MarkTrend = QT_TRANSLATE_NOOP(
    "StatisticsWindow", "Az asztalon hagyott pontok az időszak első felében %1, a második felében %2 leosztásonként");
const char* const AuctionTitle = QT_TRANSLATE_NOOP("StatisticsWindow", "A kezdés licitje");
const char* const Bought = QT_TRANSLATE_NOOP("StatisticsWindow", "Megvett kezdés: %1");
const char* const Sold = QT_TRANSLATE_NOOP("StatisticsWindow", "Eladott kezdés: %1");
const char* const Kept = QT_TRANSLATE_NOOP("StatisticsWindow", "Megtartott kezdés: %1");
const char* const Declined = QT_TRANSLATE_NOOP("StatisticsWindow", "Meg nem vett kezdés: %1");
const char* const AveragePrice = QT_TRANSLATE_NOOP("StatisticsWindow", " (átlagár: %1 pont)");
const char* const ChartName = QT_TRANSLATE_NOOP("StatisticsWindow", "Pontszámok grafikonja");
// A plural form, translated in ChartDescription with the number of deals as n.
const char* const ChartDeals = QT_TRANSLATE_N_NOOP("StatisticsWindow", "%n leosztás.");
const char* const ChartSeat =
    QT_TRANSLATE_NOOP("StatisticsWindow", "%1: első %2, utolsó %3, legkisebb %4, legnagyobb %5.");
const char* const CellOfRow = QT_TRANSLATE_NOOP("StatisticsWindow", "%1, %2: %3");
const char* const CellOfSeat = QT_TRANSLATE_NOOP("StatisticsWindow", "%1: %2");
const char* const ChartEmpty =
    QT_TRANSLATE_NOOP("StatisticsWindow", "Ebben az időszakban nincs lejátszott leosztás.");
const char* const DealsTitle = QT_TRANSLATE_NOOP("StatisticsWindow", "Leosztások (visszanézés: Enter)");
const char* const DealsName = QT_TRANSLATE_NOOP("StatisticsWindow", "Leosztások");
const char* const YouWon = QT_TRANSLATE_NOOP("StatisticsWindow", "%1: te nyertél, %2");
const char* const SeatWon = QT_TRANSLATE_NOOP("StatisticsWindow", "%1: %2 nyert, te %3");
const char* const Unfinished = QT_TRANSLATE_NOOP("StatisticsWindow", "%1: félbemaradt");
const char* const NoRecord = QT_TRANSLATE_NOOP("StatisticsWindow", "%1 (nincs felvétel)");
const char* const Numbered = QT_TRANSLATE_NOOP("StatisticsWindow", "%1 (szám: %2)");
const char* const Clear = QT_TRANSLATE_NOOP("StatisticsWindow", "Előzmények törlése...");
const char* const Close = QT_TRANSLATE_NOOP("StatisticsWindow", "Bezárás");
const char* const ClearQuestion =
    QT_TRANSLATE_NOOP("StatisticsWindow",
                      "Biztosan törlöd az összes eddigi leosztást a játéktörténetből?\nA pontszámok nem változnak.");
} // namespace Text

// Looks the text up in the same context it was marked in; a text with no translation comes back as
// it is.
QString T(const char* text)
{
    return QCoreApplication::translate("StatisticsWindow", text);
}

// Seat names in the language shown, in seat order, for the table header, the chart legend and the
// chart's description.
QStringList SeatNames()
{
    QStringList names;
    for (const char* seat : Text::Seats)
        names << T(seat);
    return names;
}

// Only positive values get a plus sign; zero shows bare, and negatives keep the locale's minus.
// With 1 decimal, 12.5 gives +12.5.
QString Signed(double value, int decimals)
{
    const QString text = language::CurrentLocale().toString(value, 'f', decimals);
    return value > 0 ? QStringLiteral("+") + text : text;
}

// What the chart shows, for the ear: each seat's score at the first and last deal and its range.
QString ChartDescription(std::span<const kebda::HistoryRow> rows, const QStringList& seatNames)
{
    // No rows give the chart's empty text as the whole description.
    if (rows.empty())
        return T(Text::ChartEmpty);
    // The first sentence counts the deals; one sentence per seat follows.
    QStringList sentences{QCoreApplication::translate("StatisticsWindow", Text::ChartDeals, nullptr, int(rows.size()))};
    const QLocale numbers = language::CurrentLocale();
    for (int seat = 1; seat <= 4; ++seat) {
        // The projection makes minmax return the rows holding this seat's lowest and highest
        // score, so those scores are read back from the rows.
        const auto [low, high] = std::ranges::minmax(rows, {}, [seat](const kebda::HistoryRow& row) {
            return row.Deal.Scores[seat];
        });
        sentences << T(Text::ChartSeat)
                         .arg(seatNames[seat - 1], numbers.toString(rows.front().Deal.Scores[seat]),
                              numbers.toString(rows.back().Deal.Scores[seat]), numbers.toString(low.Deal.Scores[seat]),
                              numbers.toString(high.Deal.Scores[seat]));
    }
    return sentences.join(' ');
}

// Qt tells a screen reader which line of a view the keys stand on only when that line
// changes while the view has the focus: coming in by Tab, the reader would name the view
// alone. So the line is set anew once the view has told that it has the focus.
class LineOnFocus : public QObject {
public:
    // Parented to the view, so it is deleted with it, and installed as the view's event filter.
    explicit LineOnFocus(QAbstractItemView& view) : QObject(&view), view_(view) { view.installEventFilter(this); }

    // Always returns false, so the view still gets every event. The reset is queued to run only
    // after the focus-in has been handled.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, [this] { SetLineAnew(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void SetLineAnew()
    {
        // Does nothing if the focus left before the queued call ran, or if there are no lines.
        if (!view_.hasFocus() || view_.model()->rowCount() == 0)
            return;
        // Keeps the current line, or takes the first one when none is current.
        const QModelIndex line = view_.currentIndex().isValid() ? view_.currentIndex() : view_.model()->index(0, 0);
        // A view that selects nothing, such as the seats table, only moves its current cell; the
        // lists also select the line.
        const auto mark = view_.selectionMode() == QAbstractItemView::NoSelection ? QItemSelectionModel::NoUpdate
                                                                                 : QItemSelectionModel::ClearAndSelect;
        // Clearing the current index first makes the next call a real change that Qt reports, even
        // when the line is the one already current.
        view_.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        view_.selectionModel()->setCurrentIndex(line, mark);
    }

    QAbstractItemView& view_;
};

// The lines of a box, each a line of a list that the keys walk and a screen reader reads.
QListWidget* LineList()
{
    // Has no frame and no scroll bars, and a fixed height that FitLines sets to hold every line.
    auto* list = new QListWidget;
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Drawn on the window's colour, as the box's text was; the line the keys stand on is
    // marked only while the list has the focus.
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Window));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::WindowText));
    list->setPalette(colours);
    // The filter is parented to the list and lives as long as the list does.
    new LineOnFocus(*list);
    return list;
}

void ShowLines(QListWidget& list, const QStringList& lines)
{
    list.clear();
    list.addItems(lines);
    // The first line becomes current, so the keys and a screen reader start at the top.
    list.setCurrentRow(0);
}

// Room for every line whole, without scrolling.
void FitLines(QListWidget& list)
{
    // The height is the frame on both sides plus every row's hint. The width is the widest line
    // plus the frame and one average character.
    int height = 2 * list.frameWidth();
    for (int row = 0; row < list.count(); ++row)
        height += list.sizeHintForRow(row);
    list.setFixedHeight(height);
    list.setMinimumWidth(list.sizeHintForColumn(0) + 2 * list.frameWidth() + list.fontMetrics().averageCharWidth());
}

// A deal of the list: when it ended, who won, what seat 1 got; and whether it can be shown again.
QString DealLine(const kebda::HistoryRow& row)
{
    const QString ended =
        language::CurrentLocale().toString(QDateTime::fromSecsSinceEpoch(row.EndedAt), QLocale::ShortFormat);
    const kebda::DealFacts& deal = row.Deal;
    QString line;
    // A winner outside 1 to 4 is shown as unfinished, the same as an abandoned deal.
    if (deal.Abandoned || deal.Winner < 1 || deal.Winner > 4)
        line = T(Text::Unfinished).arg(ended);
    else if (deal.Winner == 1)
        line = T(Text::YouWon).arg(ended, Signed(deal.Gains[1], 0));
    else
        line = T(Text::SeatWon).arg(ended, T(Text::Seats[deal.Winner - 1]), Signed(deal.Gains[1], 0));
    // A deal without a record only gets the no-record mark, so it never shows a number.
    if (row.Record.empty())
        return T(Text::NoRecord).arg(line);
    const std::optional<int> number = kebda::RecordedDealNumber(row.Record);
    // A record that yields no number leaves the plain line.
    return number ? T(Text::Numbered).arg(line, QString::fromStdString(kebda::DealNumberText(*number))) : line;
}

// The count of deals in the format, followed by their average price only when some of them had
// one.
QString AuctionLine(const char* format, const AuctionFigures& figures)
{
    QString line = T(format).arg(language::CurrentLocale().toString(figures.Count));
    if (figures.Priced > 0)
        line += T(Text::AveragePrice).arg(language::CurrentLocale().toString(figures.AveragePrice(), 'f', 1));
    return line;
}

} // namespace

StatisticsWindow::StatisticsWindow(kebda::DealHistory& history, QWidget* parent) : QDialog(parent), history_(history)
{
    // ConfirmClear is the check ClearHistory asks before deleting. By default it is a yes/no
    // question with No preselected.
    ConfirmClear = [](QWidget* window) {
        return QMessageBox::question(window, T(Text::Title), T(Text::ClearQuestion), QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };

    auto* layout = new QVBoxLayout(this);
    auto* spanRow = new QHBoxLayout;
    spanLabel_ = new QLabel;
    spanRow->addWidget(spanLabel_);
    spanChoice_ = new QComboBox;
    // Four untitled items that ShowTexts names later; their order is the HistorySpan order.
    for (int span = 0; span < 4; ++span)
        spanChoice_->addItem(QString());
    spanRow->addWidget(spanChoice_);
    spanRow->addStretch();
    layout->addLayout(spanRow);

    // The buddy sends focus from the label's shortcut to the combo box.
    spanLabel_->setBuddy(spanChoice_);

    // A table, so a screen reader names each figure's row and seat; read only, and Tab
    // passes through it while the arrows walk its cells.
    seats_ = new QTableWidget(5, 4);
    seats_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    seats_->setSelectionMode(QAbstractItemView::NoSelection);
    seats_->setTabKeyNavigation(false);
    seats_->setCornerButtonEnabled(false);
    seats_->setShowGrid(false);
    seats_->setFrameShape(QFrame::NoFrame);
    seats_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seats_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seats_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    seats_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    seats_->setWordWrap(false);
    // The seats' names in bold; only the weight is set, the size follows the window's zoom.
    QFont bold;
    bold.setBold(true);
    seats_->horizontalHeader()->setFont(bold);
    seats_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    seats_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    seats_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    seats_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < 5; ++row)
        for (int seat = 0; seat < 4; ++seat) {
            auto* cell = new QTableWidgetItem;
            // Enabled only, so the cells can be neither selected nor edited.
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            seats_->setItem(row, seat, cell);
        }
    new LineOnFocus(*seats_);
    layout->addWidget(seats_);

    auto* boxes = new QHBoxLayout;
    // Makes a group holding a line list, adds it to the row of boxes, and hands both pointers back
    // through the references for ShowTexts and ShowFigures.
    const auto box = [&](QGroupBox*& group, QListWidget*& lines) {
        group = new QGroupBox;
        auto* inner = new QVBoxLayout(group);
        lines = LineList();
        inner->addWidget(lines);
        inner->addStretch();
        boxes->addWidget(group);
    };
    box(humanBox_, human_);
    box(auctionBox_, auction_);
    layout->addLayout(boxes);

    chart_ = new ScoreChart(SeatNames(), T(Text::ChartEmpty));
    // Stretch factor 1: the chart takes whatever height the other rows leave.
    layout->addWidget(chart_, 1);

    // The deals stand between the two buttons, in the order Tab takes them.
    auto* buttons = new QHBoxLayout;
    clear_ = new QPushButton;
    close_ = new QPushButton;
    // Enter closes the window; clearing is only ever a deliberate click.
    clear_->setAutoDefault(false);
    close_->setDefault(true);
    buttons->addWidget(clear_, 0, Qt::AlignBottom);
    dealsBox_ = new QGroupBox;
    auto* dealsInner = new QVBoxLayout(dealsBox_);
    deals_ = new QListWidget;
    deals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new LineOnFocus(*deals_);
    // Enter on a deal opens it; it must not also reach the default button and close the window.
    deals_->installEventFilter(this);
    dealsInner->addWidget(deals_);
    buttons->addWidget(dealsBox_, 1);
    buttons->addWidget(close_, 0, Qt::AlignBottom);
    layout->addLayout(buttons);
    // A double click opens the same review as Enter does.
    connect(deals_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Review(deals_->row(item)); });

    connect(spanChoice_, &QComboBox::currentIndexChanged, this,
            [this](int index) {
                // The index follows the Spans order.
                span_ = static_cast<HistorySpan>(index);
                ShowSpan();
                ShowFigures();
            });
    connect(clear_, &QPushButton::clicked, this, [this] { ClearHistory(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    // SizeFor runs last, once Reload has filled the lines and cells it measures.
    ShowTexts();
    Reload();
    SizeFor(zoom_);
}

void StatisticsWindow::ShowTexts()
{
    setWindowTitle(T(Text::Title));
    spanLabel_->setText(T(Text::SpanLabel));
    for (int span = 0; span < 4; ++span)
        spanChoice_->setItemText(span, T(Text::Spans[span]));
    spanChoice_->setAccessibleName(T(Text::SpanName));
    // The label's spoken name carries the chosen span, so it is redone whenever the texts change.
    ShowSpan();
    const QStringList seatNames = SeatNames();
    seats_->setAccessibleName(T(Text::SeatTable));
    seats_->setHorizontalHeaderLabels(seatNames);
    QStringList rowNames;
    for (const char* row : Text::SeatRows)
        rowNames << T(row);
    seats_->setVerticalHeaderLabels(rowNames);
    humanBox_->setTitle(T(Text::HumanTitle));
    human_->setAccessibleName(T(Text::HumanTitle));
    auctionBox_->setTitle(T(Text::AuctionTitle));
    auction_->setAccessibleName(T(Text::AuctionTitle));
    chart_->SetTexts(seatNames, T(Text::ChartEmpty));
    chart_->setAccessibleName(T(Text::ChartName));
    dealsBox_->setTitle(T(Text::DealsTitle));
    deals_->setAccessibleName(T(Text::DealsName));
    clear_->setText(T(Text::Clear));
    close_->setText(T(Text::Close));
}

void StatisticsWindow::ShowSpan()
{
    // A screen reader names a box by its label and finds no value in Qt's: the label says it.
    spanLabel_->setAccessibleName(T(Text::SpanSaid).arg(spanChoice_->currentText()));
}

void StatisticsWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Texts are redone only once spanLabel_ is set, that is once the constructor has made the
    // widgets. The figures follow, because their lines are built from translated texts.
    if (event->type() == QEvent::LanguageChange && spanLabel_) {
        ShowTexts();
        ShowFigures();
    }
}

void StatisticsWindow::FollowZoom(qreal factor)
{
    // An unchanged factor would only repeat the same font and size.
    if (factor == zoom_)
        return;
    zoom_ = factor;
    // The font is scaled from the application's font, not from the window's current one, so
    // successive zooms do not compound.
    setFont(toolkit::ScaledFont(QApplication::font(), factor));
    SizeFor(factor);
}

void StatisticsWindow::SizeFor(qreal zoom)
{
    // The style's measures come with polishing, which showing would do only later.
    ensurePolished();
    // FitFigures reads size hints, which need the polished style. The layout is then reactivated
    // so that minimumSize reflects the new minimums.
    FitFigures();
    layout()->invalidate();
    layout()->activate();
    if (isVisible()) {
        // A shown window is resized in place through the zoom toolkit.
        toolkit::ZoomWindow(*this, BaseSize, zoom);
        return;
    }
    // Not shown yet: QDialog places the window on the screen when it shows it.
    QSize size = (QSizeF(BaseSize) * zoom).toSize();
    // An empty room means the room is unknown, and the size stays unbounded. Either way the size
    // never falls below the layout's minimum.
    if (const QSize room = toolkit::ClientRoom(*this); !room.isEmpty())
        size = size.boundedTo(room);
    resize(size.expandedTo(minimumSize()));
}

void StatisticsWindow::Reload()
{
    // From here on rows_ and practice_ are separate: the figures, the chart and the deal list use
    // rows_, and only the practice line uses practice_.
    rows_ = history_.Load();
    practice_ = kebda::TakePractice(rows_);
    ShowFigures();
}

void StatisticsWindow::ShowFigures()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The span is cut from rows_ using the start of today and the current time, both in seconds
    // since the epoch. The chart keeps this view of rows_, which is why every change to rows_ is
    // followed by ShowFigures handing it the new one.
    const std::span<const kebda::HistoryRow> rows =
        kebda::RowsOf(rows_, span_, now.date().startOfDay().toSecsSinceEpoch(), now.toSecsSinceEpoch());
    const HistoryFigures f = kebda::FiguresOf(rows);
    const QLocale numbers = language::CurrentLocale();
    for (int seat = 0; seat < 4; ++seat) {
        // f.Seats is indexed by seat 1 to 4, while the table's columns start at 0.
        const kebda::SeatFigures& s = f.Seats[seat + 1];
        const QString figures[] = {
            numbers.toString(s.Played),
            numbers.toString(s.Won),
            numbers.toString(100 * s.ShareWon(), 'f', 1) + QStringLiteral(" %"),
            numbers.toString(s.DoubledWins),
            Signed(s.AverageGain(), 2),
        };
        for (int row = 0; row < 5; ++row) {
            QTableWidgetItem& cell = *seats_->item(row, seat);
            cell.setText(figures[row]);
            // A screen reader reads a row cell by cell: the first names the row, each its seat.
            const QString seatName = T(Text::Seats[seat]);
            // The first cell of each row speaks the row's name, the seat and the figure; the other
            // cells speak only the seat and the figure.
            cell.setData(Qt::AccessibleTextRole,
                         seat == 0 ? T(Text::CellOfRow).arg(T(Text::SeatRows[row]), seatName, figures[row])
                                   : T(Text::CellOfSeat).arg(seatName, figures[row]));
        }
    }
    QStringList human;
    if (f.HasSettled)
        human << T(Text::Best).arg(Signed(f.BestGain, 0)) << T(Text::Worst).arg(Signed(f.WorstGain, 0));
    else
        human << T(Text::NoSettled);
    human << T(Text::Winning).arg(f.LongestWinning) << T(Text::Losing).arg(f.LongestLosing);
    const kebda::MarkTrend marks = kebda::MarkTrendOf(rows);
    // With no analysed deals, one line replaces all the per-deal analysis figures.
    if (marks.Whole.Analysed == 0) {
        human << T(Text::NotAnalysed);
    } else {
        human << T(Text::PointsLeft).arg(numbers.toString(marks.Whole.PointsLeftPerDeal(), 'f', 1)).arg(marks.Whole.Analysed)
              << T(Text::Mistakes)
                     .arg(numbers.toString(marks.Whole.MistakesPerDeal(), 'f', 2),
                          numbers.toString(marks.Whole.BlundersPerDeal(), 'f', 2));
        // The comparison of the two halves appears only when the earlier half has analysed deals.
        if (marks.Earlier.Analysed > 0)
            human << T(Text::MarkTrend)
                         .arg(numbers.toString(marks.Earlier.PointsLeftPerDeal(), 'f', 1),
                              numbers.toString(marks.Later.PointsLeftPerDeal(), 'f', 1));
    }
    // Practice deals get the same span cut, applied to practice_.
    const kebda::PracticeFigures practice = kebda::PracticeFiguresOf(
        kebda::RowsOf(practice_, span_, now.date().startOfDay().toSecsSinceEpoch(), now.toSecsSinceEpoch()));
    // The practice line appears only when the span holds practice deals.
    if (practice.Played > 0)
        human << T(Text::Practice).arg(practice.Played).arg(practice.Won).arg(Signed(practice.AverageGain(), 1));
    ShowLines(*human_, human);
    ShowLines(*auction_, {AuctionLine(Text::Bought, f.Bought), AuctionLine(Text::Sold, f.Sold),
                          AuctionLine(Text::Kept, f.Kept), AuctionLine(Text::Declined, f.Declined)});
    ShowDeals(rows);
    chart_->SetRows(rows);
    chart_->setAccessibleDescription(ChartDescription(rows, SeatNames()));
    // The new texts change the widths of the cells and lines, so the minimum sizes are fitted
    // again.
    FitFigures();
}

void StatisticsWindow::FitFigures()
{
    // The seats' columns share the width evenly, so each needs the room of the widest.
    const QAbstractItemView& cells = *seats_;
    int column = 0;
    for (int seat = 0; seat < 4; ++seat)
        column = std::max({column, seats_->horizontalHeader()->sectionSizeHint(seat), cells.sizeHintForColumn(seat)});
    column += seats_->fontMetrics().averageCharWidth();
    seats_->setMinimumWidth(seats_->verticalHeader()->sizeHint().width() + 4 * column);
    FitLines(*human_);
    FitLines(*auction_);
}

void StatisticsWindow::ShowDeals(std::span<const kebda::HistoryRow> rows)
{
    // Listed newest first: listed_ reverses the span, so line i of the list is listed_[i].
    listed_.assign(rows.rbegin(), rows.rend());
    // The current line number survives the refill and is clamped to the new length, so the cursor
    // stays near where it was.
    const int current = deals_->currentRow();
    deals_->clear();
    for (const kebda::HistoryRow& row : listed_)
        deals_->addItem(DealLine(row));
    // At most a handful of lines high: the list scrolls, the chart keeps its room.
    deals_->setFixedHeight(5 * std::max(deals_->fontMetrics().height(), deals_->sizeHintForRow(0)) +
                           2 * deals_->frameWidth());
    if (!listed_.empty())
        deals_->setCurrentRow(std::clamp(current, 0, int(listed_.size()) - 1));
}

void StatisticsWindow::Review(int line)
{
    // Lines out of range, including -1 when no line is current, are ignored.
    if (line >= 0 && line < int(listed_.size()))
        emit ReviewRequested(listed_[std::size_t(line)]);
}

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == deals_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are consumed here, so the close button, the default button, never
        // receives them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Review(deals_->currentRow());
            return true;
        }
    }
    // Every other event, and every event of other watched objects, goes to QDialog's own filter.
    return QDialog::eventFilter(watched, event);
}

void StatisticsWindow::ClearHistory()
{
    if (!ConfirmClear(this))
        return;
    // Runs only after confirmation. Reload then shows the emptied history.
    history_.Clear();
    Reload();
}

QString StatisticsWindow::SeatText(int row, int seat) const
{
    // seat counts from 1 and row from 0, while the table's columns count from 0.
    return seats_->item(row, seat - 1)->text();
}

namespace {

// Joins each line's text with newlines; HumanText and AuctionText read the two boxes through it.
QString AllLines(const QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines.join('\n');
}

} // namespace

QString StatisticsWindow::HumanText() const
{
    return AllLines(*human_);
}

QString StatisticsWindow::AuctionText() const
{
    return AllLines(*auction_);
}
