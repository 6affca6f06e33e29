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

QIcon ApplicationIcon()
{
    return IconFromImages(QStringLiteral("application"));
}

QIcon DialogIcon()
{
    return IconFromImages(QStringLiteral("dialog"));
}

QIcon AboutIcon()
{
    return IconFromImages(QStringLiteral("about"));
}
