#include "ui/common/captions.h"

#include <QLabel>

void FitCaption(QLabel *label, CaptionFit fit, const QStringList &laterTexts)
{
    QSize needed = label->sizeHint();
    if (!laterTexts.isEmpty()) {
        const QString shown = label->text();
        for (const QString &text : laterTexts) {
            label->setText(text);
            needed = needed.expandedTo(label->sizeHint());
        }
        label->setText(shown);
    }
    label->resize(fit == CaptionFit::GrowOnly ? label->size().expandedTo(needed) : needed);
}
