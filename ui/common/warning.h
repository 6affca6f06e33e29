#pragma once

class QWidget;

// Shows a display's text in the warning colour, or back in its normal colour.
void ShowAsWarning(QWidget *display, bool warn);
