#pragma once

#include "toolkit/GraphicControl.h"

#include <QImage>

namespace toolkit {

class ImageControl : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    bool IsImage() const override { return true; }

    const QImage& Picture() const { return picture_; }
    // The control keeps its own copy; a null image clears the picture.
    void SetPicture(const QImage& picture);

    bool Stretch = false;
    bool Center = false;
    bool Transparent = false;  // the picture's lower-left colour is not drawn

    void Paint(Canvas& canvas) const override;

private:
    QImage picture_;
};

} // namespace toolkit
