#include "assets/stretch.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QRectF>

void DrawStretched(QPainter &painter, const QPicture &picture, const QRectF &target)
{
    const QRect extent = picture.boundingRect();
    if (extent.isEmpty() || target.isEmpty())
        return;
    // Playing a picture scales it by the device's logical dpi over the picture's own (that of
    // the primary screen); undo it so the extent fills the box on every screen.
    const QPaintDevice *device = painter.device();
    const double dpiX = double(picture.logicalDpiX()) / device->logicalDpiX();
    const double dpiY = double(picture.logicalDpiY()) / device->logicalDpiY();
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / extent.width(), target.height() / extent.height());
    painter.translate(-extent.topLeft());
    painter.scale(dpiX, dpiY);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}
