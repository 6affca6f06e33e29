#pragma once

#include <QString>

// The face the layout was designed with; it resolves to an installed Japanese gothic.
inline const QString DesignFace = QStringLiteral("ＭＳ Ｐゴシック");

// Resolves the design face to an installed Japanese gothic (IPAPGothic, then Noto Sans CJK JP,
// then whatever fontconfig offers) and makes a 9-point gothic the default user-interface font.
// Call once, after the QApplication exists and before any window is created.
void InstallJapaneseFonts();
