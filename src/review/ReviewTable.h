#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "toolkit/Surface.h"
#include "view/CardPictures.h"
#include "view/PaintWindow.h"
#include "view/TablePlaces.h"

#include <QImage>

#include <functional>

namespace toolkit {
class ImageControl;
class LabelControl;
}

namespace review {

struct ReviewPoint;

// Where the review's table takes its pictures, in the copy made for a whole scale (the
// picture's device pixel ratio tells which).
struct TablePictures {
    // A card as the game's table shows it: 0 the big back, 1..32 the faces with their frame.
    std::function<QImage(int card, int scale)> Card;
    // A picture of the table's controls by its built-in name: "BBS", "ARROW_DOWN", "LOGO" …
    std::function<QImage(const QString& name, int scale)> Control;
};

// A second table, painted by the game's own painting from a state of its own: a deal at one
// of its moves, with every hand face up. It only shows; nothing on it can be played.
class ReviewTable : public toolkit::Surface, public view::PaintWindow, public view::CardPictures {
    Q_OBJECT

public:
    static constexpr QSize TableSize = view::TableSize;

    explicit ReviewTable(TablePictures pictures, QWidget* parent = nullptr);
    ~ReviewTable() override;

    // Shows the table at `zoom` times its own size.
    void SetZoom(qreal zoom);
    // The table as it stood at a point; the computer hands are drawn open.
    void Show(const ReviewPoint& point);
    // Nothing dealt: the bare table.
    void Clear();

    // view::PaintWindow
    kebda::GameState& State() override { return state_; }
    kebda::Board& Model() override { return board_; }
    const view::CardPictures& Cards() const override { return *this; }
    toolkit::Surface& Table() override { return *this; }
    bool Initialized() const override { return shown_; }
    toolkit::LabelControl* ScoreLabel(int player) const override { return scores_[player - 1]; }
    toolkit::ImageControl* PictureFrame(int player) const override { return frames_[player - 1]; }
    void SyncControls() override;

    // view::CardPictures
    const QImage& CardImage(int code) const override { return cards_[code]; }
    const QImage& SmallCardBack() const override { return smallBack_; }

    toolkit::ImageControl* PileImage(int pile) const { return piles_[pile - 1]; }
    toolkit::ImageControl* HandImage(int slot) const { return hand_[slot - 1]; }

private:
    void CreateControls();
    // Every picture again in its copy for the canvas's scale, and the table drawn anew.
    void LoadPictures();

    TablePictures pictures_;
    kebda::GameState state_;
    kebda::Board board_;
    bool shown_ = false;
    kebda::Indexed<QImage, 0, 32> cards_;
    QImage smallBack_;
    QImage emptyPile_;
    toolkit::ImageControl* piles_[4];
    toolkit::ImageControl* hand_[8];
    toolkit::ImageControl* smiles_[4];
    toolkit::ImageControl* arrows_[4];
    toolkit::LabelControl* scores_[4];
    toolkit::ImageControl* logo_;
    toolkit::ImageControl* frames_[4];
};

} // namespace review
