// The window description: every control with its place, size, settings and pictures.
#include "app/Form1.h"
#include "app/Resources.h"
#include "view/TablePlaces.h"

using toolkit::ImageControl;
using toolkit::LabelControl;
using toolkit::PushButton;

namespace {

// Adds an image control to the window under its name, at its place, shown or hidden. The overload
// below only builds the rectangle from left, top, width and height.
ImageControl* Image(TForm1& form, const char* name, const QRect& place, bool visible)
{
    return form.AddGraphic<ImageControl>(QString::fromLatin1(name), place, visible);
}

ImageControl* Image(TForm1& form, const char* name, int left, int top, int width, int height, bool visible)
{
    return Image(form, name, QRect(left, top, width, height), visible);
}

// Every push button is made bold, shows a pointing-hand cursor and shows its hint.
PushButton* Button(TForm1& form, const char* name, int left, int top, int width, int height, bool visible)
{
    auto* button = new PushButton(form, QString::fromLatin1(name), QRect(left, top, width, height), visible);
    button->SetBold(true);
    button->SetCursorShape(Qt::PointingHandCursor);
    button->SetShowHint(true);
    return button;
}

} // namespace

// The calls follow the order of the members the header lists in stacking order, so moving a call
// can change which control lies above another.
void TForm1::CreateControls()
{
    DM = Image(*this, "DM", view::PilePlace(1), true);
    DP = Image(*this, "DP", view::PilePlace(2), true);
    DT = Image(*this, "DT", view::PilePlace(3), true);
    DZ = Image(*this, "DZ", view::PilePlace(4), true);
    // The eight hand slots start hidden at fixed places. SyncControls moves each to
    // view::HandSlotLeft of its slot while the hands lie in a row.
    H1 = Image(*this, "H1", 76, 296, 81, 135, false);
    H2 = Image(*this, "H2", 158, 296, 81, 130, false);
    H3 = Image(*this, "H3", 198, 296, 81, 131, false);
    H4 = Image(*this, "H4", 235, 296, 81, 135, false);
    H5 = Image(*this, "H5", 280, 296, 81, 131, false);
    H6 = Image(*this, "H6", 317, 296, 81, 130, false);
    H7 = Image(*this, "H7", 354, 296, 81, 131, false);
    Smile1 = Image(*this, "Smile1", view::SmilePlaces[0], false);
    Smile3 = Image(*this, "Smile3", view::SmilePlaces[2], false);
    Smile4 = Image(*this, "Smile4", view::SmilePlaces[3], false);
    Smile2 = Image(*this, "Smile2", view::SmilePlaces[1], false);
    H8 = Image(*this, "H8", 408, 296, 81, 131, false);
    Arrow1 = Image(*this, "Arrow1", view::ArrowPlaces[0], false);
    Arrow3 = Image(*this, "Arrow3", view::ArrowPlaces[2], false);
    Arrow4 = Image(*this, "Arrow4", view::ArrowPlaces[3], false);
    Arrow2 = Image(*this, "Arrow2", view::ArrowPlaces[1], false);
    BB = Image(*this, "BB", 488, 344, 40, 60, false);
    PText1 = AddGraphic<LabelControl>("PText1", view::ScorePlaces[0], false);
    PText2 = AddGraphic<LabelControl>("PText2", view::ScorePlaces[1], false);
    PText3 = AddGraphic<LabelControl>("PText3", view::ScorePlaces[2], false);
    PText4 = AddGraphic<LabelControl>("PText4", view::ScorePlaces[3], false);
    KebdaImage = Image(*this, "KebdaImage", view::LogoPlace, false);
    HintHand = Image(*this, "HintHand", 400, 8, 19, 30, false);
    BBS = Image(*this, "BBS", 560, 360, 40, 65, false);
    PL1 = Image(*this, "PL1", view::FramePlaces[0], false);
    PL2 = Image(*this, "PL2", view::FramePlaces[1], false);
    PL4 = Image(*this, "PL4", view::FramePlaces[3], false);
    PL3 = Image(*this, "PL3", view::FramePlaces[2], false);
    UresKep = Image(*this, "UresKep", 568, 280, 40, 40, false);
    Start = Button(*this, "Start", 3, 400, 45, 45, true);
    PASS = Button(*this, "PASS", 430, 262, 80, 38, false);
    SL3 = Button(*this, "SL3", 296, 82, 43, 22, false);
    SL2 = Button(*this, "SL2", 522, 167, 43, 22, false);
    SL4 = Button(*this, "SL4", 64, 167, 43, 22, false);
    SL1 = Button(*this, "SL1", 120, 262, 80, 38, false);
    HelpButton = Button(*this, "HelpButton", 580, 400, 45, 45, true);
    DMemo = new toolkit::Memo(*this, "DMemo", QRect(-72, -16, 121, 41), false);

    // Each pile and hand slot gets its own number as its hint: 1 to 4 for piles and 1 to 8 for
    // slots, as the rules count them.
    for (int pile = 1; pile <= 4; ++pile)
        PileImage(pile)->SetHint(QString::number(pile));

    for (int slot = 1; slot <= 8; ++slot) {
        ImageControl* hand = HandImage(slot);
        hand->SetHint(QString::number(slot));
        hand->AutomaticDrag = true;
    }

    // Smiles stretch their picture to the control and are drawn transparent, with hints shown.
    for (int player = 1; player <= 4; ++player) {
        ImageControl* smile = SmileImage(player);
        smile->Stretch = true;
        smile->Transparent = true;
        smile->ShowHint = true;
    }

    Arrow1->Transparent = Arrow3->Transparent = Arrow4->Transparent = true;
    Arrow1->AutomaticDrag = true;

    BB->Stretch = true;
    BB->Transparent = true;

    QFont scoreFont = font();
    scoreFont.setBold(true);
    for (int player = 1; player <= 4; ++player) {
        LabelControl* label = ScoreLabel(player);
        // Each score label gets the olive background and bold white text. Its caption is replaced
        // by B.ScoreCaption at each SyncControls.
        label->SetCaption("999999");
        label->Background = QColor(128, 128, 0);
        label->TextColor = Qt::white;
        label->Font = scoreFont;
        label->WordWrap = true;
        label->AutomaticDrag = true;
    }

    KebdaImage->Transparent = HintHand->Transparent = BBS->Transparent = true;

    for (int player = 1; player <= 4; ++player) {
        ImageControl* frame = PictureFrame(player);
        // Each frame's tag holds its player's number, 1 to 4. Player 4's frame is the only one not
        // centred.
        frame->Tag = player;
        frame->Cursor = Qt::PointingHandCursor;
        frame->Stretch = true;
        frame->Center = player != 4;
        frame->ShowHint = true;
    }

    UresKep->Center = true;

    Start->SetCaption(QString());
    PASS->SetCaption(QString());
    // The offer buttons' captions live in the board model, which the buttons mirror.
    for (int player = 2; player <= 4; ++player)
        B.Offer[player].Caption = "99";
    B.Offer[1].Caption = "99  ";
    HelpButton->SetCursorShape(Qt::WhatsThisCursor);
    // The pictures load only after every control exists, because LoadControlPictures reaches them
    // through the number lookups.
    LoadControlPictures();
    DMemo->setPlainText(QStringLiteral("DMemo"));

    // Tab moves through Start, PASS, SL3, SL2, SL4, SL1 and HelpButton, then to the memo.
    setTabOrder(Start, PASS);
    setTabOrder(PASS, SL3);
    setTabOrder(SL3, SL2);
    setTabOrder(SL2, SL4);
    setTabOrder(SL4, SL1);
    setTabOrder(SL1, HelpButton);
    setTabOrder(HelpButton, DMemo);
}

