#include "ui/common/warning.h"

#include <QPalette>
#include <QWidget>

namespace {
// The red the desktop's own alerts use for text that needs a second look.
const QColor WarningText(0xc0, 0x00, 0x00);
} // namespace

QColor WarningColour()
{
    return WarningText;
}

void ShowAsWarning(QWidget *display, bool warn)
{
    QPalette colours = display->palette();
    colours.setColor(QPalette::WindowText,
        warn ? WarningText : display->parentWidget()->palette().color(QPalette::WindowText));
    display->setPalette(colours);
}
