#pragma once

class QString;
class QWidget;

// The program's message: modal, an OK button only, no icon, "SORVEK" as its title.
void ShowMessage(QWidget *parent, const QString &text);

// Asks before an existing file at path is replaced; true for Yes.
bool ConfirmReplace(QWidget *parent, const QString &path);
