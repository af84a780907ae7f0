#pragma once

#include "app/PlayerLevel.h"
#include "app/TablePace.h"
#include "language/LanguageChoice.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QRadioButton;

// F4: the computer players' level, Klasszikus or Erős, the table's pace and the language.
// All are saved when the dialog is accepted; the level takes effect from the next deal, the
// pace and the language at once.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(QWidget* parent, PlayerLevel level, TablePace pace, language::Preference language);

    PlayerLevel ChosenLevel() const;
    void ChooseLevel(PlayerLevel level);
    TablePace ChosenPace() const;
    void ChoosePace(TablePace pace);
    language::Preference ChosenLanguage() const;
    void ChooseLanguage(language::Preference language);

    // Opens the dialog over `parent` (or brings the open one forward) without waiting for
    // it; the choices are saved when the player accepts it, and then `saved` runs.
    static void Edit(QWidget* parent, std::function<void()> saved);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the dialog in the language shown.
    void ShowTexts();

    QGroupBox* levelBox_ = nullptr;
    QRadioButton* klasszikus_;
    QRadioButton* eros_;
    QLabel* nextDealNote_;
    QGroupBox* paceBox_;
    QRadioButton* eredeti_;
    QRadioButton* gyors_;
    QRadioButton* villam_;
    QGroupBox* languageBox_;
    QRadioButton* magyar_;
    QRadioButton* english_;
    QRadioButton* system_;
};
