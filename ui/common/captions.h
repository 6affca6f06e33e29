#pragma once

#include <QStringList>

class QLabel;

// How a caption is sized once its text is known in the installed font.
enum class CaptionFit {
    Text, // takes the size of its text
    GrowOnly, // keeps its size in the layout and grows only where its text would not fit
};

// Sizes a caption for its text and for the other texts it will show later, so that switching
// between them never clips.
void FitCaption(
    QLabel *label, CaptionFit fit = CaptionFit::Text, const QStringList &laterTexts = {});
