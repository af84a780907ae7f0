#include "app/SettingsDialog.h"

#include "language/Translation.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

SettingsDialog::SettingsDialog(QWidget* parent, PlayerLevel level, TablePace pace, language::Preference language)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    // Each choice is a group of its own, with a button group that keeps the arrows inside it:
    // without one, Qt counts every radio button under the same parent as one group, so the
    // arrows ran on (checking as they went) and Tab skipped the groups below.
    const auto group = [&](QGroupBox*& box, std::initializer_list<QRadioButton**> choices) {
        box = new QGroupBox(this);
        auto* inner = new QVBoxLayout(box);
        auto* exclusive = new QButtonGroup(box);
        for (QRadioButton** choice : choices) {
            *choice = new QRadioButton(box);
            (*choice)->setFocusPolicy(Qt::ClickFocus);
            exclusive->addButton(*choice);
            inner->addWidget(*choice);
        }
        // Tab stops at the checked button of each group, whichever button had the focus last.
        connect(exclusive, &QButtonGroup::buttonToggled, box, [](QAbstractButton* button, bool checked) {
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
        layout->addWidget(box);
        return inner;
    };
    QVBoxLayout* levels = group(levelBox_, {&klasszikus_, &eros_});
    nextDealNote_ = new QLabel(levelBox_);
    levels->addWidget(nextDealNote_);
    group(paceBox_, {&eredeti_, &gyors_, &villam_});
    group(languageBox_, {&magyar_, &english_, &system_});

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
    levelBox_->setTitle(tr("A gépi játékosok szintje"));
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
    if (event->type() == QEvent::LanguageChange && levelBox_)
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
