/*
 * Builds the window that replays a deal of the history: the table, with the heading, the list of
 * moves, the result and a practice button beside it, and a box for the values of seat 1's choices
 * below. ShowDeal replays a row into a ReviewedDeal and fills the list. A change of the list's row
 * calls Show, which sets the table and the button and emits PointShown. FollowZoom, FitTable and
 * FitValues size the table and the window to the zoom and to the room the screen leaves.
 */
#include "review/ReviewWindow.h"

#include "game/DealNumber.h"
#include "game/DealRecord.h"

#include "language/Translation.h"
#include "toolkit/Zoom.h"
#include "view/TableNarration.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace review {

namespace {

// A window of its own to a screen reader, as the game's is: one it follows when it is active.
QAccessibleInterface* FrameOf(const QString&, QObject* object)
{
    // Only the review window gets this interface; returning nullptr leaves every other object to
    // the other factories.
    if (auto* window = qobject_cast<ReviewWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

ReviewWindow::ReviewWindow(TablePictures pictures, PlayerMaker makePlayers, QWidget* parent)
    : QWidget(parent, Qt::Window), makePlayers_(std::move(makePlayers))
{
    // The factory is installed once per process, however many windows are made.
    static const bool installed = [] {
        QAccessible::installFactory(FrameOf);
        return true;
    }();
    (void)installed;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    table_ = new ReviewTable(std::move(pictures));
    top->addWidget(table_, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    heading_ = new QLabel;
    heading_->setWordWrap(true);
    side->addWidget(heading_);
    movesLabel_ = new QLabel;
    side->addWidget(movesLabel_);
    moves_ = new QListWidget;
    moves_->setWordWrap(true);
    moves_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    movesLabel_->setBuddy(moves_);
    side->addWidget(moves_, 1);
    result_ = new QLabel;
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    side->addWidget(result_);
    practice_ = new QPushButton;
    practice_->setEnabled(false);
    side->addWidget(practice_, 0, Qt::AlignLeft);
    top->addLayout(side, 1);
    // Below the table and the list, across both: room for a table of values beside a graph.
    values_ = new QGroupBox;
    auto* values = new QVBoxLayout(values_);
    noValues_ = new QLabel;
    noValues_->setWordWrap(true);
    values->addWidget(noValues_);
    layout->addWidget(values_, 1);

    // Each change of the list's current row, whether by the list's keys, a click or ShowPoint,
    // shows that point on the table.
    connect(moves_, &QListWidget::currentRowChanged, this, [this](int row) { Show(row); });
    connect(practice_, &QPushButton::clicked, this, [this] {
        // A Current of 0 or more means a deal with points is shown, so deal_ is set here.
        if (Current() >= 0)
            emit PracticeRequested(deal_->UpTo(Current()));
    });
    // Filtering the list, the table and the window lets Escape, the step keys and the zoom keys be
    // handled before the list uses the arrows itself.
    moves_->installEventFilter(this);
    table_->installEventFilter(this);
    installEventFilter(this);
    ShowTexts();
    FollowZoom(1);
    moves_->setFocus();
}

ReviewWindow::~ReviewWindow() = default;

QString ReviewWindow::NothingToReviewText()
{
    return tr("Még nincs visszanézhető osztás: egy osztás a befejezése után nézhető vissza.");
}

void ReviewWindow::ShowTexts()
{
    setWindowTitle(tr("Kebda - Visszanézés"));
    movesLabel_->setText(tr("&Lépések:"));
    practice_->setText(tr("&Gyakorlás innen"));
    practice_->setToolTip(tr("Az osztás innen folytatódik a játék asztalán, gyakorlásként: a pontszámokat nem érinti."));
    moves_->setAccessibleName(tr("Lépések"));
    table_->setAccessibleName(tr("Asztal, minden lap felfordítva"));
    values_->setTitle(tr("A lehetőségeid értéke"));
    noValues_->setText(tr("Ehhez a lépéshez nincs kiértékelés."));
    ShowDealTexts();
}

void ReviewWindow::ShowDealTexts()
{
    if (!deal_) {
        heading_->clear();
        result_->clear();
        return;
    }
    const kebda::HistoryRow& row = deal_->Row();
    // Each problem gets its own heading, except that the three meaning a record that cannot be
    // replayed share one text.
    switch (deal_->Problem()) {
    case ReviewProblem::None: {
        const QDateTime ended = QDateTime::fromSecsSinceEpoch(row.EndedAt);
        QString heading = tr("Osztás, vége: %1").arg(language::CurrentLocale().toString(ended, QLocale::ShortFormat));
        if (const std::optional<int> number = kebda::RecordedDealNumber(row.Record))
            heading += tr(", szám: %1").arg(QString::fromStdString(kebda::DealNumberText(*number)));
        heading_->setText(heading);
        break;
    }
    case ReviewProblem::NoRecord: heading_->setText(tr("Ehhez az osztáshoz nincs felvétel.")); break;
    case ReviewProblem::Unreadable:
    case ReviewProblem::UnknownLevel:
    case ReviewProblem::NotPlayable: heading_->setText(tr("Ennek az osztásnak a felvétele nem játszható le újra.")); break;
    }
    // The note goes on its own line under whatever heading was set.
    if (!note_.isEmpty())
        heading_->setText(heading_->text() + QLatin1Char('\n') + note_);
    if (row.Deal.Abandoned)
        result_->setText(tr("Az osztás félbemaradt, elszámolás nélkül."));
    else if (deal_->Settled() && !deal_->Points().empty())
        result_->setText(view::ResultText(*deal_->Settled(), deal_->Points().back().State.CardsLeft));
    else
        result_->clear();
}

void ReviewWindow::ShowDeal(const kebda::HistoryRow& row)
{
    deal_ = std::make_unique<ReviewedDeal>(row, makePlayers_);
    note_.clear();
    // The blocker holds until this method returns, so neither refilling the list nor
    // setCurrentRow(0) reaches Show. Show(0) is called by hand after DealShown, so listeners hear
    // of the new deal before its first point.
    const QSignalBlocker quiet(moves_);
    moves_->clear();
    for (const ReviewPoint& point : deal_->Points())
        moves_->addItem(point.Move);
    ShowDealTexts();
    if (deal_->Points().empty()) {
        table_->Clear();
        practice_->setEnabled(false);
        emit DealShown();
        return;
    }
    moves_->setCurrentRow(0);
    emit DealShown();
    Show(0);
}

void ReviewWindow::Show(int point)
{
    if (!deal_ || point < 0 || point >= int(deal_->Points().size()))
        return;
    const ReviewPoint& shown = deal_->Points()[std::size_t(point)];
    table_->Show(shown);
    table_->setAccessibleDescription(shown.Move);
    // A deal that is over has nothing left to play.
    practice_->setEnabled(!shown.State.GameOver);
    emit PointShown(point);
}

int ReviewWindow::Current() const
{
    return deal_ && !deal_->Points().empty() ? moves_->currentRow() : -1;
}

void ReviewWindow::ShowPoint(int index)
{
    if (!deal_ || deal_->Points().empty())
        return;
    // The index is clamped to the deal's points: with 5 points, 7 shows point 4 and -1 shows point
    // 0. The list emits only when its row actually changes.
    moves_->setCurrentRow(std::clamp(index, 0, int(deal_->Points().size()) - 1));
}

QString ReviewWindow::Heading() const
{
    return heading_->text();
}

void ReviewWindow::SetDealNote(const QString& note)
{
    note_ = note;
    ShowDealTexts();
}

QString ReviewWindow::Result() const
{
    return result_->text();
}

void ReviewWindow::SetValuesPanel(QWidget* panel)
{
    noValues_->hide();
    values_->layout()->addWidget(panel);
    // In a window already shown, a new child shows only when told to.
    panel->show();
}

void ReviewWindow::FollowZoom(qreal zoom, QSize room)
{
    zoom_ = zoom;
    room_ = room;
    setFont(toolkit::ScaledFont(QApplication::font(), zoom));
    // Room beside the table for most moves' lines whole, and for the table and the list on a
    // screen twice the table's width.
    moves_->setMinimumWidth(int(ReviewTable::TableSize.width() * zoom * 2 / 5));
    FitTable();
    // Resizes the window to its layout at the new zoom.
    adjustSize();
}

void ReviewWindow::FitValues()
{
    FitTable();
    const QSize room = Room();
    // The window only grows: a layout wanting 900 in a room 800 high grows a 700-high window to
    // 800, and leaves one already 850 high as it is.
    int needed = sizeHint().height();
    if (!room.isEmpty())
        needed = std::min(needed, room.height());
    if (height() < needed)
        resize(width(), needed);
}

void ReviewWindow::FitTable()
{
    table_->SetZoom(zoom_);
    // Polishing and activating the layout first lets sizeHint measure the table at the full zoom
    // and in the fonts now set.
    ensurePolished();
    layout()->activate();
    const QSize room = Room();
    // What the texts need stays; the table gives up what the room lacks.
    const QSize over = sizeHint() - room;
    if (room.isEmpty() || (over.width() <= 0 && over.height() <= 0))
        return;
    // Taking over / TableSize from the zoom shrinks the table by exactly the missing pixels, and
    // the smaller of the two zooms wins. A table 600 wide at zoom 2, in a window 120 too wide,
    // gets 2 - 120/600 = 1.8.
    const qreal fits = std::min(zoom_ - qreal(std::max(0, over.width())) / ReviewTable::TableSize.width(),
                                zoom_ - qreal(std::max(0, over.height())) / ReviewTable::TableSize.height());
    // The table never goes below its own size, even if the window then overflows its room.
    table_->SetZoom(std::max<qreal>(1, fits));
    layout()->activate();
}

QSize ReviewWindow::Room() const
{
    return room_.isEmpty() ? toolkit::ClientRoom(*this) : room_;
}

bool ReviewWindow::StepKey(int key)
{
    if (Current() < 0)
        return false;
    const int last = int(deal_->Points().size()) - 1;
    switch (key) {
    case Qt::Key_Left: ShowPoint(Current() - 1); return true;
    case Qt::Key_Right: ShowPoint(Current() + 1); return true;
    case Qt::Key_Home: ShowPoint(0); return true;
    case Qt::Key_End: ShowPoint(last); return true;
    default: return false;
    }
}

bool ReviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // Only keys without modifiers step the deal, the keypad flag aside, so the keypad's arrows
        // work, while Shift or Ctrl with an arrow pass on.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && StepKey(key->key()))
            return true;
        if (const toolkit::ZoomKey zoom = toolkit::ZoomKeyOf(key->key(), key->modifiers()); zoom != toolkit::ZoomKey::None) {
            FollowZoom(toolkit::NextZoom(zoom_, zoom));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReviewWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !moves_)
        return;
    ShowTexts();
    // The moves are told in the language of their replay: the deal is played again.
    if (deal_) {
        const int at = Current();
        // The row is copied first, since ShowDeal replaces deal_, which owns the row. The point is
        // saved before and restored after, because ShowDeal starts again at point 0.
        ShowDeal(kebda::HistoryRow(deal_->Row()));
        ShowPoint(at);
    }
}

} // namespace review
