#include "ui/common/picturebox.h"

#include "assets/stretch.h"

#include <QPainter>
#include <QPicture>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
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
    QPainter painter(this);
    DrawStretched(painter, *m_picture, contentsRect());
}
