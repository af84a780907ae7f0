/*
 * Builds a ReviewWindow from a deal made by PlayedDeal and checks what it shows. Keys, clicks and
 * the accessibility interface move the current point through the deal's review points, and after
 * each move the table's piles, dealt hands, pile cards and hand visibility must match that point.
 * Other tests check open computer hands at zoom 1 and 2 by sampling canvas pixels against the
 * small card back. They also cover an abandoned deal cut to half its steps, a values panel that
 * replaces the placeholder label, and a table that shrinks when FollowZoom gets too little room.
 * Each test builds its own window and calls ShowDeal before anything that reads Deal().
 */
#include "PlayedDeal.h"

#include "app/Resources.h"
#include "review/ReviewWindow.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using review::ReviewPoint;
using review::ReviewWindow;

namespace {

// Room for the review at any zoom the tests use.
constexpr QSize BigScreen(4000, 3000);

// Every window in these tests is built from the same two picture sources.
review::TablePictures GamePictures()
{
    return {CardPicture, ResourcePicture};
}

// The table shows the point: its piles, seat 1's hand, the open computer hands.
void ExpectShows(const ReviewWindow& window, const ReviewPoint& point)
{
    review::ReviewTable& table = window.Table();
    EXPECT_EQ(table.State().Piles, point.State.Piles);
    EXPECT_EQ(table.State().DealtHands, point.State.DealtHands);
    EXPECT_EQ(table.Model().PileCard, point.Board.PileCard);
    // Hand slots 1 to 8 and piles 1 to 4 are checked one at a time, so a failure names its slot or
    // pile.
    for (int slot = 1; slot <= 8; ++slot)
        EXPECT_EQ(table.HandImage(slot)->Visible(), point.Board.HandVisible[slot]) << "slot " << slot;
    for (int pile = 1; pile <= 4; ++pile) {
        const int card = point.Board.PileCard[pile];
        // An empty pile holds card 0 and has no picture to compare. Otherwise the pile's image
        // must be the very picture the table keeps for that card.
        if (card != 0) {
            EXPECT_EQ(table.PileImage(pile)->Picture(), table.CardImage(card)) << "pile " << pile;
        }
    }
}

} // namespace

TEST(ReviewWindow, KeysAndTheListStepThroughTheDeal)
{
    // Seat 1 buys the start: an auction line, then the moves.
    const kebda::HistoryRow row = PlayedDeal(13, 2, true);
    ReviewWindow window(GamePictures(), PlayersOf);
    window.ShowDeal(row);
    window.show();
    ASSERT_NE(window.Deal(), nullptr);
    const std::vector<ReviewPoint>& points = window.Deal()->Points();
    // The presses below step up to point 2 and back from last - 1, so more than ten points keeps
    // those positions apart from both ends.
    const int last = int(points.size()) - 1;
    ASSERT_GT(last, 10);
    // The list holds one line per point, and the window opens on point 0.
    EXPECT_EQ(window.Moves().count(), int(points.size()));
    EXPECT_EQ(window.Current(), 0);
    ExpectShows(window, points[0]);

    // The spy starts after the opening point is shown, so it counts only what the key presses
    // show.
    QSignalSpy shown(&window, &ReviewWindow::PointShown);
    const struct {
        Qt::Key key;
        int point;
    } presses[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},       {Qt::Key_End, last},
        {Qt::Key_Right, last}, {Qt::Key_Left, last - 1}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(testing::Message() << QKeySequence(press.key).toString().toStdString() << " to " << press.point);
        QTest::keyClick(&window.Moves(), press.key);
        EXPECT_EQ(window.Current(), press.point);
        EXPECT_EQ(window.Moves().currentItem()->text(), points[std::size_t(press.point)].Move);
        ExpectShows(window, points[std::size_t(press.point)]);
    }
    // The moves 0→1, 1→2, 2→1, 1→last, last→last-1 and last-1→0 make six. Right at last and Left
    // at 0 leave Current unchanged and emit nothing.
    EXPECT_EQ(shown.size(), 6) << "a key at either end shows nothing new";

    // A click on a line shows the table after that move.
    QListWidget& moves = window.Moves();
    // Mouse events for list items go to the viewport, at the item rectangle's centre in viewport
    // coordinates.
    const QRect line = moves.visualItemRect(moves.item(3));
    QTest::mouseClick(moves.viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(window.Current(), 3);
    ExpectShows(window, points[3]);
    // Result always shows the last point's Move text, even while point 3 is current.
    EXPECT_EQ(window.Result(), points[std::size_t(last)].Move) << "the result under the list";

    // A screen reader reads the moves as a list, the line the keys stand on as its focus.
    window.activateWindow();
    // The accessible focus child follows keyboard focus, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&moves);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Lépések"));
    // The click left point 3 current, so Right moves to point 4, and that line is the one the
    // screen reader must see as focused.
    QTest::keyClick(&moves, Qt::Key_Right);
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), points[4].Move);
}

