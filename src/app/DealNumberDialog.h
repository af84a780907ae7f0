#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for a deal's number, to play its cards for practice. OK stays off until the text is
// a number of at most nine digits.
class DealNumberDialog : public QDialog {
    Q_OBJECT

public:
    explicit DealNumberDialog(QWidget* parent);

    std::optional<int> Number() const;
    void SetText(const QString& text);

    // Opens the dialog over `parent` (or brings the open one forward) without waiting for
    // it; `chosen` runs with the number when the player accepts it.
    static void Ask(QWidget* parent, std::function<void(int)> chosen);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowTexts();
    void Check();

    QLabel* label_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLabel* note_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
