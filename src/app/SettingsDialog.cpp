#include "app/SettingsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The dialog's texts, in one place.
const QString Title = QStringLiteral("Beállítások");
const QString LevelQuestion = QStringLiteral("A gépi játékosok szintje:");
const QString KlasszikusText = QStringLiteral("Klasszikus: a megszokott ellenfelek");
const QString ErosText = QStringLiteral("Erős: minden lépés előtt sok lehetséges leosztást kijátszik");
const QString NextDealNote = QStringLiteral("A változás a következő osztástól érvényes.");
const QString OkText = QStringLiteral("Rendben");
const QString CancelText = QStringLiteral("Mégse");

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent, PlayerLevel level) : QDialog(parent)
{
    setWindowTitle(Title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(LevelQuestion, this));
    klasszikus_ = new QRadioButton(KlasszikusText, this);
    eros_ = new QRadioButton(ErosText, this);
    layout->addWidget(klasszikus_);
    layout->addWidget(eros_);
    layout->addWidget(new QLabel(NextDealNote, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(OkText);
    buttons->button(QDialogButtonBox::Cancel)->setText(CancelText);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ChooseLevel(level);
}

PlayerLevel SettingsDialog::ChosenLevel() const
{
    return eros_->isChecked() ? PlayerLevel::Eros : PlayerLevel::Klasszikus;
}

void SettingsDialog::ChooseLevel(PlayerLevel level)
{
    (level == PlayerLevel::Eros ? eros_ : klasszikus_)->setChecked(true);
}

void SettingsDialog::Edit(QWidget* parent)
{
    // Not modal in the blocking sense: the table's timer and painting go on meanwhile.
    if (auto* open = parent->findChild<SettingsDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new SettingsDialog(parent, SavedPlayerLevel());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, dialog, [dialog] { SavePlayerLevel(dialog->ChosenLevel()); });
    dialog->open();
}
