#pragma once

class QDialog;
class QWidget;

namespace view {

// Opens the built-in Hungarian help at its contents page in a window of its own, beside
// the game; asked again, it brings the same window forward.
QDialog* ShowHelpWindow(QWidget& owner);

} // namespace view
