/*
 * Checks what a freshly opened TForm1 shows before any play: the score file it creates or reads in
 * the working directory, the starting GameState fields, which controls are visible, where they
 * stand, their hints and tooltips, the card images and how keys are routed. One further test
 * checks the pure OpeningPosition helper. Every window comes from WindowFixture, whose dir and
 * ScoreFile() the tests compare against. Contents and Write work in binary mode, so the CRLF line
 * endings are compared byte for byte.
 */
#include "WindowFixture.h"

#include "game/ScoreFile.h"

#include <QTest>

#include <fstream>
#include <sstream>

namespace {

// Reads the whole file as it is; if the file cannot be opened, nothing is inserted and the result
// is an empty string.
std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The temporary stream writes the bytes and is flushed and closed at the end of the statement,
// before the window opens the file.
void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

using StartUp = WindowFixture;

// A new file holds four CRLF lines, each score right-aligned to five characters ("  100"), and no
// picture lines while every picture is NoPicture.
TEST_F(StartUp, CreatesTheScoreFileInTheCurrentDirectory)
{
    TForm1& f = Open();
    EXPECT_EQ(Contents(ScoreFile()), "  100\r\n  100\r\n  100\r\n  100\r\n");
    EXPECT_EQ(f.S.StartDir, dir.path().toStdString());
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(f.S.SavedScores[p], 100);
        EXPECT_EQ(f.S.Scores[p], 100);
        EXPECT_EQ(f.S.PicturePaths[p], kebda::NoPicture);
    }
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(StartUp, ReadsTheFileThatIsThere)
{
    // Five lines: four scores and one picture path. Players 2 to 4, who have no picture line, read
    // as NoPicture. A score wider than five characters, such as 1234567, is still read whole.
    Write(ScoreFile(), "  120\r\n   -7\r\n1234567\r\n   90\r\n/home/ana/kep.jpg\r\n");
    TForm1& f = Open();
    EXPECT_EQ(f.S.SavedScores, (kebda::PerPlayer<int>{120, -7, 1234567, 90}));
    EXPECT_EQ(f.S.Scores, f.S.SavedScores);
    EXPECT_EQ(f.S.PicturePaths[1], "/home/ana/kep.jpg");
    EXPECT_EQ(f.S.PicturePaths[2], kebda::NoPicture);
}

TEST_F(StartUp, StateIsAsAtProgramStartUntilTheFirstDeal)
{
    TForm1& f = Open();
    EXPECT_EQ(f.S.Starter, 0);
    EXPECT_EQ(f.S.Turn, 0);
    EXPECT_EQ(f.S.PaintMode, kebda::PaintOpeningPicture);
    EXPECT_TRUE(f.S.FirstDeal);
    EXPECT_TRUE(f.S.DragIdle);
    EXPECT_EQ(f.S.PilePos[1], (kebda::TopLeft{122, 120}));
    EXPECT_EQ(f.S.PilePos[4], (kebda::TopLeft{122, 428}));
    EXPECT_EQ(f.S.Frames.Size, 40);
    EXPECT_EQ(f.S.Frames.Pl1Right, 285);
    EXPECT_EQ(f.S.Frames.Pl3Left, 344);
    EXPECT_EQ(f.S.Frames.Pl2Bottom, 158);
    EXPECT_EQ(f.S.Frames.Pl2Left, 524);
    EXPECT_EQ(f.S.Frames.Pl4Left, 66);
    EXPECT_EQ(f.DMemo->size(), QSize(600, 300));
}

TEST_F(StartUp, OnlyThePilesStartAndHelpShowAtFirst)
{
    TForm1& f = Open();
    QStringList visible;
    // Visible controls are collected in list order, so the expected list checks their order as
    // well as which ones are visible.
    for (toolkit::Control* c : std::initializer_list<toolkit::Control*>{
             f.DM, f.DP, f.DT, f.DZ, f.H1, f.H2, f.H3, f.H4, f.H5, f.H6, f.H7, f.Smile1, f.Smile3, f.Smile4, f.Smile2,
             f.H8, f.Arrow1, f.Arrow3, f.Arrow4, f.Arrow2, f.BB, f.PText1, f.PText2, f.PText3, f.PText4, f.HintHand,
             f.BBS, f.PL1, f.PL2, f.PL4, f.PL3, f.UresKep, f.Start, f.PASS, f.SL3, f.SL2, f.SL4, f.SL1,
             f.HelpButton, f.DMemo}) {
        if (c->Visible())
            visible << c->Name();
    }
    EXPECT_EQ(visible, (QStringList{"DM", "DP", "DT", "DZ", "Start", "HelpButton"}));
    // The opening picture shows the logo over its arches.
    EXPECT_TRUE(f.KebdaImage->Visible());
    EXPECT_TRUE(f.DM->Picture().isNull());
    EXPECT_EQ(f.KebdaImage->Bounds(), QRect(220, 162, 178, 79));
}

TEST_F(StartUp, ControlsStandWhereTheWindowDescriptionPutsThem)
{
    TForm1& f = Open();
    struct Case {
        toolkit::Control* control;
        QRect bounds;
    };
    for (const Case& c : {Case{f.DZ, {428, 122, 81, 131}}, Case{f.H1, {76, 296, 81, 135}}, Case{f.H8, {408, 296, 81, 131}},
                          Case{f.PText3, {240, 82, 43, 26}}, Case{f.PL2, {524, 118, 40, 40}},
                          Case{f.PASS, {430, 262, 80, 38}}, Case{f.SL1, {120, 262, 80, 38}},
                          Case{f.HelpButton, {580, 400, 45, 45}}})
        EXPECT_EQ(c.control->Bounds(), c.bounds) << c.control->Name().toStdString();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kebda 1.1 - Kártyajáték"));
    EXPECT_EQ(f.GoTimer.Interval(), 1500);
    EXPECT_FALSE(f.GoTimer.Enabled());
    EXPECT_EQ(f.SL1->Caption(), QStringLiteral("99  "));
}

TEST_F(StartUp, OnlyControlsThatShowHintsHaveTooltips)
{
    TForm1& f = Open();
    EXPECT_EQ(f.Start->toolTip(), QStringLiteral("Új osztás"));
    EXPECT_EQ(f.HelpButton->toolTip(), QStringLiteral("Súgó"));
    // Hint text is set on the piles and hand slots, but ShowHint is false, so they show no
    // tooltip; Start and HelpButton carry a real toolTip.
    EXPECT_EQ(f.DM->Hint(), QStringLiteral("1"));
    EXPECT_FALSE(f.DM->ShowHint);
    EXPECT_EQ(f.H5->Hint(), QStringLiteral("5"));
    EXPECT_FALSE(f.H5->ShowHint);
    EXPECT_TRUE(f.Smile2->ShowHint);
    EXPECT_TRUE(f.PL3->ShowHint);
}

TEST_F(StartUp, TheHigherHandSlotLiesOnTop)
{
    TForm1& f = Open();
    f.NewGame();
    // A point 5 pixels inside H8's left edge and 50 down also lies inside H7, as the assertion
    // shows, so ControlAt must choose the higher slot.
    const QPoint overlap(f.H8->Left() + 5, f.H8->Top() + 50);
    ASSERT_TRUE(f.H7->Bounds().contains(overlap));
    EXPECT_EQ(f.ControlAt(overlap), f.H8);
}

TEST_F(StartUp, CardPicturesAreFramedExceptTheBack)
{
    TForm1& f = Open();
    // Faces 1 to 32 are 80 by 131 with black corners. Index 0 is the back, which has no frame, so
    // its corner holds another colour.
    for (int card = 1; card <= 32; ++card) {
        const QImage& face = f.CardImages[card];
        ASSERT_EQ(face.size(), QSize(80, 131));
        EXPECT_EQ(face.pixel(0, 0), qRgb(0, 0, 0)) << card;
        EXPECT_EQ(face.pixel(79, 130), qRgb(0, 0, 0)) << card;
    }
    EXPECT_EQ(f.CardImages[0].pixel(0, 130), qRgb(32, 112, 112));
    EXPECT_EQ(f.WorkBitmap.size(), QSize(80, 131));
}

TEST_F(StartUp, KeysReachTheWindowBeforeTheFocusedButton)
{
    TForm1& f = Open();
    f.Start->setFocus();
    // Ctrl+D is sent to the focused Start button, yet the memo appears, so the window handles the
    // key first. Escape then hides the memo the same way.
    QTest::keyClick(f.Start, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(f.DMemo->Visible());
    QTest::keyClick(f.Start, Qt::Key_Escape);
    EXPECT_FALSE(f.DMemo->Visible());
}

TEST(OpeningPosition, CentredAcrossAndAThirdDown)
{
    // Centred across and a third down: (1024-640)/2 = 192 and (768-480)/3 = 96. With only one
    // spare pixel each way, integer division gives 1/2 = 0 and 1/3 = 0.
    EXPECT_EQ(OpeningPosition({1024, 768}, {640, 480}), QPoint(192, 96));
    EXPECT_EQ(OpeningPosition({641, 481}, {640, 480}), QPoint(0, 0));
}
