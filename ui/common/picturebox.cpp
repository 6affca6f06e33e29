#include "ui/common/picturebox.h"

#include <QPainter>
#include <QPicture>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(false);
}

void PictureBox::setPicture(const QPicture *picture)
{
    if (!picture || picture == m_picture)
        return;
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!m_picture)
        return;
    const QRect extent = m_picture->boundingRect();
    const QRect box = contentsRect();
    if (extent.isEmpty() || box.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRect(box);
    painter.translate(box.topLeft());
    painter.scale(double(box.width()) / extent.width(), double(box.height()) / extent.height());
    painter.translate(-extent.topLeft());
    painter.drawPicture(0, 0, *m_picture);
}