TEST(ReviewWindow, ShowsTheComputerHandsFaceUpAtEveryZoom)
{
    const kebda::HistoryRow row = PlayedDeal(14, 3);
    // A fresh window for each zoom. FollowZoom comes before ShowDeal, so the deal is first drawn
    // at that zoom.
    for (const qreal zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        ReviewWindow window(GamePictures(), PlayersOf);
        window.FollowZoom(zoom, BigScreen);
        window.ShowDeal(row);
        window.show();
        review::ReviewTable& table = window.Table();
        // At zoom 2 the table is TableSize doubled, and Scale is the zoom as an integer.
        EXPECT_EQ(table.size(), (QSizeF(review::ReviewTable::TableSize) * zoom).toSize());
        EXPECT_EQ(table.Scale(), int(zoom));
        EXPECT_TRUE(table.State().OpenCards);
        // The middle of each fan's last card: a face, where a closed table shows a small back.
        const QImage& canvas = table.WindowCanvas().Image();
        const QImage& back = table.SmallCardBack();
        // Points are in scale-1 table coordinates and are multiplied by Scale to reach canvas
        // pixels. The +20 and +32 inside each point match the (20, 32) sampled in the back, so
        // both images are read at the same place within a card.
        const QPoint lastCards[] = {{578 + 20, 30 + 7 * 35 + 32}, {135 + 7 * 45 + 20, 5 + 32}, {12 + 20, 30 + 7 * 35 + 32}};
        for (const QPoint at : lastCards) {
            SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
            int differ = 0;
            for (int dy = -10; dy <= 10; ++dy)
                for (int dx = -10; dx <= 10; ++dx) {
                    const QPoint p = at + QPoint(dx, dy);
                    const QPoint inBack = QPoint(20 + dx, 32 + dy) * table.Scale();
                    // Of the 21 × 21 = 441 pixels around each point, more than 100 must differ
                    // from the back before the card counts as a face.
                    differ += canvas.pixel(p * table.Scale()) != back.pixel(inBack);
                }
            EXPECT_GT(differ, 100) << "a face, not the small back";
        }
    }
}

TEST(ReviewWindow, AnAbandonedDealEndsWhereItWasLeft)
{
    const kebda::HistoryRow played = PlayedDeal(15, 1, true);
    kebda::KeptDeal kept = *kebda::ParseDealRecord(played.Record);
    // Keeping the first half of the steps gives a record that stops mid-deal.
    kept.Steps.resize(kept.Steps.size() / 2);
    kebda::HistoryRow row = played;
    row.Record = kebda::FormatDealRecord(kept);
    row.Deal.Abandoned = true;
    // An abandoned row has no winner, multiplier or gains, and its scores stay where they were.
    row.Deal.Winner = row.Deal.Multiplier = 0;
    row.Deal.Gains = {};
    row.Deal.Scores = {100, 100, 100, 100};

    ReviewWindow window(GamePictures(), PlayersOf);
    window.ShowDeal(row);
    ASSERT_EQ(window.Deal()->Problem(), review::ReviewProblem::None);
    // Without a settlement, Settled() is empty, yet the review still reaches the last kept step.
    EXPECT_FALSE(window.Deal()->Settled());
    EXPECT_EQ(window.Deal()->Points().back().Steps, int(kept.Steps.size()));
    QTest::keyClick(&window.Moves(), Qt::Key_End);
    EXPECT_EQ(window.Result(), QStringLiteral("Az osztás félbemaradt, elszámolás nélkül."));
    EXPECT_TRUE(window.PracticeButton().isEnabled()) << "an unfinished deal can be played on";
    ExpectShows(window, window.Deal()->Points().back());
}

TEST(ReviewWindow, AValuesPanelTakesThePlaceOfTheLineThatSaysNothingIsKnown)
{
    ReviewWindow window(GamePictures(), PlayersOf);
    window.ShowDeal(PlayedDeal(11, 1));
    window.show();
    // The lambda is re-run after each change and lists only visible labels, so a hidden
    // placeholder drops out of the result.
    const auto shownLines = [&window] {
        QStringList lines;
        for (const QLabel* label : window.ValuesBox().findChildren<QLabel*>())
            if (label->isVisible())
                lines << label->text();
        return lines;
    };
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("Ehhez a lépéshez nincs kiértékelés.")});
    auto* panel = new QLabel(QStringLiteral("Makk tízes: +3,2"));
    // The panel is created without a parent. Once it sits under ValuesBox, as the last check
    // confirms, Qt's parent chain owns it.
    window.SetValuesPanel(panel);
    EXPECT_EQ(shownLines(), QStringList{panel->text()});
    EXPECT_TRUE(window.ValuesBox().isAncestorOf(panel));
}

TEST(ReviewWindow, OnAScreenTooSmallForTheZoomTheTableGivesWayAndTheWindowFits)
{
    const kebda::HistoryRow row = PlayedDeal(14, 3);
    const QSize table2x = review::ReviewTable::TableSize * 2;
    ReviewWindow window(GamePictures(), PlayersOf);
    window.ShowDeal(row);
    window.FollowZoom(2, BigScreen);
    ASSERT_EQ(window.Table().size(), table2x);
    // The room is the window's own preferred size minus 120 pixels of height.
    const QSize room(window.sizeHint().width(), window.sizeHint().height() - 120);
    window.FollowZoom(2, room);
    EXPECT_LE(window.sizeHint().height(), room.height());
    EXPECT_LT(window.Table().height(), table2x.height());
    // The table loses height, but less than 125 pixels, so it shrinks by about what the screen
    // lacks and no more.
    EXPECT_GE(window.Table().height(), table2x.height() - 125) << "no more than the screen lacks";
    EXPECT_EQ(window.font(), toolkit::ScaledFont(QApplication::font(), 2)) << "the texts keep the zoom";
    // Back on a screen with room, the table takes the zoom again.
    window.FollowZoom(2, BigScreen);
    EXPECT_EQ(window.Table().size(), table2x);
}
