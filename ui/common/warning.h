#pragma once

class QColor;
class QWidget;

// The colour of a text that needs a second look, as in a table's cells.
QColor WarningColour();

// Shows a display's text in the warning colour, or back in its normal colour.
void ShowAsWarning(QWidget *display, bool warn);
