#pragma once

#include <QDialog>

class QKeyEvent;

// The window of the program's input dialogs: an ordinary resizable window with its own taskbar
// entry, minimise and maximise buttons and the dialog icon. Only its buttons or the title bar
// close it: Esc is not a Cancel.
class PlainDialog : public QDialog {
    Q_OBJECT

public:
    explicit PlainDialog(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
