/*
 * Tests the auction for the start through the window's own controls. Each test opens the form,
 * deals with NewGame, sets offers or a table position straight in the state, clicks a control,
 * then checks scores, Turn and which controls show. Offers writes the prices and the buyer and
 * then calls SyncControls, so the controls match the state before the click.
 */
#include "WindowFixture.h"

#include "TablePosition.h"
#include "game/Cards.h"

#include <QTest>

using AuctionWindow = WindowFixture;

namespace {

void Click(toolkit::PushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The human holds the start and the computers offer these prices, as the evaluation set them.
void Offers(TForm1& f, int right, int top, int left, int buyer)
{
    f.S.StartPrice = {0, right, top, left};
    f.S.Buyer = buyer;
    // A buyer of 0 leaves the Pass caption blank; otherwise it shows that buyer's price.
    f.B.Pass.Caption = buyer ? std::to_string(f.S.StartPrice[buyer]) : "";
    f.SyncControls();
}

} // namespace

TEST_F(AuctionWindow, PassSellsTheStartToTheBestBidder)
{
    TForm1& f = Open();
    f.NewGame();
    ASSERT_EQ(f.S.Starter, 1);
    // Seats 2 and 3 both offer 5 and seat 3 is named as buyer, so each seat starts at 100 and seat
    // 3 pays 5 to the human: {105, 100, 95, 100}.
    Offers(f, 3, 5, 5, 3);
    Click(f.PASS);
    EXPECT_EQ(f.S.Scores, (kebda::PerPlayer<int>{105, 100, 95, 100}));
    EXPECT_EQ(f.PText1->Caption(), QStringLiteral("   105  (+5) "));
    // Turn stays at 102 until the next tick, which hands the move to the buyer, seat 3.
    EXPECT_EQ(f.S.Turn, 102);
    EXPECT_FALSE(f.SL2->Visible());
    f.GoTimerOn();
    EXPECT_EQ(f.S.Turn, 3);
    EXPECT_TRUE(f.Arrow3->Visible());
}

TEST_F(AuctionWindow, WithoutABidderPassOnlyEndsTheAuction)
{
    TForm1& f = Open();
    f.NewGame();
    Offers(f, 0, 0, 0, 0);
    Click(f.PASS);
    EXPECT_EQ(f.S.Turn, 1);
    EXPECT_EQ(f.S.Scores, f.S.SavedScores);
    EXPECT_FALSE(f.SL3->Visible());
}

TEST_F(AuctionWindow, BuyingAtNoPriceDoesNothing)
{
    TForm1& f = Open();
    f.NewGame();
    // A second deal moves the start to seat 2, so the human is now a buyer and SL1 shows.
    f.NewGame();
    ASSERT_EQ(f.S.Starter, 2);
    ASSERT_TRUE(f.SL1->Visible());
    // A price of 0 makes the SL1 click change neither Turn nor the scores.
    f.S.StartPrice[1] = 0;
    Click(f.SL1);
    EXPECT_EQ(f.S.Turn, 0);
    EXPECT_EQ(f.S.Scores, f.S.SavedScores);

    f.S.StartPrice[1] = 4;
    Click(f.SL1);
    EXPECT_EQ(f.S.Turn, 1);
    // At a price of 4 the human pays seat 2: 100 - 4 = 96 and 100 + 4 = 104.
    EXPECT_EQ(f.S.Scores, (kebda::PerPlayer<int>{96, 104, 100, 100}));
}

TEST_F(AuctionWindow, TheHoldersArrowDeclinesLikePass)
{
    TForm1& f = Open();
    f.NewGame();
    f.NewGame();
    ASSERT_TRUE(f.Arrow2->Visible());
    // The arrow is not a push button, so the click goes to the form at the arrow's centre.
    QTest::mouseClick(&f, Qt::LeftButton, {}, f.Arrow2->Bounds().center());
    EXPECT_EQ(f.S.Turn, 101);
    EXPECT_TRUE(f.PASS->isEnabled());
    EXPECT_TRUE(f.SL1->Visible()) << "the start can still be bought until the opening card";
}

TEST_F(AuctionWindow, APassIsRefusedWhileACardFits)
{
    TForm1& f = Open();
    f.NewGame();
    table_position::HumanToMove(f);
    f.S.StartCard = 12;  // P10 opened pile 2
    table_position::SetPile(f, 2, 12, 12);
    table_position::SetHand(f, {1, 2, 3, 13, 17, 18, 19, 25});  // Palso fits pile 2
    table_position::Show(f);
    // The refused pass disables the button and leaves the turn with the human.
    Click(f.PASS);
    EXPECT_FALSE(f.PASS->isEnabled());
    EXPECT_EQ(f.S.Turn, 1);

    table_position::SetHand(f, {1, 2, 3, 14, 17, 18, 19, 25});  // nothing fits now
    // The button is enabled again by hand, because the refused pass left it disabled.
    f.B.Pass.Enabled = true;
    table_position::Show(f);
    Click(f.PASS);
    EXPECT_EQ(f.S.Turn, 101);
}
