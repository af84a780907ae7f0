/*
 * A small dialog for a deal number. Every text change reruns Check, which turns OK on only when
 * ParseDealNumber accepts the text. Ask opens at most one dialog per parent, without waiting, and
 * lets it delete itself on close. Accepting passes the parsed number to the caller's callback.
 */
#include "app/DealNumberDialog.h"

#include "game/DealNumber.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DealNumberDialog::DealNumberDialog(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(this);
    number_ = new QLineEdit(this);
    // Nine digits in groups, as the review shows them.
    number_->setMaxLength(11);
    label_->setBuddy(number_);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label_);
    layout->addWidget(number_);
    layout->addWidget(note_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(number_, &QLineEdit::textChanged, this, &DealNumberDialog::Check);
    ShowTexts();
    // Run once at the start so that OK begins off for the empty text.
    Check();
}

void DealNumberDialog::ShowTexts()
{
    setWindowTitle(tr("Osztás szám szerint"));
    label_->setText(tr("Az osztás &száma:"));
    note_->setText(tr("Legfeljebb kilenc számjegy. Ugyanaz a szám ugyanazokat a lapokat és ugyanazt a kezdőt adja. "
                      "Gyakorló osztás: a pontokat nem változtatja."));
    // Screen readers hear the same note the label shows.
    number_->setAccessibleDescription(note_->text());
}

std::optional<int> DealNumberDialog::Number() const
{
    return kebda::ParseDealNumber(number_->text().toStdString());
}

void DealNumberDialog::SetText(const QString& text)
{
    number_->setText(text);
}

void DealNumberDialog::Check()
{
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(Number().has_value());
}

void DealNumberDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Texts are set again so that tr picks up the new language.
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
}

void DealNumberDialog::Ask(QWidget* parent, std::function<void(int)> chosen)
{
    // The table goes on while the dialog is open, as with the settings.
    if (auto* open = parent->findChild<DealNumberDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new DealNumberDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Connected with the dialog as context, so the handler goes with it; the text is parsed again
    // on accept, and nothing runs if it fails.
    connect(dialog, &QDialog::accepted, dialog, [dialog, chosen = std::move(chosen)] {
        if (const std::optional<int> number = dialog->Number())
            chosen(*number);
    });
    // open() returns at once instead of running a local event loop as exec() would.
    dialog->open();
}
