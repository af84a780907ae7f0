// Faults the soak found: a point covered by a widget (the memo, a button) belongs to that
// widget, even where the widget lets the mouse pass.
#include "TablePosition.h"
#include "WindowFixture.h"

using namespace table_position;

class WidgetsOverTheTable : public WindowFixture {
protected:
    // The first deal, the human to open it with any card, the memo shown over the table.
    TForm1& DealtWithMemo()
    {
        TForm1& f = Open(7);
        f.NewGame();
        HumanToMove(f);
        Show(f);
        f.DMemo->Show();
        return f;
    }
};

TEST_F(WidgetsOverTheTable, AClickOnTheMemosFrameDoesNotOpenThePictureBeneath)
{
    TForm1& f = DealtWithMemo();
    bool pictureClicked = false;
    f.PL2->OnClick = [&](toolkit::Control&) { pictureClicked = true; };
    const QPoint frameEdge(f.DMemo->geometry().right(), f.PL2->Top() + 10);
    ASSERT_TRUE(f.PL2->Bounds().contains(frameEdge));
    ASSERT_EQ(f.childAt(frameEdge), f.DMemo);

    QTest::mouseClick(f.DMemo, Qt::LeftButton, {}, f.DMemo->mapFrom(&f, frameEdge));

    EXPECT_FALSE(pictureClicked);
}

TEST_F(WidgetsOverTheTable, ACardReleasedOnTheMemoOverPassIsTakenByNoPile)
{
    TForm1& f = DealtWithMemo();
    f.PASS->Show();
    const QPoint overBoth(f.PASS->geometry().center().x(), f.DMemo->geometry().bottom() - 5);
    ASSERT_TRUE(f.PASS->geometry().contains(overBoth));
    const kebda::HandRow hand = f.S.Hands[1];

    DragAndRelease(f, OnHandCard(3), overBoth);

    EXPECT_EQ(f.ControlAt(overBoth), f.DMemo);
    EXPECT_EQ(f.S.Hands[1], hand);
}