void TForm1::LoadControlPictures()
{
    // Every picture is loaded for the canvas's current Scale(). Calling this again after a scale
    // change puts the copies for the new scale on the same controls.
    const int scale = Scale();
    auto picture = [scale](const char* name) { return ResourcePicture(QString::fromLatin1(name), scale); };
    // One hand-back picture is loaded and set on all eight slots.
    const QImage handBack = picture("HANDBACK");
    for (int slot = 1; slot <= 8; ++slot)
        HandImage(slot)->SetPicture(handBack);
    const QImage won = picture("SMILE_WIN");
    const QImage lost = picture("SMILE_LOSE");
    for (int player = 1; player <= 4; ++player)
        SmileImage(player)->SetPicture(player == 1 ? won : lost);
    Arrow1->SetPicture(picture("ARROW_DOWN"));
    Arrow2->SetPicture(picture("ARROW_RIGHT"));
    Arrow3->SetPicture(picture("ARROW_UP"));
    Arrow4->SetPicture(picture("ARROW_LEFT"));
    BB->SetPicture(picture("CARD0"));
    KebdaImage->SetPicture(picture("LOGO"));
    HintHand->SetPicture(picture("HINTHAND"));
    BBS->SetPicture(picture("BBS"));
    UresKep->SetPicture(picture("URESKEP"));
    // Of the buttons, only Start, PASS, SL1 and HelpButton get a glyph here.
    Start->SetGlyph(picture("GLYPH_START"));
    PASS->SetGlyph(picture("GLYPH_PASS"));
    SL1->SetGlyph(picture("GLYPH_SL1"));
    HelpButton->SetGlyph(picture("GLYPH_HELP"));
}
