/*
 * Shows a deal at one of its moves on a table of its own, with every hand face up, by handing its
 * own game state and board to the game's painting. The constructor makes the controls, then loads
 * the pictures for the current scale. Show and Clear replace the state and the board, and
 * SyncControls pushes them into the controls before each repaint. LoadPictures runs again whenever
 * the canvas's scale changes.
 */
#include "review/ReviewTable.h"

#include "language/CoreTexts.h"
#include "review/ReviewedDeal.h"
#include "toolkit/ImageControl.h"
#include "toolkit/LabelControl.h"
#include "view/HumanHand.h"
#include "view/TableColors.h"
#include "view/TablePainting.h"
#include "view/TablePlaces.h"

#include <cmath>

using toolkit::ImageControl;
using toolkit::LabelControl;

namespace review {

namespace {

const char* const ArrowNames[] = {"ARROW_DOWN", "ARROW_RIGHT", "ARROW_UP", "ARROW_LEFT"};

} // namespace

ReviewTable::ReviewTable(TablePictures pictures, QWidget* parent)
    : Surface(TableSize, parent), pictures_(std::move(pictures))
{
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
    setFont(face);
    // The pile places are set once here; Clear carries them over when it resets the rest of the
    // state.
    state_.PilePos = view::PilePlaces;
    CreateControls();
    // The game's painting draws through this table as its PaintWindow, reading state_, board_ and
    // the cards kept here.
    Events.Paint = [this](toolkit::Canvas& canvas) { view::OnPaint(*this, canvas); };
    Events.ScaleChanged = [this] { LoadPictures(); };
    // This must come after CreateControls, since it sets the pictures of those controls.
    LoadPictures();
}

ReviewTable::~ReviewTable() = default;

void ReviewTable::CreateControls()
{
    // Control names and places count piles, slots and seats from 1, while the arrays count from 0,
    // so pile 1 is piles_[0].
    for (int pile = 0; pile < 4; ++pile)
        piles_[pile] = AddGraphic<ImageControl>(
            QStringLiteral("D%1").arg(pile + 1), view::PilePlace(pile + 1), true);
    for (int slot = 1; slot <= 8; ++slot)
        hand_[slot - 1] = AddGraphic<ImageControl>(
            QStringLiteral("H%1").arg(slot),
            QRect(view::HandSlotLeft(slot), view::HandTop, view::HandCardWidth + 1, view::HandCardHeight), false);
    for (int seat = 0; seat < 4; ++seat) {
        smiles_[seat] = AddGraphic<ImageControl>(QStringLiteral("Smile%1").arg(seat + 1), view::SmilePlaces[seat], false);
        smiles_[seat]->Stretch = smiles_[seat]->Transparent = true;
        smiles_[seat]->ShowHint = true;
    }
    for (int seat = 0; seat < 4; ++seat) {
        arrows_[seat] = AddGraphic<ImageControl>(QStringLiteral("Arrow%1").arg(seat + 1), view::ArrowPlaces[seat], false);
        arrows_[seat]->Transparent = seat != 1;
    }
    QFont scoreFont = font();
    scoreFont.setBold(true);
    for (int seat = 0; seat < 4; ++seat) {
        LabelControl* label = AddGraphic<LabelControl>(QStringLiteral("PText%1").arg(seat + 1), view::ScorePlaces[seat], false);
        label->Background = QColor(128, 128, 0);
        label->TextColor = Qt::white;
        label->Font = scoreFont;
        label->WordWrap = true;
        scores_[seat] = label;
    }
    logo_ = AddGraphic<ImageControl>(QStringLiteral("KebdaImage"), view::LogoPlace, false);
    logo_->Transparent = true;
    // Their bevels are painted only beside a player's own picture, which a review never shows.
    for (int seat = 0; seat < 4; ++seat)
        frames_[seat] = AddGraphic<ImageControl>(QStringLiteral("PL%1").arg(seat + 1), view::FramePlaces[seat], false);
}

void ReviewTable::LoadPictures()
{
    const int scale = Scale();
    for (int card = 0; card <= 32; ++card)
        cards_[card] = pictures_.Card(card, scale);
    smallBack_ = pictures_.Control(QStringLiteral("BBS"), scale);
    // An empty pile takes the big back's size at this scale, filled with view::Teal.
    emptyPile_ = cards_[0].copy();
    emptyPile_.fill(view::Teal);
    for (int seat = 0; seat < 4; ++seat) {
        // Seat 1 gets the winning smile and the others the losing one; the board decides which
        // smiles show.
        smiles_[seat]->SetPicture(pictures_.Control(seat == 0 ? QStringLiteral("SMILE_WIN") : QStringLiteral("SMILE_LOSE"), scale));
        arrows_[seat]->SetPicture(pictures_.Control(QString::fromLatin1(ArrowNames[seat]), scale));
    }
    logo_->SetPicture(pictures_.Control(QStringLiteral("LOGO"), scale));
    SyncControls();
    RepaintAll();
}

void ReviewTable::SetZoom(qreal zoom)
{
    // The size is rounded to whole pixels: zoom 1.5 on a width of 101 gives 151.5, which rounds to
    // 152.
    setFixedSize(int(std::lround(TableSize.width() * zoom)), int(std::lround(TableSize.height() * zoom)));
}

void ReviewTable::Show(const ReviewPoint& point)
{
    state_ = point.State;
    board_ = point.Board;
    // The open view of the game's Alt+D: every computer hand as dealt, played cards shaded.
    state_.OpenCards = true;
    // No player has a picture, so the frames' bevels stay unpainted.
    state_.HasPicture.fill(false);
    // The hint hand stays hidden, whatever the recorded point says.
    board_.HintHandVisible = false;
    shown_ = true;
    SyncControls();
    RepaintAll();
}

void ReviewTable::Clear()
{
    // A default state would lose the pile places set in the constructor, so they are kept across
    // the reset.
    const kebda::PerPlayer<kebda::TopLeft> places = state_.PilePos;
    state_ = {};
    state_.PilePos = places;
    board_ = {};
    shown_ = false;
    SyncControls();
    RepaintAll();
}

void ReviewTable::SyncControls()
{
    for (int pile = 1; pile <= 4; ++pile) {
        // Until a point is shown, every pile draws empty and every hand slot is hidden, whatever
        // its tag.
        const int card = shown_ ? board_.PileCard[pile] : 0;
        PileImage(pile)->SetPicture(card == 0 ? emptyPile_ : cards_[card]);
    }
    for (int slot = 1; slot <= 8; ++slot) {
        ImageControl* image = HandImage(slot);
        image->SetPicture(cards_[board_.HandTag[slot]]);
        image->SetVisible(shown_ && board_.HandVisible[slot]);
    }
    for (int seat = 1; seat <= 4; ++seat) {
        // Arrows, smiles and scores follow the board alone, so after Clear they show as a default
        // board sets them.
        arrows_[seat - 1]->SetVisible(board_.ArrowVisible[seat]);
        smiles_[seat - 1]->SetHint(language::FromCore(board_.Smile[seat].Hint));
        smiles_[seat - 1]->SetVisible(board_.Smile[seat].Visible);
        scores_[seat - 1]->SetCaption(QString::fromStdString(board_.ScoreCaption[seat]));
        scores_[seat - 1]->SetVisible(board_.ScoreVisible[seat]);
    }
    // The logo keeps its size and only moves to the board's position for it.
    logo_->SetBounds(QRect(board_.LogoPos.Left, board_.LogoPos.Top, logo_->Width(), logo_->Height()));
    logo_->SetVisible(board_.LogoVisible);
}

} // namespace review
