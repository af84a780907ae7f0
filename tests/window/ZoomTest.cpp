/*
 * Tests of the zoomed table window: the table scales to fit the window at one factor, pictures are
 * redrawn for a whole pixel scale rather than enlarged, and pointer input maps back to the same
 * table units, so drags, clicks and card flights end as at 100 %. The helpers resize the form and
 * let its events run before checking, compare the canvas with a fresh repaint, and turn table
 * units into widget points. The ZoomSteps tests check the key mapping, the zoom steps and the
 * first-start zoom without a window.
 */
#include "TablePosition.h"
#include "WindowFixture.h"

#include "app/Resources.h"
#include "toolkit/Zoom.h"
#include "view/TableColors.h"

#include <QSettings>
#include "view/CardFlight.h"

#include <QCoreApplication>
#include <QPushButton>

#include <cmath>

using namespace table_position;

namespace {

// The window's client area set to show the table at `zoom`.
void SetZoom(TForm1& f, double zoom)
{
    // The client area times the zoom, rounded to whole pixels; with the 632 × 453 area the cases
    // below imply, 1.25 gives 790 × 566 (566.25 rounded).
    f.resize(QSize(int(std::lround(TForm1::ClientArea.width() * zoom)),
                   int(std::lround(TForm1::ClientArea.height() * zoom))));
    // The resize is handled through the event loop, so Factor and Scale are read only after
    // processing events.
    QCoreApplication::processEvents();
    // Rounding the size can move the factor by up to one pixel's share of the height, hence a
    // tolerance of one over the height.
    ASSERT_NEAR(f.Factor(), zoom, 1.0 / TForm1::ClientArea.height());
}

// Pixel blocks of the size of one table unit (aligned to units) that hold more than one
// colour: a picture drawn for the scale has them, a 1× picture repeated has none.
int BlocksWithDetail(const QImage& image, const QRect& units)
{
    // Pixels per unit in each direction; at 1 every block is a single pixel, so the count is
    // always 0.
    const int k = toolkit::ScaleOf(image);
    int detailed = 0;
    for (int y = units.top(); y <= units.bottom(); ++y)
        for (int x = units.left(); x <= units.right(); ++x) {
            // Each block is compared with its top-left pixel; the inner loops stop at the first
            // pixel that differs.
            const QRgb first = image.pixel(x * k, y * k);
            bool mixed = false;
            for (int dy = 0; dy < k && !mixed; ++dy)
                for (int dx = 0; dx < k && !mixed; ++dx)
                    mixed = image.pixel(x * k + dx, y * k + dy) != first;
            detailed += mixed;
        }
    return detailed;
}

// Whatever a drag or a flight drew must be gone: the canvas equals a fresh paint of the table
// (leaving out the lifted neighbour's extra row, as at 100 %).
void ExpectTableAsPainted(TForm1& f)
{
    // A copy is needed because RepaintAll draws into the same canvas image that `painted` then
    // refers to.
    const QImage shown = f.WindowCanvas().Image().copy();
    f.RepaintAll();
    const QImage& painted = f.WindowCanvas().Image();
    const int k = f.Scale();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += y / k != 440 && shown.pixel(x, y) != painted.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A real drag, the pointer given in table units and sent where the table shows them.
void DragAndReleaseOnTable(TForm1& f, QPoint from, QPoint to)
{
    // WidgetPoint applies the current factor and centring offset, so the same table positions are
    // hit at any zoom.
    DragAndRelease(f, f.WidgetPoint(from), f.WidgetPoint(to));
}

// What a play leaves behind, compared whole through the defaulted ==: the human's hand and each
// player's pile card.
struct Outcome {
    kebda::HandRow hand;
    kebda::PerPlayer<int> pileCards;
    bool operator==(const Outcome&) const = default;
};

} // namespace

using Zoom = HumanToMoveFixture;

TEST_F(Zoom, AtTheStartTheTableIsItsOwnSizeAndEveryUnitOnePixel)
{
    // Before any resize the window is the client area, so table and widget coordinates coincide.
    TForm1& f = Open();
    EXPECT_EQ(f.size(), TForm1::ClientArea);
    EXPECT_EQ(f.Scale(), 1);
    EXPECT_EQ(f.WindowCanvas().Image().size(), TForm1::ClientArea);
    EXPECT_EQ(f.WidgetPoint({100, 200}), QPoint(100, 200));
    EXPECT_EQ(f.TablePoint(QPointF(100, 200)), QPoint(100, 200));
}

TEST_F(Zoom, TheTableFitsTheWindowCentredAtOneFactor)
{
    TForm1& f = Open();
    struct Case {
        QSize window;
        double factor;
        int scale;
        QPoint origin;
    };
    // 1264 × 906 is exactly twice the table; 1400 wide keeps factor 2 from the height and centres
    // with (1400 − 1264) / 2 = 68; 948 × 1000 is bound by the width at 1.5, leaving (1000 − 679.5)
    // / 2 ≈ 160 above; at 1.5 the scale is 2 and at 4.0 it is 3, so the scale rounds the factor up
    // but stays at 3 in these cases.
    for (const Case& c : {Case{{1264, 906}, 2.0, 2, {0, 0}}, Case{{1400, 906}, 2.0, 2, {68, 0}},
                          Case{{948, 1000}, 1.5, 2, {0, 160}}, Case{{1896, 1359}, 3.0, 3, {0, 0}},
                          Case{{2528, 1812}, 4.0, 3, {0, 0}}}) {
        SCOPED_TRACE(c.window.width());
        f.resize(c.window);
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(f.Factor(), c.factor);
        EXPECT_EQ(f.Scale(), c.scale);
        // The whole table rectangle maps to the centred rectangle of the client size times the
        // factor.
        EXPECT_EQ(f.WidgetRect(QRect(QPoint(0, 0), f.ClientSize())),
                  QRect(c.origin, (QSizeF(f.ClientSize()) * c.factor).toSize()));
        // Every unit maps back to itself, and the pointer's units never leave the table.
        for (QPoint unit : {QPoint(0, 0), QPoint(631, 452), QPoint(315, 226), QPoint(17, 401)})
            EXPECT_EQ(f.TablePoint(f.WidgetPoint(unit)), unit);
    }
}

TEST_F(Zoom, At2xACardAndALabelAreDrawnForTheScaleNotDoubled)
{
    TForm1& f = Dealt();
    SetZoom(f, 2);
    ASSERT_EQ(f.Scale(), 2);
    const QImage& canvas = f.WindowCanvas().Image();
    ASSERT_EQ(canvas.size(), TForm1::ClientArea * 2);

    // The last hand card shows whole: its face has detail inside the 2 × 2 blocks.
    const QRect face = f.H8->Bounds().adjusted(2, 2, -2, -2) & QRect(f.H8->Left(), f.H8->Top(), 78, 129);
    ASSERT_TRUE(f.H8->Visible());
    // At least one block in fifty must be mixed for the face to count as drawn at the scale.
    EXPECT_GT(BlocksWithDetail(canvas, face), face.width() * face.height() / 50);
    // The same card's 1× picture, doubled, has none: the check tells the two apart.
    QImage doubled = ResourcePicture(QStringLiteral("CARD%1").arg(f.S.Hands[1][8]))
                         .scaled(160, 262, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    EXPECT_EQ(BlocksWithDetail(doubled, QRect(0, 0, 80, 131)), 0);

    // The score label's text is set in a font of twice the size, not enlarged.
    ASSERT_TRUE(f.PText1->Visible());
    // More than ten mixed blocks in the label show its glyphs were drawn at the scale.
    EXPECT_GT(BlocksWithDetail(canvas, f.PText1->Bounds()), 10);
}

TEST_F(Zoom, ADragFromTheHandLandsOnEachPileAsAt100Percent)
{
    // P10 may open any empty pile, so the pile under the pointer decides where it goes.
    const int slot = 3;
    // Each play starts from a freshly dealt form, so results at different zooms come from the same
    // start.
    auto play = [&](double zoom, int pile) {
        TForm1& f = Dealt();
        SetPlayUnderWay(f);
        Show(f);
        SetZoom(f, zoom);
        DragAndReleaseOnTable(f, OnHandCard(slot), f.PileImage(pile)->Bounds().center());
        EXPECT_TRUE(f.S.DragIdle);
        ExpectTableAsPainted(f);
        return Outcome{f.S.Hands[1], f.B.PileCard};
    };
    for (int pile = 1; pile <= 4; ++pile) {
        SCOPED_TRACE(pile);
        const Outcome atFull = play(1, pile);
        // The played slot is emptied, showing the card left the hand at 100 %.
        EXPECT_EQ(atFull.hand[slot], 0);
        for (double zoom : {1.5, 3.0}) {
            SCOPED_TRACE(zoom);
            EXPECT_TRUE(play(zoom, pile) == atFull);
        }
    }
}

TEST_F(Zoom, ClicksHitEveryButtonAndPictureFrame)
{
    for (double zoom : {1.5, 3.0}) {
        SCOPED_TRACE(zoom);
        TForm1& f = Dealt();
        SetZoom(f, zoom);
        int clicks = 0;
        // These are real widgets, found with childAt at the widget point and clicked through QTest
        // on the button itself.
        for (toolkit::PushButton* button : {f.Start, f.PASS, f.SL1, f.SL2, f.SL3, f.SL4, f.HelpButton}) {
            SCOPED_TRACE(button->Name().toStdString());
            button->SetVisible(true);
            button->setEnabled(true);
            button->OnClick = [&](toolkit::Control&) { ++clicks; };
            const QPoint at = f.WidgetPoint(button->Bounds().center());
            ASSERT_EQ(f.childAt(at), button);
            // ControlAt takes table units and must find the same button.
            EXPECT_EQ(f.ControlAt(button->Bounds().center()), button);
            const int before = clicks;
            QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(&f, at));
            EXPECT_EQ(clicks, before + 1);
        }
        // Picture frames are not widgets: the click goes to the form at the frame's widget point
        // and must still reach the frame's handler.
        for (int seat = 1; seat <= 4; ++seat) {
            SCOPED_TRACE(seat);
            toolkit::ImageControl* frame = f.PictureFrame(seat);
            frame->Show();
            frame->OnClick = [&](toolkit::Control&) { ++clicks; };
            const int before = clicks;
            QTest::mouseClick(&f, Qt::LeftButton, {}, f.WidgetPoint(frame->Bounds().center()));
            EXPECT_EQ(clicks, before + 1);
        }
    }
}

TEST_F(Zoom, TheRealWidgetsGrowWithTheTable)
{
    TForm1& f = Dealt();
    const QFont before = f.PASS->font();
    SetZoom(f, 2);
    // At factor 2 the widget geometry is the table bounds doubled, while Bounds stays in table
    // units.
    EXPECT_EQ(f.PASS->geometry(), QRect(860, 524, 160, 76));
    EXPECT_EQ(f.PASS->Bounds(), QRect(430, 262, 80, 38));
    EXPECT_EQ(f.PASS->font().pixelSize(), before.pixelSize() * 2);
    EXPECT_EQ(f.PASS->iconSize(), QSize(64, 44));
    EXPECT_EQ(f.DMemo->font().pixelSize(), 22);
}

TEST_F(Zoom, AResizeInTheMiddleOfADragKeepsTheCardWhereItWas)
{
    TForm1& f = Dealt();
    SetPlayUnderWay(f);
    Show(f);
    const int slot = 3;
    const int card = f.S.Hands[1][slot];
    const QPoint from = OnHandCard(slot);
    // At zoom 1 widget points equal table units, so `from` serves for both.
    QTest::mousePress(&f, Qt::LeftButton, {}, from);
    QTest::mouseMove(&f, from + QPoint(12, 0));
    QTest::mouseMove(&f, {300, 200});
    // The press and the two moves must have put the drag under way before the resize.
    ASSERT_FALSE(f.S.DragIdle);
    // The card's last drawn position in table units, checked again after the zoom.
    const QPoint cardAt(f.S.DragLastX, f.S.DragLastY);

    SetZoom(f, 2);

    // The card is drawn where it was, from its 2× picture, over the table without it.
    const QImage& canvas = f.WindowCanvas().Image();
    const QImage& face = f.CardImages[card];
    ASSERT_EQ(toolkit::ScaleOf(face), 2);
    // The sampled point is 40 × 20 units into the card, which in the 2× picture is pixel 80 × 40.
    EXPECT_EQ(canvas.pixel((cardAt + QPoint(40, 20)) * 2), face.pixel(80, 40));
    // The spot the card was lifted from shows the table colour, not the card.
    EXPECT_EQ(canvas.pixel((from + QPoint(20, 0)) * 2), view::Teal.rgb());

    const QPoint pile = f.DT->Bounds().center();
    // Moves and release go to the pile's widget point, which after the resize differs from its
    // table position.
    QTest::mouseMove(&f, f.WidgetPoint(pile));
    QTest::mouseRelease(&f, Qt::LeftButton, {}, f.WidgetPoint(pile));
    EXPECT_EQ(f.B.PileCard[3], card);
    EXPECT_EQ(f.S.Hands[1][slot], 0);
    ExpectTableAsPainted(f);
}

TEST_F(Zoom, AFlightTakesAsManyFramesAtEveryZoomAndLeavesTheTableAsItWas)
{
    for (double zoom : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(zoom);
        TForm1& f = Open();
        f.NewGame();
        SetZoom(f, zoom);
        f.S.Turn = 3;
        const int card = f.S.Hands[3][1];
        // 117 frames are expected at every zoom: the flight's length does not depend on the scale.
        EXPECT_EQ(view::FlyCard(f, 5, 135, 122, 120, card, f.S.Hands[3]), 117);
        const QImage& after = f.WindowCanvas().Image();
        const QImage& before = f.BackBitmap;
        const int k = f.Scale();
        // The card's landing place at 120,122 in table units, taken to pixels of the scaled
        // canvas.
        const QRect arrived(120 * k, 122 * k, 80 * k, 131 * k);
        int differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differing += !arrived.contains(x, y) && after.pixel(x, y) != before.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Table point 150,200 lies 30,78 units into the landed card.
        EXPECT_EQ(after.pixel(150 * k, 200 * k), f.CardImages[card].pixel(30 * k, 78 * k));
    }
}

TEST_F(Zoom, ResizesBetweenTheTicksOfWholeDealsKeepTheTableConsistent)
{
    // A flight handles no events: a resize during one is taken after it, between ticks.
    TForm1& f = Open(11);
    // Zooms taken in turn on every third tick, including factors between steps such as 2.5.
    const double zooms[] = {1.0, 2.0, 1.25, 3.0, 2.5, 1.5};
    int resizes = 0;
    for (int deal = 0; deal < 2; ++deal) {
        f.NewGame();
        // The second deal is played with open cards.
        f.S.OpenCards = deal == 1;
        for (int tick = 0; tick < 200 && !f.S.GameOver; ++tick) {
            if (f.S.Turn == 1)
                f.S.Turn = 2;  // the human sits this deal out
            f.GoTimerOn();
            if (tick % 3 == 0)
                SetZoom(f, zooms[resizes++ % std::size(zooms)]);
            // After each tick no flight may still be running.
            ASSERT_FALSE(f.S.Flying);
        }
        ExpectTableAsPainted(f);
    }
}

TEST(ZoomSteps, KeysStepThroughTheZoomsAndBack)
{
    using toolkit::ZoomKey;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        ZoomKey expected;
    };
    // Ctrl with plus, equals or keypad plus zooms in, also with Shift; Ctrl with minus, keypad
    // minus or Shift+underscore zooms out; Ctrl+0 resets; plus without Ctrl, another letter or an
    // added Alt gives None.
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier, ZoomKey::In},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, ZoomKey::In},
        {Qt::Key_Equal, Qt::ControlModifier, ZoomKey::In},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, ZoomKey::In},
        {Qt::Key_Minus, Qt::ControlModifier, ZoomKey::Out},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, ZoomKey::Out},
        {Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, ZoomKey::Out},
        {Qt::Key_0, Qt::ControlModifier, ZoomKey::Reset},
        {Qt::Key_Plus, Qt::NoModifier, ZoomKey::None},
        {Qt::Key_D, Qt::ControlModifier, ZoomKey::None},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, ZoomKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolkit::ZoomKeyOf(c.key, c.modifiers), c.expected) << c.key << " " << c.modifiers.toInt();

    // From 1.7, between steps, In goes to the next step up (2.0) and Out to the next down (1.5);
    // 1.0 and 3.0 are the ends.
    EXPECT_EQ(toolkit::NextZoom(1.0, ZoomKey::In), 1.25);
    EXPECT_EQ(toolkit::NextZoom(1.7, ZoomKey::In), 2.0);
    EXPECT_EQ(toolkit::NextZoom(3.0, ZoomKey::In), 3.0);
    EXPECT_EQ(toolkit::NextZoom(1.7, ZoomKey::Out), 1.5);
    EXPECT_EQ(toolkit::NextZoom(1.0, ZoomKey::Out), 1.0);
    EXPECT_EQ(toolkit::NextZoom(2.5, ZoomKey::Reset), 1.0);
}

