#pragma once

#include "core/sections.h"

class QLabel;
class QLineEdit;
class QWidget;

// Opens the section dialog for kind modally and returns once it has closed. The dialog is
// created afresh and destroyed on close. Its OK shows I in label4 and, for a shape, the
// rounded area in text7; its Cancel empties label4.
void OpenSectionDialog(SectionKind kind, QWidget *parent, QLabel *label4, QLineEdit *text7);
