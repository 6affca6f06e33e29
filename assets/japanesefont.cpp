#include "assets/japanesefont.h"

#include <QFontDatabase>
#include <QStringList>

QString JapaneseGothicFamily()
{
    const QStringList preferred {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
        QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic")};
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);

    for (const QString &family : preferred) {
        if (installed.contains(family))
            return family;
    }
    return installed.isEmpty() ? QString() : installed.constFirst();
}
