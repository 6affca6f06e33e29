#pragma once

class QWidget;

// The program's boxes have no length limit: Qt's default of 32,767 characters would cut a longer
// pasted text, which could then read as a different number. Applied to every box of window,
// the lists' edit boxes included, once its controls exist.
void LiftLengthLimits(QWidget *window);
