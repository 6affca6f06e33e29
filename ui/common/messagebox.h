#pragma once

class QString;
class QWidget;

// The program's message: modal, an OK button only, no icon, "SORVEK" as its title.
void ShowMessage(QWidget *parent, const QString &text);

// What a save asks about a file already at its name: Ask for a name just chosen; AskIfReadOnly
// for the file the window opened or saved last, its own to replace unless it is read-only.
enum class Replacing { Ask, AskIfReadOnly };

// Whether a save goes on to write path. A name held by other than a regular file is refused
// before any question, with failed (%1 the file, %2 the reason) as the message; a read-only file
// is asked about in words of its own, No by default; any other name that is taken, also by a
// symbolic link that leads nowhere, is asked about as replacing says. True for Yes.
bool MayWrite(QWidget *parent, const QString &path, const QString &failed,
    Replacing replacing = Replacing::Ask);
