#pragma once

class QWidget;

// The keyboard and mouse rules every window of the program follows, applied to the window's
// lists and buttons as they stand (call it once the window's controls exist):
// - a wheel step over a closed list does nothing, neither pick an entry nor scroll the window:
//   a pick is the list's Click and may open a dialog;
// - Enter presses the focused button, as Space does, without any button becoming a default
//   button, so that Enter anywhere else still does nothing.
void ApplyInputRules(QWidget *window);
