#pragma once

#include "core/language.h"

#include <QStringList>

class QWidget;

// The captions of a shown window that a person could not read whole: every visible label,
// button (a check box's or radio button's indicator counted) and group box title whose text
// does not fit its rectangle in its font (word wrap honoured), and every one of those whose
// rectangle overlaps a visible sibling's, unless it lies wholly on a picture it annotates. One line
// for each fault, naming the widgets and texts; none when every caption fits.
QStringList GeometryFaults(const QWidget *window);

// Switches the language, as the geometry of either is tested, and has every window retranslated
// before it returns, as the event loop would do next.
void UseLanguageNow(Language language);
