// kebda-artgen: draws every picture of the game.
// Usage: kebda-artgen <repository root>
// Writes res/cards, res/controls, res/icons, res/kebda.qrc and docs/contact-sheet.png.
#include "contactsheet.h"
#include "resourceset.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // Fonts need a platform; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QDir resDir(root.filePath("res"));
    const QDir docsDir(root.filePath("docs"));

    const QVector<Picture> pictures = drawGamePictures();
    if (!writeGamePictures(pictures + drawGamePictures(2) + drawGamePictures(3), resDir) || !writeDesktopIcons(QDir(resDir.filePath("icons"))))
        return 1;
    docsDir.mkpath(".");
    const QString sheetPath = docsDir.filePath("contact-sheet.png");
    if (!drawContactSheet(pictures).save(sheetPath, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    return 0;
}
