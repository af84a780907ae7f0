#include "app/SettingsDialog.h"

#include "language/Translation.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(QWidget* parent, PlayerLevel level, TablePace pace, language::Preference language)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    levelQuestion_ = new QLabel(this);
    layout->addWidget(levelQuestion_);
    klasszikus_ = new QRadioButton(this);
    eros_ = new QRadioButton(this);
    layout->addWidget(klasszikus_);
    layout->addWidget(eros_);
    nextDealNote_ = new QLabel(this);
    layout->addWidget(nextDealNote_);

    // Groups of their own, so that their buttons exclude each other and not the level's.
    paceBox_ = new QGroupBox(this);
    auto* paces = new QVBoxLayout(paceBox_);
    eredeti_ = new QRadioButton(paceBox_);
    gyors_ = new QRadioButton(paceBox_);
    villam_ = new QRadioButton(paceBox_);
    paces->addWidget(eredeti_);
    paces->addWidget(gyors_);
    paces->addWidget(villam_);
    layout->addWidget(paceBox_);

    languageBox_ = new QGroupBox(this);
    auto* languages = new QVBoxLayout(languageBox_);
    magyar_ = new QRadioButton(languageBox_);
    english_ = new QRadioButton(languageBox_);
    system_ = new QRadioButton(languageBox_);
    languages->addWidget(magyar_);
    languages->addWidget(english_);
    languages->addWidget(system_);
    layout->addWidget(languageBox_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ShowTexts();
    ChooseLevel(level);
    ChoosePace(pace);
    ChooseLanguage(language);
}

void SettingsDialog::ShowTexts()
{
    setWindowTitle(tr("Beállítások"));
    levelQuestion_->setText(tr("A gépi játékosok szintje:"));
    klasszikus_->setText(tr("Klasszikus: a megszokott ellenfelek"));
    eros_->setText(tr("Erős: minden lépés előtt sok lehetséges leosztást kijátszik"));
    nextDealNote_->setText(tr("A változás a következő osztástól érvényes."));
    paceBox_->setTitle(tr("Az asztal tempója"));
    eredeti_->setText(tr("Eredeti: másfél másodperc minden lépés után"));
    gyors_->setText(tr("Gyors: fél másodperc, a lapok gyorsabban repülnek"));
    villam_->setText(tr("Villám: szinte várakozás nélkül, a lapok azonnal a helyükre kerülnek"));
    languageBox_->setTitle(tr("Nyelv"));
    // Each language names itself, so that it can be found whichever is shown.
    magyar_->setText(QStringLiteral("Magyar"));
    english_->setText(QStringLiteral("English"));
    system_->setText(tr("A rendszer szerint"));
}

void SettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && levelQuestion_)
        ShowTexts();
}

PlayerLevel SettingsDialog::ChosenLevel() const
{
    return eros_->isChecked() ? PlayerLevel::Eros : PlayerLevel::Klasszikus;
}

void SettingsDialog::ChooseLevel(PlayerLevel level)
{
    (level == PlayerLevel::Eros ? eros_ : klasszikus_)->setChecked(true);
}

TablePace SettingsDialog::ChosenPace() const
{
    if (villam_->isChecked())
        return TablePace::Villam;
    return gyors_->isChecked() ? TablePace::Gyors : TablePace::Eredeti;
}

void SettingsDialog::ChoosePace(TablePace pace)
{
    switch (pace) {
    case TablePace::Eredeti: eredeti_->setChecked(true); break;
    case TablePace::Gyors: gyors_->setChecked(true); break;
    case TablePace::Villam: villam_->setChecked(true); break;
    }
}

language::Preference SettingsDialog::ChosenLanguage() const
{
    if (magyar_->isChecked())
        return language::Preference::Hungarian;
    return english_->isChecked() ? language::Preference::English : language::Preference::System;
}

void SettingsDialog::ChooseLanguage(language::Preference language)
{
    switch (language) {
    case language::Preference::Hungarian: magyar_->setChecked(true); break;
    case language::Preference::English: english_->setChecked(true); break;
    case language::Preference::System: system_->setChecked(true); break;
    }
}

void SettingsDialog::Edit(QWidget* parent, std::function<void()> saved)
{
    // Not modal in the blocking sense: the table's timer and painting go on meanwhile.
    if (auto* open = parent->findChild<SettingsDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new SettingsDialog(parent, SavedPlayerLevel(), SavedTablePace(), language::StoredPreference());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, dialog, [dialog, saved = std::move(saved)] {
        SavePlayerLevel(dialog->ChosenLevel());
        SaveTablePace(dialog->ChosenPace());
        language::StorePreference(dialog->ChosenLanguage());
        // The texts change at once; the deal in play goes on untouched.
        language::Apply(language::StartupLanguage());
        if (saved)
            saved();
    });
    dialog->open();
}
