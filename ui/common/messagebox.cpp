#include "ui/common/messagebox.h"

#include "core/messages.h"
#include "core/version.h"
#include "io/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Asks before an existing file at path is replaced, with question (%1 the file); true for Yes.
// A read-only file is kept unless the user chooses to replace it.
bool ConfirmReplace(QWidget *parent, const QString &question, const QString &path, bool readOnly)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(SorvekVersion::Program),
        question.arg(QDir::toNativeSeparators(path)), QMessageBox::Yes | QMessageBox::No, parent);
    if (readOnly)
        box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void ShowMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(SorvekVersion::Program), text,
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("SorvekMessage"));
    box.exec();
}

bool MayWrite(QWidget *parent, const QString &path, const QString &failed, Replacing replacing)
{
    if (IsOtherThanRegularFile(QFileInfo(path))) {
        ShowMessage(parent, failed.arg(QDir::toNativeSeparators(path), Messages::NotRegularFile));
        return false;
    }
    if (IsReadOnlyFile(path))
        return ConfirmReplace(parent, Messages::ReplaceReadOnlyFile, path, true);
    return replacing == Replacing::AskIfReadOnly || !NameIsTaken(path)
        || ConfirmReplace(parent, Messages::ReplaceFile, path, false);
}
