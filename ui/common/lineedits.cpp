#include "ui/common/lineedits.h"

#include <QLineEdit>

#include <limits>

void LiftLengthLimits(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->setMaxLength(std::numeric_limits<int>::max());
}
