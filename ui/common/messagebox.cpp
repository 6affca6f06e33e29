#include "ui/common/messagebox.h"

#include "core/messages.h"
#include "core/version.h"
#include "io/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Asks before an existing file at path is replaced; true for Yes. A read-only file is asked
// about in words of its own and kept unless the user chooses otherwise.
bool ConfirmReplace(QWidget *parent, const QString &path, bool readOnly)
{
    QMessageBox question(QMessageBox::NoIcon, QString::fromLatin1(SorvekVersion::Program),
        (readOnly ? Messages::ReplaceReadOnlyFile() : Messages::ReplaceFile())
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Yes | QMessageBox::No, parent);
    if (readOnly)
        question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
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
        ShowMessage(parent, failed.arg(QDir::toNativeSeparators(path), Messages::NotRegularFile()));
        return false;
    }
    if (IsReadOnlyFile(path))
        return ConfirmReplace(parent, path, true);
    return replacing == Replacing::AskIfReadOnly || !NameIsTaken(path)
        || ConfirmReplace(parent, path, false);
}
