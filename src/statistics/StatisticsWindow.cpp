#include "statistics/StatisticsWindow.h"

#include "statistics/ScoreChart.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

using kebda::AuctionFigures;
using kebda::HistoryFigures;
using kebda::HistorySpan;

namespace {

// The window's size at 100 %.
constexpr QSize BaseSize{720, 640};

// Every text of the window.
namespace Text {
const QString Title = QStringLiteral("Kebda - Statisztika");
const QString SpanLabel = QStringLiteral("Időszak:");
const QString Spans[] = {QStringLiteral("Mindig"), QStringLiteral("Ma"), QStringLiteral("Az utolsó 7 nap"),
                         QStringLiteral("Az utolsó 100 leosztás")};
const QStringList Seats = {QStringLiteral("Te"), QStringLiteral("Jobb oldali"), QStringLiteral("Szemközti"),
                           QStringLiteral("Bal oldali")};
const QString SeatRows[] = {QStringLiteral("Lejátszott leosztás"), QStringLiteral("Nyert leosztás"),
                            QStringLiteral("Nyerési arány"), QStringLiteral("Dupla nyerés"),
                            QStringLiteral("Átlagos nyereség leosztásonként")};
const QString HumanTitle = QStringLiteral("A te leosztásaid");
const QString Best = QStringLiteral("Legjobb leosztás: %1 pont");
const QString Worst = QStringLiteral("Legrosszabb leosztás: %1 pont");
const QString NoSettled = QStringLiteral("Legjobb és legrosszabb leosztás: még nincs befejezett leosztás");
const QString Winning = QStringLiteral("Leghosszabb nyerő sorozat: %1");
const QString Losing = QStringLiteral("Leghosszabb vesztes sorozat: %1");
const QString AuctionTitle = QStringLiteral("A kezdés licitje");
const QString Bought = QStringLiteral("Megvett kezdés: %1");
const QString Sold = QStringLiteral("Eladott kezdés: %1");
const QString Kept = QStringLiteral("Megtartott kezdés: %1");
const QString Declined = QStringLiteral("Meg nem vett kezdés: %1");
const QString AveragePrice = QStringLiteral(" (átlagár: %1 pont)");
const QString ChartEmpty = QStringLiteral("Ebben az időszakban nincs lejátszott leosztás.");
const QString Clear = QStringLiteral("Előzmények törlése...");
const QString Close = QStringLiteral("Bezárás");
const QString ClearQuestion = QStringLiteral(
    "Biztosan törlöd az összes eddigi leosztást a játéktörténetből?\nA pontszámok nem változnak.");
} // namespace Text

const QLocale Hungarian(QLocale::Hungarian, QLocale::Hungary);

QString Signed(double value, int decimals)
{
    const QString text = Hungarian.toString(value, 'f', decimals);
    return value > 0 ? QStringLiteral("+") + text : text;
}

QString AuctionLine(const QString& format, const AuctionFigures& figures)
{
    QString line = format.arg(Hungarian.toString(figures.Count));
    if (figures.Priced > 0)
        line += Text::AveragePrice.arg(Hungarian.toString(figures.AveragePrice(), 'f', 1));
    return line;
}

} // namespace

