// Mirrors the rules' model of the controls onto the real controls.
#include "app/Form1.h"
#include "game/Cards.h"
#include "language/CoreTexts.h"
#include "view/HumanHand.h"
#include "view/KeyboardPlay.h"
#include "view/TableAccessibility.h"
#include "view/TableColors.h"
#include "view/TablePainting.h"

namespace {

// Copies one button model onto its button: the caption as given, the hint through the core-text
// translation, and the enabled and visible states. Both PASS and each offer button take their
// whole state this way, so any change to a button's state belongs in the board model.
void Apply(toolkit::PushButton& button, const kebda::ButtonModel& model)
{
    button.SetCaption(QString::fromStdString(model.Caption));
    button.SetHint(language::FromCore(model.Hint));
    button.setEnabled(model.Enabled);
    button.SetVisible(model.Visible);
}

} // namespace

// Redraws a pile or hand picture only when its card differs from the one last drawn. The caches
// start at -1, which no card code matches, so the first call draws everything.
void TForm1::SyncControls()
{
    // The piles and the hand show nothing of a deal until the first one is dealt.
    if (S.PaintMode == kebda::PaintTable) {
        for (int pile = 1; pile <= 4; ++pile) {
            toolkit::ImageControl* image = PileImage(pile);
            image->Tag = B.PileTag[pile];
            if (shownPileCard_[pile] == B.PileCard[pile])
                continue;
            shownPileCard_[pile] = B.PileCard[pile];
            // A pile card of 0 means an empty pile, shown as a plain teal square.
            if (B.PileCard[pile] == 0) {
                WorkBitmap.fill(view::Teal);
            } else {
                view::GetCard(*this, B.PileCard[pile], WorkBitmap);
            }
            image->SetPicture(WorkBitmap);
        }
    }
    for (int slot = 1; slot <= 8; ++slot) {
        toolkit::ImageControl* image = HandImage(slot);
        // Only while the hands lie in a row does a slot move to its place and get its card
        // picture. Otherwise just its tag and visibility follow the model.
        if (B.HandsInRow)
            image->SetBounds(QRect(view::HandSlotLeft(slot), view::HandTop, image->Width(), image->Height()));
        image->Tag = B.HandTag[slot];
        // The slot's tag is its card code, so it is compared with the cache of the card last drawn
        // there.
        if (B.HandsInRow && shownHandCard_[slot] != B.HandTag[slot]) {
            shownHandCard_[slot] = B.HandTag[slot];
            view::GetCard(*this, B.HandTag[slot], WorkBitmap);
            image->SetPicture(WorkBitmap);
        }
        image->SetVisible(B.HandVisible[slot]);
    }
    Apply(*PASS, B.Pass);
    for (int player = 1; player <= 4; ++player) {
        Apply(*OfferButton(player), B.Offer[player]);
        ArrowImage(player)->SetVisible(B.ArrowVisible[player]);
        SmileImage(player)->SetHint(language::FromCore(B.Smile[player].Hint));
        SmileImage(player)->SetVisible(B.Smile[player].Visible);
        ScoreLabel(player)->SetCaption(QString::fromStdString(B.ScoreCaption[player]));
        ScoreLabel(player)->SetVisible(B.ScoreVisible[player]);
    }
    KebdaImage->SetBounds(QRect(B.LogoPos.Left, B.LogoPos.Top, KebdaImage->Width(), KebdaImage->Height()));
    KebdaImage->SetVisible(B.LogoVisible);
    HintHand->SetBounds(QRect(B.HintHandPos.Left, B.HintHandPos.Top, HintHand->Width(), HintHand->Height()));
    HintHand->SetVisible(B.HintHandVisible);
    GoTimer.SetEnabled(B.TimerEnabled);
    // The keyboard and screen-reader parts sync last, once every control already shows the model.
    Keyboard->Sync();
    Accessibility->Sync();
}

void TForm1::Tell(const QString& sentence)
{
    Accessibility->Say(sentence);
}

void TForm1::NameSelection()
{
    Accessibility->NameSelection();
}

void TForm1::Refresh()
{
    // A deal played again at start-up is shown once, when it stands where it was left.
    if (replaying_)
        return;
    SyncControls();
    UpdateNow();
}

void TForm1::RepaintTable()
{
    if (replaying_)
        return;
    SyncControls();
    RepaintAll();
}

const QImage& TForm1::CardFace(int code)
{
    // The face is drawn into the shared WorkBitmap. The returned picture is overwritten by the
    // next CardFace call or by the next card SyncControls draws.
    view::GetCard(*this, code, WorkBitmap);
    return WorkBitmap;
}
