#pragma once
#include <QByteArray>
#include <QImage>

// The application icon: an acorn with an oak leaf, kept as plain filled shapes so that the
// same drawing renders to any pixel size and writes out as SVG.
QImage renderAcornIcon(int size);  // transparent background
QByteArray acornIconSvg();