StatisticsWindow::StatisticsWindow(kebda::DealHistory& history, QWidget* parent) : QDialog(parent), history_(history)
{
    setWindowTitle(Text::Title);
    ConfirmClear = [](QWidget* window) {
        return QMessageBox::question(window, Text::Title, Text::ClearQuestion, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };

    auto* layout = new QVBoxLayout(this);
    auto* spanRow = new QHBoxLayout;
    spanRow->addWidget(new QLabel(Text::SpanLabel));
    spanChoice_ = new QComboBox;
    for (const QString& span : Text::Spans)
        spanChoice_->addItem(span);
    spanRow->addWidget(spanChoice_);
    spanRow->addStretch();
    layout->addLayout(spanRow);

    auto* seats = new QGridLayout;
    for (int seat = 0; seat < 4; ++seat) {
        auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(Text::Seats[seat]));
        name->setAlignment(Qt::AlignRight);
        seats->addWidget(name, 0, seat + 1);
    }
    for (int row = 0; row < 5; ++row) {
        seats->addWidget(new QLabel(Text::SeatRows[row]), row + 1, 0);
        for (int seat = 0; seat < 4; ++seat) {
            seatCells_[row][seat] = new QLabel;
            seatCells_[row][seat]->setAlignment(Qt::AlignRight);
            seats->addWidget(seatCells_[row][seat], row + 1, seat + 1);
        }
    }
    layout->addLayout(seats);

    auto* boxes = new QHBoxLayout;
    const auto box = [&](const QString& title, QLabel*& label) {
        auto* group = new QGroupBox(title);
        auto* inner = new QVBoxLayout(group);
        label = new QLabel;
        inner->addWidget(label);
        boxes->addWidget(group);
    };
    box(Text::HumanTitle, human_);
    box(Text::AuctionTitle, auction_);
    layout->addLayout(boxes);

    chart_ = new ScoreChart(Text::Seats, Text::ChartEmpty);
    layout->addWidget(chart_, 1);

    auto* buttons = new QHBoxLayout;
    clear_ = new QPushButton(Text::Clear);
    auto* close = new QPushButton(Text::Close);
    // Enter closes the window; clearing is only ever a deliberate click.
    clear_->setAutoDefault(false);
    close->setDefault(true);
    buttons->addWidget(clear_);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(spanChoice_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetSpan(static_cast<HistorySpan>(index)); });
    connect(clear_, &QPushButton::clicked, this, [this] { ClearHistory(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(BaseSize);
    Reload();
}

void StatisticsWindow::FollowZoom(qreal factor)
{
    if (factor == zoom_)
        return;
    zoom_ = factor;
    QFont scaled = QApplication::font();
    if (scaled.pointSizeF() > 0)
        scaled.setPointSizeF(scaled.pointSizeF() * factor);
    else
        scaled.setPixelSize(qRound(scaled.pixelSize() * factor));
    setFont(scaled);
    resize((QSizeF(BaseSize) * factor).toSize());
}

void StatisticsWindow::Reload()
{
    rows_ = history_.Load();
    ShowFigures();
}

void StatisticsWindow::SetSpan(HistorySpan span)
{
    span_ = span;
    if (spanChoice_->currentIndex() != static_cast<int>(span))
        spanChoice_->setCurrentIndex(static_cast<int>(span));
    ShowFigures();
}

void StatisticsWindow::ShowFigures()
{
    const QDateTime now = QDateTime::currentDateTime();
    const std::span<const kebda::HistoryRow> rows =
        kebda::RowsOf(rows_, span_, now.date().startOfDay().toSecsSinceEpoch(), now.toSecsSinceEpoch());
    const HistoryFigures f = kebda::FiguresOf(rows);
    for (int seat = 0; seat < 4; ++seat) {
        const kebda::SeatFigures& s = f.Seats[seat + 1];
        seatCells_[0][seat]->setText(Hungarian.toString(s.Played));
        seatCells_[1][seat]->setText(Hungarian.toString(s.Won));
        seatCells_[2][seat]->setText(Hungarian.toString(100 * s.ShareWon(), 'f', 1) + QStringLiteral(" %"));
        seatCells_[3][seat]->setText(Hungarian.toString(s.DoubledWins));
        seatCells_[4][seat]->setText(Signed(s.AverageGain(), 2));
    }
    QStringList human;
    if (f.HasSettled)
        human << Text::Best.arg(Signed(f.BestGain, 0)) << Text::Worst.arg(Signed(f.WorstGain, 0));
    else
        human << Text::NoSettled;
    human << Text::Winning.arg(f.LongestWinning) << Text::Losing.arg(f.LongestLosing);
    human_->setText(human.join('\n'));
    auction_->setText(QStringList{AuctionLine(Text::Bought, f.Bought), AuctionLine(Text::Sold, f.Sold),
                                  AuctionLine(Text::Kept, f.Kept), AuctionLine(Text::Declined, f.Declined)}
                          .join('\n'));
    chart_->SetRows(rows);
}

void StatisticsWindow::ClearHistory()
{
    if (!ConfirmClear(this))
        return;
    history_.Clear();
    Reload();
}

QString StatisticsWindow::SeatText(int row, int seat) const
{
    return seatCells_[row][seat - 1]->text();
}

QString StatisticsWindow::HumanText() const
{
    return human_->text();
}

QString StatisticsWindow::AuctionText() const
{
    return auction_->text();
}
