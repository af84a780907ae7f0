#pragma once
#include <QColor>
#include <QImage>
#include <QSize>

// A patterned card back: a rounded white card with a margin around a lattice of diamonds,
// on a corner colour that the game treats as transparent.
struct BackStyle {
    QColor corner;
    QColor field;
    QColor lines;
    QColor studs;
    qreal margin;
    qreal radius;
    qreal mesh; // diamond width in pixels
};

QImage drawCardBack(QSize size, const BackStyle &style);

BackStyle greyBlueBack();  // the full-size back, keyed on red 32 green 112 blue 112
BackStyle smallBack();     // the small back of the computer fans, keyed on teal
BackStyle darkBlueBack();  // the placeholder in the hand slots before the first deal
