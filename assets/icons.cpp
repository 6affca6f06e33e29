#include "assets/icons.h"

// Resources in a static library register only when something asks for them; the macro must
// stand outside any namespace.
static void RegisterIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

QIcon IconFromImages(const QString &name)
{
    static const bool registered = (RegisterIconResources(), true);
    Q_UNUSED(registered)
    QIcon icon;
    for (int size : {16, 32})
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

} // namespace

// Each icon is made once: Qt caches the images of an icon under that icon's own key, so an icon
// made anew for every dialog would fill the pixmap cache with copies of the same images.
QIcon ApplicationIcon()
{
    static const QIcon icon = IconFromImages(QStringLiteral("application"));
    return icon;
}

QIcon DialogIcon()
{
    static const QIcon icon = IconFromImages(QStringLiteral("dialog"));
    return icon;
}

QIcon AboutIcon()
{
    static const QIcon icon = IconFromImages(QStringLiteral("about"));
    return icon;
}
