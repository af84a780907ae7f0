#pragma once

#include <QTextBrowser>

namespace toolkit {
class SpokenLine;
}

namespace view {

// The help's text, read as a document from the keys: the arrows move a caret line by line (a
// screen reader reads each line it reaches), H and Shift+H jump to the next and the previous
// heading and F1 to the keys' section. The section the caret is in stands on the status line,
// which speaks the heading a jump reaches.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(toolkit::SpokenLine& status, QWidget* parent);

    // Shows `page` from its top; `keysAnchor` names its keys' section.
    void ShowPage(const QUrl& page, const QString& keysAnchor);
    // Puts the caret on the next (or previous) heading and says it; at the last (or first) one
    // it stays and says so.
    void JumpToHeading(bool forward);
    void JumpToKeys();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The caret to the start of `block`, which goes to the top of the view.
    void JumpTo(const QTextBlock& block);
    void ShowSection();

    toolkit::SpokenLine& status_;
    QString keysAnchor_;
};

} // namespace view
