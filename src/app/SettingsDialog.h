#pragma once

#include "app/PlayerLevel.h"

#include <QDialog>

class QRadioButton;

// F4: the computer players' level, Klasszikus or Erős. The choice is saved when the dialog
// is accepted and takes effect from the next deal.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(QWidget* parent, PlayerLevel level);

    PlayerLevel ChosenLevel() const;
    void ChooseLevel(PlayerLevel level);

    // Opens the dialog over `parent` (or brings the open one forward) without waiting for
    // it; the level is saved when the player accepts it.
    static void Edit(QWidget* parent);

private:
    QRadioButton* klasszikus_;
    QRadioButton* eros_;
};
