#pragma once

class QLabel;

// A caption takes the size of its text. A caption with a size of its own in the layout keeps
// that size and grows only where its text would not fit in the installed font.
void FitCaption(QLabel *label, bool keepDesignSize = false);
