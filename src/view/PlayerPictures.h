#pragma once

#include <QString>

#include <string>

namespace toolkit {
class ImageControl;
}

namespace view {

class PictureWindow;

// Fills the four frames from PicturePaths and shows them. A seat without a picture, or whose
// file is missing or cannot be decoded, gets the placeholder and no bevel; its name is kept.
void LoadPicture(PictureWindow& form);

// A click on a seat's frame: the picture-open dialog, opened in the folder of the seat's file.
void PictureClick(PictureWindow& form, int seat);
// The dialog's choice: the name of no existing file removes the seat's picture, any other is
// stored and loaded. Either way the score file is rewritten.
void PictureClick(PictureWindow& form, int seat, const QString& chosenName);

// Sets the shown frames' hints again, in the language shown: the file name, or the empty
// frame's hint.
void RetranslateFrameHints(PictureWindow& form);

// Load the file as a BMP, JPEG or GIF picture, fit the frame to it and show it there. A file
// that cannot be shown puts the placeholder in the frame, which keeps its place; then false.
bool LoadBMP(PictureWindow& form, toolkit::ImageControl& frame, const std::string& fileName, int seat);
bool LoadJpg(PictureWindow& form, toolkit::ImageControl& frame, const std::string& fileName, int seat);
bool LoadGif(PictureWindow& form, toolkit::ImageControl& frame, const std::string& fileName, int seat);

} // namespace view
