#include "StartupWindow.h"

#include "BooksDatabase.h"
#include "ExportQueue.h"
#include "ProgramExit.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "JournalTotals.h"
#include "ReadOnlyBooks.h"
#include "SignIn.h"
#include "WindowLook.h"

#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The banner the window is designed with, shown when tools/04.dll is missing:
// the program's name on purple, over a light strip that carries the red caption.
QPixmap designedBanner(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int strip = size.height() * 3 / 10;
    const QRect top(0, 0, size.width(), size.height() - strip);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(0x4a, 0x1a, 0x6b));
    gradient.setColorAt(1, QColor(0x8e, 0x44, 0xad));
    painter.fillRect(top, gradient);
    painter.fillRect(QRect(0, top.bottom() + 1, size.width(), strip), QColor(0xf4, 0xee, 0xf8));
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Cairo"));
    title.setPixelSize(top.height() * 2 / 5);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(top, Qt::AlignCenter, QStringLiteral("دفتر الحسابات"));
    return pixmap;
}

} // namespace

StartupWindow::StartupWindow(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("face1"));
    setWindowTitle(QStringLiteral("الواجهة الرئيسية"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);
    setFixedSize(TwipsToPixels(7020, this), TwipsToPixels(5085, this));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xDF, 0xDF, 0xDF));
    setPalette(pal);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    PlaceTwips(Image2, 0, 0, 7215, 1815);
    Image2->setPixmap(designedBanner(Image2->size()));
    Image2->installEventFilter(this);

    Label1 = new QLabel(QStringLiteral("برنامج نقاط البيع"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(DesignFont(QStringLiteral("Cairo"), 12, true));
    Label1->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    PlaceTwips(Label1, 2550, 1320, 2295, 570);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    PlaceTwips(ProgressBar1, 0, 1800, 7215, 120);

    const QString captionStyle = QStringLiteral("color: blue; background: transparent;");
    Label8 = new QLabel(QStringLiteral("إسم المستخدم"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setFont(DesignFont(QStringLiteral("Cairo SemiBold"), 12, true));
    Label8->setStyleSheet(captionStyle);
    PlaceTwips(Label8, 4800, 2400, 2000, 570);

    Text6 = new QLineEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setAlignment(Qt::AlignCenter);
    Text6->setFont(DesignFont(QStringLiteral("Cairo"), 12, true));
    Text6->setStyleSheet(QStringLiteral("color: black; background: white;"));
    PlaceTwips(Text6, 840, 2400, 3855, 570);

    Label7 = new QLabel(QStringLiteral(" كلمة المرور"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(DesignFont(QStringLiteral("Cairo SemiBold"), 12, true));
    Label7->setStyleSheet(captionStyle);
    PlaceTwips(Label7, 4755, 3240, 2000, 570);

    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setAlignment(Qt::AlignCenter);
    Text5->setEchoMode(QLineEdit::Password);
    Text5->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 14.25, true));
    Text5->setStyleSheet(QStringLiteral("color: black; background: white; lineedit-password-character: 42;"));
    PlaceTwips(Text5, 840, 3240, 3855, 570);

    const QString buttonStyle = QStringLiteral(
        "QPushButton { color: white; background: #6c2a8c; border-radius: 6px; }"
        "QPushButton:pressed { background: #4a1a6b; }");
    cmdok1 = new QPushButton(QStringLiteral("موافق"), this);
    cmdok1->setObjectName(QStringLiteral("cmdok1"));
    cmdok1->setFont(DesignFont(QStringLiteral("Cairo"), 12, true));
    cmdok1->setStyleSheet(buttonStyle);
    PlaceTwips(cmdok1, 3360, 4200, 2535, 615);

    cmdcncl1 = new QPushButton(QStringLiteral("اغلاق"), this);
    cmdcncl1->setObjectName(QStringLiteral("cmdcncl1"));
    cmdcncl1->setFont(DesignFont(QStringLiteral("Cairo"), 12, true));
    cmdcncl1->setStyleSheet(buttonStyle);
    PlaceTwips(cmdcncl1, 960, 4200, 1455, 615);

    setTabOrder(Text6, Text5);
    setTabOrder(Text5, cmdok1);
    setTabOrder(cmdok1, cmdcncl1);
    Text6->installEventFilter(this);
    Text5->installEventFilter(this);
    connect(cmdok1, &QPushButton::clicked, this, &StartupWindow::onSignInClicked);
    connect(cmdcncl1, &QPushButton::clicked, this, &StartupWindow::endProgram);

    // Load: the banner file, the counter, the program number.
    const QString bannerFile = QDir(Program().ProgramFolder).filePath(QStringLiteral("tools/04.dll"));
    QImageReader reader(bannerFile);
    reader.setDecideFormatFromContent(true);
    const QImage banner = reader.read();
    if (!banner.isNull())
        Image2->setPixmap(QPixmap::fromImage(banner));
    m_counter = 0;
    Program().ProgramNo = 101;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &StartupWindow::onStartupTick);
    Timer1->start();

    Text6->setFocus();
    // On the screen, not over the main window, which is not shown yet.
    CentreOnScreen(this);
}

void StartupWindow::onStartupTick()
{
    ProgressBar1->setValue(m_counter);
    m_counter += 5;
    if (m_counter == 20)
        databaseStep();
    if (m_counter == 75) {
        Timer1->stop();
        Timer1->setInterval(0);
    }
}

void StartupWindow::databaseStep()
{
    ProgramState &p = Program();
    const DatabaseLocation location = LocateDatabase(p.ProgramFolder);
    p.DbFilePath = location.dbFilePath;
    p.DataFolder = location.dataFolder;
    if (!OpenDatabase()) {
        m_ended = true;
        Timer1->stop();
        QDialog::reject();
        return;
    }
    // Notices that a crash left in the books reach the export tool first.
    MovePendingNotices(p.DbConnection);
    RemoveSpentMoveJournals(p.DbConnection);
    QStringList told;
    if (p.DbConnection.isReadOnly())
        told << ReadOnlyBooksMessage();
    if (JournalTotals::form(p.DbConnection) == JournalTotals::Form::Unknown)
        told << LaterTotalsMessage();
    if (!told.isEmpty()) {
        // The count waits while a message is up.
        const bool ticking = Timer1->isActive();
        Timer1->stop();
        for (const QString &message : told)
            MsgBox(message, vbOKOnly, vbExclamation, this);
        if (ticking)
            Timer1->start();
    }
}

void StartupWindow::onSignInClicked()
{
    if (m_ended)
        return;
    const QString userName = Text6->text();
    const QString password = Text5->text();
    if (userName.isEmpty() || password.isEmpty())
        return;
    if (m_showUserName)
        m_showUserName(userName);
    SignIn signIn(Program().DbConnection, Program());
    if (signIn.attempt(userName, password) == SignIn::SignedIn) {
        m_signedIn = true;
        Timer1->stop();
        accept();
    }
}

void StartupWindow::endProgram()
{
    reject();
}

// Every way out of the window without a sign-in (the close button, Escape,
// the system closing it) comes here and ends the program.
void StartupWindow::reject()
{
    if (!m_ended && !m_signedIn) {
        m_ended = true;
        Timer1->stop();
        ProgramExit::endNow();
    }
    // Only reached when a test intercepted the end.
    QDialog::reject();
}

bool StartupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image2 && event->type() == QEvent::MouseButtonDblClick) {
        endProgram();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == Text6) {
                Text5->setFocus();
                return true;
            }
            if (watched == Text5) {
                onSignInClicked();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool RunStartupWindow(QWidget *owner, std::function<void(const QString &)> showUserName)
{
    StartupWindow window(owner);
    window.setUserNameShown(std::move(showUserName));
    const int result = window.exec();
    return result == QDialog::Accepted && Program().CurrentUserNo > 0;
}
