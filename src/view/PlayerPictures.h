#pragma once

#include <QString>

#include <string>

class TForm1;
namespace toolkit {
class ImageControl;
}

namespace view {

// Fills the four frames from PicturePaths and shows them. A seat without a picture, or whose
// file is missing or cannot be decoded, gets the placeholder and no bevel; its name is kept.
void LoadPicture(TForm1& form);

// A click on a seat's frame: the picture-open dialog, opened in the folder of the seat's file.
void PictureClick(TForm1& form, int seat);
// The dialog's choice: the name of no existing file removes the seat's picture, any other is
// stored and loaded. Either way the score file is rewritten.
void PictureClick(TForm1& form, int seat, const QString& chosenName);

// Sets the shown frames' hints again, in the language shown: the file name, or the empty
// frame's hint.
void RetranslateFrameHints(TForm1& form);

// Load the file as a BMP, JPEG or GIF picture, fit the frame to it and show it there. A file
// that cannot be shown puts the placeholder in the frame, which keeps its place; then false.
bool LoadBMP(TForm1& form, toolkit::ImageControl& frame, const std::string& fileName, int seat);
bool LoadJpg(TForm1& form, toolkit::ImageControl& frame, const std::string& fileName, int seat);
bool LoadGif(TForm1& form, toolkit::ImageControl& frame, const std::string& fileName, int seat);

} // namespace view
