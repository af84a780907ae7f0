#include "app/Resources.h"

#include <stdexcept>

static void EnsureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kebda);
        return true;
    }();
    (void)registered;
}

QImage ResourcePicture(const QString& name)
{
    EnsureResources();
    QImage picture(QStringLiteral(":/") + name);
    if (picture.isNull())
        throw std::runtime_error("missing built-in picture " + name.toStdString());
    return picture.convertToFormat(QImage::Format_RGB32);
}
