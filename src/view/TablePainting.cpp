/*
 * Paints the table window on a toolkit Canvas. OnPaint chooses by State().PaintMode: the opening
 * picture, once the form is Initialized, or the whole table through ScrFresh. ScrFresh draws the
 * pile trays, a fixed tray, bevels around the score labels and the shown pictures, and each
 * computer's fan of eight slots. It keeps each fan's rectangle in FanRects, which FormOnClick
 * later hit-tests. Card codes above CardCount carry a shaded or highlighted mark, which DrawCard
 * removes and paints as a background. FormOnClick writes the hidden cards into PlayedCards with
 * ShadedMark and repaints, so ScrFresh shows them greyed.
 */
#include "view/TablePainting.h"

#include "game/Cards.h"
#include "game/ScoreBoard.h"
#include "toolkit/ImageControl.h"
#include "toolkit/LabelControl.h"
#include "toolkit/Surface.h"
#include "view/CardPictures.h"
#include "view/PaintWindow.h"
#include "view/TableColors.h"

using toolkit::Canvas;
using toolkit::CopyMode;

namespace view {

QRect ToQRect(const kebda::Rect& r)
{
    // kebda::Rect holds four edges; Span builds the QRect from them.
    return toolkit::Span(r.Left, r.Top, r.Right, r.Bottom);
}

void OnPaint(PaintWindow& form, Canvas& canvas)
{
    // Any other PaintMode paints nothing.
    if (form.State().PaintMode == kebda::PaintTable)
        ScrFresh(form, canvas);
    else if (form.State().PaintMode == kebda::PaintOpeningPicture && form.Initialized())
        Nyitokep(form, canvas);
}

void Nyitokep(PaintWindow& form, Canvas& canvas)
{
    for (int i = 1; i <= 16; ++i) {
        // h climbs 1..8 and falls back 8..1 (i 9 gives 8, i 16 gives 1). The upper arch of cards
        // 1..16 rises from y 72 to 16 at its middle, across x 45..495.
        const int h = i <= 8 ? i : 17 - i;
        canvas.Draw(30 * i + 15, 80 - 8 * h, form.Cards().CardImage(i), false);
    }
    for (int i = 1; i <= 16; ++i) {
        const int h = i <= 8 ? i : 17 - i;
        // The lower arch, cards 17..32, mirrors it downward: y from 218 to 274.
        canvas.Draw(30 * i + 15, 210 + 8 * h, form.Cards().CardImage(16 + i), false);
    }
    // The logo is a control, so it is placed through the model, and SyncControls applies the
    // change.
    form.Model().LogoPos = {162, 220};
    form.Model().LogoVisible = true;
    form.SyncControls();
}

void DrawDeck(Canvas& canvas, const kebda::Rect& r)
{
    // First the body, then light strips on the top and left, then dark strips on the bottom and
    // right. The single pixels that follow fill the corners where the two bevels meet. The brush
    // is left teal.
    const int L = r.Left, T = r.Top, Rt = r.Right, B = r.Bottom;
    canvas.Brush = Teal;
    canvas.FillRect(ToQRect(r));
    canvas.Brush = LightTeal;
    canvas.FillRect(toolkit::Span(L - 4, T - 4, Rt + 6, T - 1));
    canvas.FillRect(toolkit::Span(L - 5, T - 4, L - 3, B + 6));
    canvas.Brush = DarkTeal;
    canvas.FillRect(toolkit::Span(L - 3, B + 3, Rt + 6, B + 6));
    canvas.FillRect(toolkit::Span(Rt + 3, T - 2, Rt + 6, B + 4));
    canvas.SetPixel(L - 5, B + 5, DarkTeal);
    canvas.SetPixel(L - 4, B + 5, DarkTeal);
    canvas.SetPixel(L - 4, B + 4, DarkTeal);
    canvas.SetPixel(Rt + 5, T - 4, DarkTeal);
    canvas.SetPixel(Rt + 5, T - 3, DarkTeal);
    canvas.SetPixel(Rt + 3, T - 2, LightTeal);
    canvas.Brush = Teal;
}

void Shadow(Canvas& canvas, int x, int y, int height, int width)
{
    // Silver on the left and top edges, dark teal on the bottom and right. Note that height comes
    // before width in the parameters.
    canvas.Brush = Silver;
    canvas.FillRect(toolkit::Span(x - 1, y, x + 1, y + height));
    canvas.FillRect(toolkit::Span(x - 1, y - 1, x + width, y));
    canvas.Brush = DarkTeal;
    canvas.FillRect(toolkit::Span(x, y + height, x + width + 1, y + height + 1));
    canvas.FillRect(toolkit::Span(x + width, y, x + width + 1, y + height + 1));
}

void DrawCard(const CardPictures& cards, Canvas& canvas, int code, const kebda::Rect& r)
{
    const QRect target = ToQRect(r);
    // A marked code: above HighlightedMark it gets a pale yellow backing, otherwise a silver one,
    // and the mark is taken off to leave the card. The face is then drawn in And mode, so its
    // light parts take the backing's colour.
    if (code > kebda::CardCount) {
        if (code > kebda::HighlightedMark) {
            canvas.Brush = PaleYellow;
            code -= kebda::HighlightedMark;
        } else {
            canvas.Brush = Silver;
            code -= kebda::ShadedMark;
        }
        canvas.Rectangle(target);
        canvas.Mode = CopyMode::And;
    }
    // Code 0, an empty slot, draws nothing. CardBack draws the small back at the rectangle's
    // corner without stretching.
    if (code >= 1 && code <= kebda::CardCount) {
        canvas.StretchDraw(target, cards.CardImage(code));
        canvas.Brush = Qt::black;
        canvas.FrameRect(target);
    } else if (code == kebda::CardBack) {
        canvas.Draw(r.Left, r.Top, cards.SmallCardBack(), true);
    }
    // The brush and mode are reset, so that the next drawing on the canvas starts plain.
    canvas.Brush = Qt::black;
    canvas.Mode = CopyMode::Plain;
}

void GetCard(const CardPictures& cards, int code, QImage& bitmap)
{
    // copy() detaches the caller's image from the stored picture, so changes to the bitmap leave
    // the picture as it was.
    bitmap = cards.CardImage(code).copy();
}

void ScrFresh(PaintWindow& form, Canvas& canvas)
{
    kebda::GameState& s = form.State();
    for (int pile = 1; pile <= 4; ++pile) {
        const kebda::TopLeft at = s.PilePos[pile];
        // Each pile tray is 80 wide and 131 tall from its stored top-left.
        DrawDeck(canvas, {at.Left, at.Top, at.Left + 80, at.Top + 131});
    }
    DrawDeck(canvas, {108, 308, 514, 443});
    for (int player = 1; player <= 4; ++player) {
        const toolkit::LabelControl* label = form.ScoreLabel(player);
        Shadow(canvas, label->Left(), label->Top(), label->Height(), label->Width());
    }
    for (int player = 1; player <= 4; ++player) {
        // Only players with a picture get a bevel around the frame.
        if (!s.HasPicture[player])
            continue;
        const toolkit::ImageControl* frame = form.PictureFrame(player);
        Shadow(canvas, frame->Left(), frame->Top(), frame->Height(), frame->Width());
    }
    for (int seat = 2; seat <= 4; ++seat) {
        const kebda::FanLayout fan = kebda::HandLayout[seat];
        // With OpenCards set, the dealt hands are drawn, marks included; otherwise only what each
        // computer has played so far.
        const kebda::HandRow& cards = s.OpenCards ? s.DealtHands[seat] : s.PlayedCards[seat];
        // Seat 3 fans across the top; seats 2 and 4 fan downward. Each tray spans eight 65-tall
        // slots that are Step apart: 7 * Step + 65.
        const bool downward = seat != 3;
        const kebda::Rect tray = downward
                                     ? kebda::Rect{fan.Left, fan.Top, fan.Left + 40, fan.Top + 7 * fan.Step + 65}
                                     : kebda::Rect{fan.Left, fan.Top, fan.Left + 7 * fan.Step + 40, fan.Top + 65};
        DrawDeck(canvas, tray);
        // Kept for FormOnClick, which tests clicks against the last painted trays.
        s.FanRects[seat] = tray;
        for (int j = 1; j <= 8; ++j) {
            const int offset = (j - 1) * fan.Step;
            const kebda::Rect slot = downward
                                         ? kebda::Rect{fan.Left, fan.Top + offset, fan.Left + 40, fan.Top + offset + 65}
                                         : kebda::Rect{fan.Left + offset, fan.Top, fan.Left + offset + 40, fan.Top + 65};
            DrawCard(form.Cards(), canvas, cards[j], slot);
        }
    }
    // Score captions are updated in the model, then pushed to the controls.
    kebda::ShowPoint(form.Model(), s.Scores, s.DealGains);
    form.SyncControls();
}

void FormOnClick(PaintWindow& form, QPoint click)
{
    kebda::GameState& s = form.State();
    // Only after the deal is over, and only once: HandsRevealed stops a second append.
    if (!s.GameOver || s.HandsRevealed)
        return;
    bool hit = false;
    for (int seat = 2; seat <= 4; ++seat) {
        const kebda::Rect& fan = s.FanRects[seat];
        // The edges are inclusive, and a click inside any of the three fans counts.
        hit = hit || (fan.Left <= click.x() && click.x() <= fan.Right && fan.Top <= click.y() && click.y() <= fan.Bottom);
    }
    if (!hit)
        return;
    s.HandsRevealed = true;
    for (int seat = 2; seat <= 4; ++seat) {
        int i = 1;
        // i stops at the first free PlayedCards slot, and the cards still held fill in after it. A
        // seat that played 3 cards and holds 5 fills slots 4..8; i never passes 8.
        while (i <= 8 && s.PlayedCards[seat][i] != 0)
            ++i;
        for (int j = 1; j <= 8; ++j) {
            if (s.Hands[seat][j] != 0 && i <= 8)
                s.PlayedCards[seat][i++] = s.Hands[seat][j] + kebda::ShadedMark;
        }
    }
    // Repainting the whole table makes ScrFresh draw the added, shaded cards.
    form.Table().RepaintAll();
}

} // namespace view
