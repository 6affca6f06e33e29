#include "ui/about/frmabout.h"

#include "ui_frmabout.h"

#include "assets/icons.h"
#include "core/version.h"
#include "ui/about/registry.h"
#include "ui/about/sysinfo.h"
#include "ui/common/inputrules.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace {

const QString ApplicationTitle = QString::fromLatin1(SorvekVersion::Program);

// Where the client area's top-left corner always opens, from the screen's top-left corner.
constexpr QPoint ScreenPlace(156, 129);

QPointer<frmAbout> openDialog;

} // namespace

// A window without an owner gets a taskbar button of its own on Windows and on most X11 window
// managers; a tool window gets none on either. Its title bar keeps only the close box.
frmAbout::frmAbout()
    : QDialog(nullptr,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program even while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(AboutIcon());
    ui->picIcon->setPixmap(ApplicationIcon().pixmap(32, 32));
    ui->Label1->adjustSize();

    // Esc presses OK, and so does Enter unless another button has the focus: QDialog presses
    // the default button on Enter and rejects on Esc, and rejecting closes the dialog as OK does.
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    ApplyInputRules(this);

    Form_Load();
    setGeometry(QRect(screen()->geometry().topLeft() + ScreenPlace, size()));
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    setWindowTitle(tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(ApplicationTitle));
    ui->lblVersion->setText(tr("ﾊﾞｰｼﾞｮﾝ %1").arg(QLatin1String(SorvekVersion::Text)));
    ui->lblTitle->setText(ApplicationTitle);
    ui->lblTitle->adjustSize();
}

void frmAbout::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->Label1->adjustSize();
        Form_Load();
    }
    QDialog::changeEvent(event);
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo(this, SystemRegistry(), StartProgram);
}

// The etched rule above the disclaimer: a grey line with a white line just below it.
void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(6, 163), QPoint(376, 163)), QColor(128, 128, 128));
    painter.fillRect(QRect(QPoint(7, 164), QPoint(376, 165)), QColor(255, 255, 255));
}

void ShowAboutDialog()
{
    if (!openDialog) {
        openDialog = new frmAbout;
        openDialog->show();
    }
    openDialog->raise();
    openDialog->activateWindow();
}

frmAbout *CurrentAboutDialog()
{
    return openDialog;
}
