#include "ui/common/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void InstallJapaneseFonts()
{
    const QStringList preferred {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
        QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic")};
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);

    QString gothic;
    for (const QString &family : preferred) {
        if (installed.contains(family)) {
            gothic = family;
            break;
        }
    }
    if (gothic.isEmpty() && !installed.isEmpty())
        gothic = installed.constFirst(); // whatever fontconfig offers for Japanese
    if (gothic.isEmpty())
        return;

    QFont::insertSubstitution(DesignFace, gothic);
    QFont font(gothic, 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
