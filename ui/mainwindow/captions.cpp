#include "ui/mainwindow/captions.h"

#include <QLabel>

void FitCaption(QLabel *label, bool keepDesignSize)
{
    const QSize text = label->sizeHint();
    label->resize(keepDesignSize ? label->size().expandedTo(text) : text);
}
