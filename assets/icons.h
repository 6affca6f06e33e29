#pragma once

#include <QIcon>

// The program's three icons, each with its 32 × 32 and 16 × 16 images.
QIcon ApplicationIcon(); // the main window, the desktop entry and the About dialog's picture
QIcon DialogIcon(); // the section dialogs and the load-and-span dialog
QIcon AboutIcon(); // the About dialog's window
