/*
 * Loads, swaps and labels the four seats' player pictures. LoadPicture fills every frame from the
 * stored names; a click on a frame opens the chooser near the seat's file, and the chosen name is
 * checked, stored, loaded and written to the score file. Each load goes through LoadByName, which
 * picks a decoder from the extension, and LoadAs, which decodes, fits the frame with AdjustImage
 * or falls back to the placeholder. HasPicture follows each load's result, and each frame's hint
 * follows the stored name.
 */
#include "view/PlayerPictures.h"

#include "game/ScoreFile.h"
#include "language/CoreTexts.h"
#include "toolkit/ImageControl.h"
#include "toolkit/PictureDialog.h"
#include "toolkit/Surface.h"
#include "view/PictureFile.h"
#include "view/PictureWindow.h"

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
    // An empty name, or one that starts with a space, stands for no picture.
    return name.empty() || name.front() == ' ';
}

QString DisplayName(const std::string& name)
{
    // Stored names are the file system's bytes; decodeName turns them into the text shown to the
    // player and handed to Qt.
    return QFile::decodeName(QByteArray::fromStdString(name));
}

// A frame's hint: its picture's file name, or the empty frame's hint.
QString FrameHint(const std::string& name)
{
    return IsNoPicture(name) ? language::FromCore(kebda::EmptyFrameHint) : DisplayName(name);
}

void ShowPlaceholder(PictureWindow& form, ImageControl& frame)
{
    frame.SetPicture(form.EmptyFramePicture());
}

// What LoadBMP, LoadJpg and LoadGif share; they differ only in the decoder.
bool LoadAs(PictureKind kind, PictureWindow& form, ImageControl& frame, const std::string& fileName, int seat)
{
    // Decoding comes first, so a file that fails leaves the frame's bounds untouched and only its
    // picture changes.
    const DecodedPicture picture = DecodePictureFile(kind, fileName);
    bool shown = !picture.Image.isNull();
    Box box;
    if (shown) {
        box.Height = picture.Size.height();
        box.Width = picture.Size.width();
        // For example, seat 1 with a frame Size of 40 and a 300×200 picture: Height becomes 40,
        // Width 40*300/200 = 60, and Left becomes Pl1Right - 60.
        AdjustImage(box, seat, form.State().Frames, frame.Top());
        // A frame of no width or height could never be clicked again.
        shown = box.Width >= 1 && box.Height >= 1 && box.Width <= MaxFrameSide && box.Height <= MaxFrameSide;
    }
    // On failure the frame keeps its place and shows the placeholder, and the seat counts as
    // having no picture.
    if (!shown) {
        ShowPlaceholder(form, frame);
        return false;
    }
    frame.SetBounds(QRect(box.Left, box.Top, box.Width, box.Height));
    frame.SetPicture(picture.Image);
    return true;
}

bool LoadByName(PictureWindow& form, ImageControl& frame, const std::string& fileName, int seat)
{
    // The extension alone picks the decoder; a name with no known extension gets the placeholder.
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

QString DialogDirectory(PictureWindow& form, int seat)
{
    // Opens in the folder of the seat's current picture while that folder still exists, otherwise
    // in StartDir.
    const std::string& stored = form.State().PicturePaths[seat];
    if (!IsNoPicture(stored)) {
        const QString folder = QFileInfo(DisplayName(stored)).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return DisplayName(form.State().StartDir);
}

} // namespace

bool LoadBMP(PictureWindow& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Bmp, form, frame, fileName, seat);
}

bool LoadJpg(PictureWindow& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Jpeg, form, frame, fileName, seat);
}

bool LoadGif(PictureWindow& form, ImageControl& frame, const std::string& fileName, int seat)
{
    return LoadAs(PictureKind::Gif, form, frame, fileName, seat);
}

void LoadPicture(PictureWindow& form)
{
    kebda::GameState& s = form.State();
    for (int seat = 1; seat <= 4; ++seat) {
        ImageControl& frame = *form.PictureFrame(seat);
        const std::string& name = s.PicturePaths[seat];
        // A seat with no stored picture gets the placeholder without trying to open any file.
        if (IsNoPicture(name)) {
            ShowPlaceholder(form, frame);
            s.HasPicture[seat] = false;
        } else {
            s.HasPicture[seat] = LoadByName(form, frame, name, seat);
        }
        frame.SetHint(FrameHint(name));
    }
    // The frames are shown only after all four have their picture and hint.
    for (int seat = 1; seat <= 4; ++seat)
        form.PictureFrame(seat)->Show();
}

void RetranslateFrameHints(PictureWindow& form)
{
    for (int seat = 1; seat <= 4; ++seat) {
        ImageControl& frame = *form.PictureFrame(seat);
        // Before the first deal the frames are hidden and have no hint yet.
        if (frame.Visible())
            frame.SetHint(FrameHint(form.State().PicturePaths[seat]));
    }
}

void PictureClick(PictureWindow& form, int seat)
{
    toolkit::PictureDialog& chooser = form.PictureChooser();
    chooser.InitialDir = DialogDirectory(form, seat);
    // Only an accepted dialog changes anything; a cancel leaves the seat and the score file as
    // they were.
    if (chooser.Execute(&form.Table()))
        PictureClick(form, seat, chooser.FileName);
}

void PictureClick(PictureWindow& form, int seat, const QString& chosenName)
{
    kebda::GameState& s = form.State();
    ImageControl& frame = *form.PictureFrame(seat);
    // These bytes are what gets stored; decoding them must give back the chosen name, or the
    // stored name would load a different file.
    const QByteArray bytes = QFile::encodeName(chosenName);
    const bool exists = QFileInfo(chosenName).isFile();
    // The name is kept as one line of the score file and must come back from it unchanged.
    if (exists && (!kebda::PictureNameFits(bytes.toStdString()) || QFile::decodeName(bytes) != chosenName)) {
        form.ShowProblem(UnstorableNameText(chosenName));
        return;
    }
    // Taken before loading, because LoadAs may move and resize the frame.
    const QRect before = frame.Bounds();
    if (!exists) {
        // A name that is no existing file clears the seat instead of being stored.
        s.PicturePaths[seat] = kebda::NoPicture;
        ShowPlaceholder(form, frame);
        s.HasPicture[seat] = false;
    } else {
        s.PicturePaths[seat] = bytes.toStdString();
        s.HasPicture[seat] = LoadByName(form, frame, s.PicturePaths[seat], seat);
    }
    frame.SetHint(FrameHint(s.PicturePaths[seat]));
    // The bevel lies one pixel outside the frame: repaint where the frame was and where it is.
    form.Table().Invalidate(before.adjusted(-1, -1, 1, 1));
    form.Table().Invalidate(frame.Bounds().adjusted(-1, -1, 1, 1));
    // Written after every accepted choice, a cleared seat included, but not when the name was
    // refused above.
    form.SavePoint();
}

} // namespace view
