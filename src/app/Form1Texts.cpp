// The window's own texts, set again whenever the language changes.
#include "app/Form1.h"
#include "view/HelpWindow.h"
#include "view/PlayerPictures.h"

#include <QEvent>

QString TForm1::CaptionText() const
{
    // The caption names the stronger level; the classic table keeps its old caption.
    QString caption = tr("Kebda 1.1 - Kártyajáték");
    if (levelInPlay_ != PlayerLevel::Klasszikus)
        caption += QStringLiteral(" - ") + LevelName(levelInPlay_);
    if (practice_)
        caption += QStringLiteral(" - ") + tr("Gyakorlás");
    return caption;
}

void TForm1::RetranslateUi()
{
    setWindowTitle(CaptionText());
    Start->SetHint(tr("Új osztás"));
    HelpButton->SetHint(tr("Súgó"));
    OpenPicture.Title = tr("Játékos kép kiválasztása");
    OpenPicture.Filter =
        tr("Mind", "picture dialog: the filter of every picture kind") +
        QStringLiteral(" (*.jpg;*.jpeg;*.bmp,*.gif)|*.jpg;*.jpeg;*.bmp;*.gif|JPEG Image File (*.jpg)|*.jpg|"
                       "JPEG Image File (*.jpeg)|*.jpeg|GIF    Image File (*.gif)|*.gif|Bitmaps (*.bmp)|*.bmp");
}

void TForm1::changeEvent(QEvent* event)
{
    Surface::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateUi();
    view::RetranslateFrameHints(*this);
    view::RetranslateHelpWindow(*this);
    // The board's hints are put on the controls in the language shown.
    SyncControls();
}
