#include "ui/common/fonts.h"

#include "assets/japanesefont.h"

#include <QApplication>
#include <QFont>

void InstallJapaneseFonts()
{
    const QString gothic = JapaneseGothicFamily();
    if (gothic.isEmpty())
        return;

    QFont::insertSubstitution(DesignFace, gothic);
    QFont font(gothic, 9);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
