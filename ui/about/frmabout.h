#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

// The version information window. It has no owner and does not block the main window.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout();
    ~frmAbout() override;

    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();

    std::unique_ptr<Ui::frmAbout> ui;
};

// Opens the one About dialog, or brings it to the front when it is already open.
void ShowAboutDialog();

// The About dialog while it is open, otherwise nullptr.
frmAbout *CurrentAboutDialog();
