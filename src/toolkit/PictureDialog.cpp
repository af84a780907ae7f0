/*
 * Runs Qt's own file-open dialog with a picture preview beside the file list. NameFilters turns
 * the "description|patterns" string into Qt name filters. Execute sets up the dialog, adds the
 * preview label, and stores the chosen path in FileName. Preview decodes a small thumbnail each
 * time the current file changes.
 */
#include "toolkit/PictureDialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>

namespace toolkit {

namespace {

constexpr int PreviewSize = 160;

QPixmap Preview(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Only the header is read here; an unreadable file gives an invalid size and so an empty
    // preview.
    const QSize size = reader.size();
    // Only small enough pictures are decoded for a look; huge ones would stall the dialog.
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > 40'000'000)
        return QPixmap();
    // The decoder scales while reading; for example, a 4000×3000 picture comes out 160×120.
    reader.setScaledSize(size.scaled(PreviewSize, PreviewSize, Qt::KeepAspectRatio));
    return QPixmap::fromImage(reader.read());
}

} // namespace

QStringList PictureDialog::NameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A trailing description without patterns is dropped. For example, "Bitmaps|*.bmp;*.BMP" gives
    // "Bitmaps (*.bmp *.BMP)" once the duplicate *.BMP is removed.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << p << p.toUpper();
        }
        patterns.removeDuplicates();
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

bool PictureDialog::Execute(QWidget* parent)
{
    QFileDialog dialog(parent, Title, InitialDir);
    // Qt's own dialog is what has a grid layout to put the preview into.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(true);
    const QStringList filters = NameFilters(Filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());

    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(PreviewSize, PreviewSize);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // The preview takes a new column spanning every row; without a grid layout it is not added to
    // the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) { preview->setPixmap(Preview(path)); });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().first();
    return true;
}

} // namespace toolkit
