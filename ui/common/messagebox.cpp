#include "ui/common/messagebox.h"

#include <QMessageBox>

void ShowMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("SORVEK"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("SorvekMessage"));
    box.exec();
}
