#pragma once
#include <QDir>
#include <QImage>
#include <QString>
#include <QVector>

// One picture of the game: the name the program asks for, and the file it lives in under res/.
struct Picture {
    QString name;
    QString file;
    QImage image;
};

// Every picture the program loads, in the order of res/README.md. At scale 2 and 3 the
// copies for those scales: named "2x/CARD1" …, stored under res/2x/ and res/3x/.
QVector<Picture> drawGamePictures(int scale = 1);

const QImage &pictureNamed(const QVector<Picture> &pictures, const QString &name);

// Writes the pictures (BMP as 24-bit uncompressed, PNG with alpha) and kebda.qrc
// naming each by its alias. Returns false on the first file that cannot be written.
bool writeGamePictures(const QVector<Picture> &pictures, const QDir &resDir);

// The desktop icons in the sizes a Linux desktop asks for, and the scalable one.
bool writeDesktopIcons(const QDir &iconDir);
