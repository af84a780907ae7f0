#pragma once

#include <QStringList>

namespace kebda {

// The statements that take the history file from version `from` to version `from` + 1.
// A new file walks every step from version 0; a step, once released, never changes.
QStringList MigrationStep(int from);

} // namespace kebda
