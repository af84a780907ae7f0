#include "view/PlayerPictures.h"

#include "app/Form1.h"
#include "game/ScoreFile.h"
#include "language/CoreTexts.h"
#include "view/PictureFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using toolkit::ImageControl;

namespace view {

namespace {

// With the picture's own limit this keeps the canvas's stretch arithmetic (frame side ×
// picture side) inside int.
constexpr int MaxFrameSide = 32767;

QString UnstorableNameText(const QString& name)
{
    return QCoreApplication::translate("PlayerPictures",
                                       "Ennek a képnek a neve nem tárolható a pontokat tároló fájlban:\n%1\n\n"
                                       "A név sortörést vagy más, a fájlban nem tárolható jelet tartalmaz. "
                                       "Nevezd át a képet, és válaszd ki újra.")
        .arg(name);
}

bool IsNoPicture(const std::string& name)
{
    return name.empty() || name.front() == ' ';
}

QString DisplayName(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

// A frame's hint: its picture's file name, or the empty frame's hint.
QString FrameHint(const std::string& name)
{
    return IsNoPicture(name) ? language::FromCore(kebda::EmptyFrameHint) : DisplayName(name);
}

void ShowPlaceholder(TForm1& form, ImageControl& frame)
{
    frame.SetPicture(form.UresKep->Picture());
}

// What LoadBMP, LoadJpg and LoadGif share; they differ only in the decoder.
bool LoadAs(PictureKind kind, TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    const DecodedPicture picture = DecodePictureFile(kind, fileName);
    bool shown = !picture.Image.isNull();
    Box box;
    if (shown) {
        box.Height = picture.Size.height();
        box.Width = picture.Size.width();
        AdjustImage(box, seat, form.S.Frames, frame.Top());
        // A frame of no width or height could never be clicked again.
        shown = box.Width >= 1 && box.Height >= 1 && box.Width <= MaxFrameSide && box.Height <= MaxFrameSide;
    }
    if (!shown) {
        ShowPlaceholder(form, frame);
        return false;
    }
    frame.SetBounds(QRect(box.Left, box.Top, box.Width, box.Height));
    frame.SetPicture(picture.Image);
    return true;
}

bool LoadByName(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    switch (PictureKindOf(fileName)) {
    case PictureKind::Bmp:
        return LoadBMP(form, frame, fileName, seat);
    case PictureKind::Jpeg:
        return LoadJpg(form, frame, fileName, seat);
    case PictureKind::Gif:
        return LoadGif(form, frame, fileName, seat);
    case PictureKind::None:
        break;
    }
    ShowPlaceholder(form, frame);
    return false;
}

QString DialogDirectory(const TForm1& form, int seat)
{
    const std::string& stored = form.S.PicturePaths[seat];
    if (!IsNoPicture(stored)) {
        const QString folder = QFileInfo(DisplayName(stored)).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return DisplayName(form.S.StartDir);
}

} // namespace

bool LoadBMP(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Bmp, form, frame, fileName, seat);
}

bool LoadJpg(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Jpeg, form, frame, fileName, seat);
}

bool LoadGif(TForm1& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Gif, form, frame, fileName, seat);
}

void LoadPicture(TForm1& form)
{
    kebda::GameState& s = form.S;
    for (int seat = 1; seat <= 4; ++seat) {
        ImageControl& frame = *form.PictureFrame(seat);
        const std::string& name = s.PicturePaths[seat];
        if (IsNoPicture(name)) {
            ShowPlaceholder(form, frame);
            s.HasPicture[seat] = false;
        } else {
            s.HasPicture[seat] = LoadByName(form, frame, name, seat);
        }
        frame.SetHint(FrameHint(name));
    }
    for (int seat = 1; seat <= 4; ++seat)
        form.PictureFrame(seat)->Show();
}

void RetranslateFrameHints(TForm1& form)
{
    for (int seat = 1; seat <= 4; ++seat) {
        ImageControl& frame = *form.PictureFrame(seat);
        // Before the first deal the frames are hidden and have no hint yet.
        if (frame.Visible())
            frame.SetHint(FrameHint(form.S.PicturePaths[seat]));
    }
}

void PictureClick(TForm1& form, int seat)
{
    form.OpenPicture.InitialDir = DialogDirectory(form, seat);
    if (form.OpenPicture.Execute(&form))
        PictureClick(form, seat, form.OpenPicture.FileName);
}

void PictureClick(TForm1& form, int seat, const QString& chosenName)
{
    kebda::GameState& s = form.S;
    ImageControl& frame = *form.PictureFrame(seat);
    const QByteArray bytes = QFile::encodeName(chosenName);
    const bool exists = QFileInfo(chosenName).isFile();
    // The name is kept as one line of the score file and must come back from it unchanged.
    if (exists && (!kebda::PictureNameFits(bytes.toStdString()) || QFile::decodeName(bytes) != chosenName)) {
        form.ReportProblem(UnstorableNameText(chosenName));
        return;
    }
    const QRect before = frame.Bounds();
    if (!exists) {
        s.PicturePaths[seat] = kebda::NoPicture;
        ShowPlaceholder(form, frame);
        s.HasPicture[seat] = false;
    } else {
        s.PicturePaths[seat] = bytes.toStdString();
        s.HasPicture[seat] = LoadByName(form, frame, s.PicturePaths[seat], seat);
    }
    frame.SetHint(FrameHint(s.PicturePaths[seat]));
    // The bevel lies one pixel outside the frame: repaint where the frame was and where it is.
    form.Invalidate(before.adjusted(-1, -1, 1, 1));
    form.Invalidate(frame.Bounds().adjusted(-1, -1, 1, 1));
    form.SavePoint();
}

} // namespace view
