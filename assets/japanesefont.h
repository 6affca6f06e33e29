#pragma once

#include <QString>

// The installed Japanese gothic the program draws its texts in: IPAPGothic, then Noto Sans CJK
// JP, then whatever fontconfig offers for Japanese; empty when there is none.
QString JapaneseGothicFamily();
