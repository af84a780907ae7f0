#pragma once

class QDialog;
class QWidget;

namespace view {

// Opens the built-in help, in the language shown, at its contents page in a window of its
// own, beside the game; asked again, it brings the same window forward.
QDialog* ShowHelpWindow(QWidget& owner);

// Puts the help window, when there is one, into the language now shown.
void RetranslateHelpWindow(QWidget& owner);

} // namespace view
