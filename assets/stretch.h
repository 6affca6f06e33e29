#pragma once

class QPainter;
class QPicture;
class QRectF;

// Draws the picture's extent stretched onto target, independently in x and y, text included.
void DrawStretched(QPainter &painter, const QPicture &picture, const QRectF &target);