TEST(ZoomSteps, TheFirstStartOpensAtTheLargestWholeZoomThatFitsComfortably)
{
    const QSize table = TForm1::ClientArea;
    const QSize frame(8, 27);
    struct Case {
        QSize screen;
        int zoom;
    };
    // With the 8 × 27 frame, 640 × 480 holds just 1×; 2560 × 1400 would hold 3× (1896 + 8 by 1359
    // + 27 = 1386) yet expects 2, so room is kept; 3840 × 2100 would hold 4× yet expects 3, the
    // top step.
    for (const Case& c : {Case{{640, 480}, 1}, Case{{800, 600}, 1}, Case{{1920, 1050}, 2}, Case{{2560, 1400}, 2},
                          Case{{3840, 2100}, 3}})
        EXPECT_EQ(toolkit::ComfortableZoom(table, frame, c.screen), c.zoom) << c.screen.width();
}

TEST_F(Zoom, TheZoomKeysResizeTheWindowAndTheSizeIsRememberedBetweenRuns)
{
    TForm1& f = Open();
    // Ctrl+Plus from 1 steps to 1.25, giving 790 × 566.
    f.OnKeyDown(Qt::Key_Plus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), QSize(790, 566));
    f.OnKeyDown(Qt::Key_0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), TForm1::ClientArea);
    f.OnKeyDown(Qt::Key_Plus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Closing the window at 1.25 stores its size in the settings.
    f.close();

    // A new form's OnCreate reads the stored size back.
    TForm1 again;
    again.OnCreate();
    EXPECT_EQ(again.size(), QSize(790, 566));
    // The stored group is removed so later tests open at the default size.
    QSettings().remove(QStringLiteral("window"));
}
