#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace toolkit {

// A file-open dialog with a preview of the picture under the cursor. It accepts names of
// files that do not exist, and leaves the process's current directory alone.
class PictureDialog {
public:
    QString Title;
    // Pairs "description|pattern;pattern|description|pattern…", the first pair selected.
    QString Filter;
    QString InitialDir;

    // True when the user chose a name; it is then in FileName.
    bool Execute(QWidget* parent);
    QString FileName;

    // The filter as Qt's name filters: each description keeps its text, and its patterns
    // match names in any letter case.
    static QStringList NameFilters(const QString& filter);
};

} // namespace toolkit
