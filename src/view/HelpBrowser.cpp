/*
 * A help text browser that jumps between headings from the keys and shows the caret's section on a
 * status line that can speak. ShowPage loads a page and puts the caret and the scroll bar at the
 * top. From then on every caret move runs ShowSection, which walks back to the nearest heading and
 * shows its text. keyPressEvent sends H, Shift+H and F1 to JumpToHeading and JumpToKeys. Both end
 * in JumpTo, which moves the caret, scrolls the block to the top and says its text.
 */
#include "view/HelpBrowser.h"

#include "toolkit/SpokenLine.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace view {

namespace {

bool IsHeading(const QTextBlock& block)
{
    return block.blockFormat().headingLevel() > 0;
}

// The heading of the section that `block` lies in, or an invalid block before the first.
QTextBlock SectionOf(QTextBlock block)
{
    // Walks back one block at a time. A caret above the first heading ends on an invalid block,
    // which ShowSection turns into an empty status line.
    while (block.isValid() && !IsHeading(block))
        block = block.previous();
    return block;
}

bool HoldsAnchor(const QTextBlock& block, const QString& anchor)
{
    // Anchor names sit in character formats, so each fragment of the block is checked. The block
    // matches if any fragment carries the anchor.
    for (auto piece = block.begin(); !piece.atEnd(); ++piece)
        if (piece.fragment().charFormat().anchorNames().contains(anchor))
            return true;
    return false;
}

} // namespace

HelpBrowser::HelpBrowser(toolkit::SpokenLine& status, QWidget* parent) : QTextBrowser(parent), status_(status)
{
    // A caret that the arrows move, so that a screen reader follows the text line by line.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { ShowSection(); });
}

void HelpBrowser::ShowPage(const QUrl& page, const QString& keysAnchor)
{
    keysAnchor_ = keysAnchor;
    setSource(page, QTextDocument::HtmlResource);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);  // the contents stand at the top
    ShowSection();
}

void HelpBrowser::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is dropped, so a key with it counts as plain or Shift alone; any other
    // modifier leaves the key to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_H && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        JumpToHeading(modifiers == Qt::NoModifier);
        return;
    }
    if (event->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        JumpToKeys();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpBrowser::JumpToHeading(bool forward)
{
    QTextBlock block = textCursor().block();
    // The step comes before the test, so a caret already on a heading moves on to the next heading
    // instead of staying put.
    do
        block = forward ? block.next() : block.previous();
    while (block.isValid() && !IsHeading(block));
    if (!block.isValid()) {
        status_.Say(forward ? QCoreApplication::translate("HelpWindow", "Ez az utolsó cím.")
                            : QCoreApplication::translate("HelpWindow", "Ez az első cím."));
        return;
    }
    JumpTo(block);
}

void HelpBrowser::JumpToKeys()
{
    // The first block that holds the anchor wins. When no block holds it, the key does nothing and
    // nothing is said.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (HoldsAnchor(block, keysAnchor_)) {
            JumpTo(block);
            return;
        }
}

void HelpBrowser::JumpTo(const QTextBlock& block)
{
    setTextCursor(QTextCursor(block));
    verticalScrollBar()->setValue(int(document()->documentLayout()->blockBoundingRect(block).top()));
    status_.Say(block.text());
}

void HelpBrowser::ShowSection()
{
    const QTextBlock heading = SectionOf(textCursor().block());
    status_.Show(heading.isValid() ? heading.text() : QString());
}

} // namespace view
