#include "MainWindow.h"

#include "Clock.h"
#include "BooksDatabase.h"
#include "DueReminders.h"
#include "ExitBackup.h"
#include "SettingsGate.h"
#include "InstallSettings.h"
#include "MainWindowHooks.h"
#include "MainWindowLook.h"
#include "ProgramExit.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "UserSettingsStore.h"
#include "WindowLook.h"
#include "StartupWindow.h"
#include "DateEdit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const ExitQuestion = "هل تريد الخروج من البرنامج فعلاً ؟ ";
const int PanelWidth = 1860;   // twips

// The frame of a child window in the client area. It goes when it is closed,
// and when the window closes itself and is deleted the empty frame goes too.
class ChildFrame : public QMdiSubWindow
{
public:
    explicit ChildFrame(QWidget *window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(window);
        connect(window, &QObject::destroyed, this, &QObject::deleteLater);
    }

    ~ChildFrame() override
    {
        // From here the window goes with the frame, which is no longer whole
        // by the time the window is destroyed.
        if (QWidget *window = widget())
            disconnect(window, &QObject::destroyed, this, &QObject::deleteLater);
    }
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setLayoutDirection(Qt::RightToLeft);
    MainWindowLook::Apply(this);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_bar = new QWidget(central);
    m_bar->setObjectName(QStringLiteral("ButtonBar"));
    m_bar->setFixedHeight(TwipsToPixels(735, this));
    m_bar->setAutoFillBackground(true);
    QPalette barColour = m_bar->palette();
    barColour.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    m_bar->setPalette(barColour);
    m_bar->setLayoutDirection(Qt::LeftToRight);   // the bar's places count from its left
    column->addWidget(m_bar);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row, 1);

    m_panel = new QWidget(central);
    m_panel->setObjectName(QStringLiteral("SidePanel"));
    m_panel->setFixedWidth(TwipsToPixels(PanelWidth, this));
    m_panel->setAutoFillBackground(true);
    QPalette white = m_panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_panel->setPalette(white);
    m_area = new QMdiArea(central);
    m_area->setObjectName(QStringLiteral("ClientArea"));
    m_area->installEventFilter(this);
    row->addWidget(m_panel);   // first in a right-to-left row: the right edge
    row->addWidget(m_area, 1);
    setCentralWidget(central);

    const QSize buttonSize(TwipsToPixels(1305, this), TwipsToPixels(705, this));
    const auto button = [&](const char *name, const char *word, int left) {
        return pictureButton(name, MainWindowLook::ButtonPicture(QString::fromUtf8(word), buttonSize), left, 0, 1305, 705);
    };
    Image2 = button("Image2", "الرئيسية", 120);
    Image4 = button("Image4", "صرف", 1560);
    Image5 = button("Image5", "قبض", 3000);
    Image6 = button("Image6", "اشعار قيد", 4440);
    Image3 = button("Image3", "الحسابات", 5880);
    Image8 = button("Image8", "الاعدادات", 7320);
    Image9 = button("Image9", "اغلاق", 8760);
    Image1 = pictureButton("Image1", MainWindowLook::BuiltInPicture(QStringLiteral("calculator"),
                                                                    QSize(TwipsToPixels(375, this), TwipsToPixels(495, this))),
                           10320, 120, 375, 495);

    ImageOrvu = new QLabel(m_panel);
    ImageOrvu->setObjectName(QStringLiteral("ImageOrvu"));
    ImageOrvu->setScaledContents(true);
    PlaceTwips(ImageOrvu, 0, 0, PanelWidth, 1815);   // drawn 1935 wide, cut by the panel
    Label2 = panelLabel("Label2", QStringLiteral("المستخدم"), 120, 2040);
    Label3 = panelLabel("Label3", QStringLiteral("0"), 120, 2520);
    LblDateM = panelLabel("LblDateM", QString(), 30, 3240);
    LblDateH = panelLabel("LblDateH", QString(), 0, 3720);
    LblName = panelLabel("LblName", QString(), 0, 4320);
    QPalette red = LblName->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    LblName->setPalette(red);
    LblTime = panelLabel("LblTime", QString(), 0, 4920);
    Label1 = panelLabel("Label1", QStringLiteral("اضافة تنبيه"), 0, 5640);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    Image7 = new QLabel(m_panel);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setScaledContents(true);
    Image7->setCursor(Qt::PointingHandCursor);
    PlaceTwips(Image7, 480, 6360, 975, 975);
    Image7->installEventFilter(this);
    Image7->hide();

    const auto hidden = [&](const char *name, const QPixmap &picture) {
        auto *label = new QLabel(m_panel);
        label->setObjectName(QString::fromLatin1(name));
        label->setPixmap(picture);
        label->hide();
        return label;
    };
    const QSize bellSize(TwipsToPixels(975, this), TwipsToPixels(975, this));
    Image10 = hidden("Image10", MainWindowLook::BuiltInPicture(QStringLiteral("bell-right"), bellSize));
    Image11 = hidden("Image11", MainWindowLook::BuiltInPicture(QStringLiteral("bell-left"), bellSize));
    Image05 = hidden("Image05", QPixmap());
    Image06 = hidden("Image06", QPixmap());
    Image07 = hidden("Image07", QPixmap());
    Image21 = hidden("Image21", QPixmap());

    imgdate1 = new DateEdit(m_panel);
    imgdate1->setObjectName(QStringLiteral("imgdate1"));
    imgdate1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::onClockTick);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(300);
    connect(Timer2, &QTimer::timeout, this, &MainWindow::onBellTick);

    loadArtwork();
    onClockTick();
}

QLabel *MainWindow::pictureButton(const char *name, const QPixmap &picture, int left, int top, int width, int height)
{
    auto *label = new QLabel(m_bar);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(picture);
    label->setScaledContents(true);
    label->setCursor(Qt::PointingHandCursor);
    PlaceTwips(label, left, top, width, height);
    label->installEventFilter(this);
    return label;
}

QLabel *MainWindow::panelLabel(const char *name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, m_panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(DesignFont(QStringLiteral("Cairo"), 14.25, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    // Kept inside the panel, so a centred name is not cut at its right edge.
    PlaceTwips(label, left, top, qMin(1815, PanelWidth - left), 450);
    return label;
}

void MainWindow::loadArtwork()
{
    using namespace MainWindowLook;
    setWindowIcon(icon());
    const QPixmap logo = picture(Logo);
    ImageOrvu->setPixmap(logo);
    Image7->setPixmap(logo);
    m_bell = Bell::First;
    Image21->setPixmap(picture(NoPicture));
    Image05->setPixmap(picture(SearchButton));
    Image06->setPixmap(picture(HidePanel));
    Image07->setPixmap(picture(ShowPanel));
    const QPixmap background = picture(Background);
    m_area->setBackground(background.isNull() ? QBrush(MainWindowLook::backColor())
                                              : QBrush(background.scaled(m_area->size(), Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation)));
}

bool MainWindow::Load(const StartupRunner &startup)
{
    MainWindowLook::LoadArtwork(Program().ProgramFolder);
    loadArtwork();

    Program().ProgramTitle = UserSettingsStore::read(QStringLiteral("Quenbarix101"), QStringLiteral("Quenbarix102"),
                                                     QStringLiteral("1"));
    setWindowTitle(Program().ProgramTitle);

    const bool signedIn = startup(this, [this](const QString &name) {
        Label3->setText(name);
        Label3->repaint();
    });
    if (!signedIn)
        return false;
    m_signedIn = true;

    showMaximized();
    ShowHomeScreen();
    CheckDueReminders();
    return true;
}

bool MainWindow::Load()
{
    return Load([](QWidget *owner, std::function<void(const QString &)> showUserName) {
        return RunStartupWindow(owner, std::move(showUserName));
    });
}

QWidget *MainWindow::openChild(QPointer<QMdiSubWindow> &slot, const std::function<QWidget *(QWidget *)> &factory)
{
    QWidget *window = factory(m_area);
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = m_area->addSubWindow(new ChildFrame(window));
    slot->showMaximized();
    return window;
}

void MainWindow::ShowHomeScreen()
{
    delete m_home.data();
    if (mainWindowHooks().homeScreen)
        openChild(m_home, mainWindowHooks().homeScreen);
    if (!isVisible())
        showMaximized();
}

void MainWindow::ShowSettingsWindow()
{
    if (m_settings) {
        m_area->setActiveSubWindow(m_settings);
        m_settings->raise();
        return;
    }
    if (mainWindowHooks().settings)
        openChild(m_settings, mainWindowHooks().settings);
}

void MainWindow::openFresh(QPointer<QWidget> &slot, const std::function<QWidget *(QWidget *)> &factory)
{
    delete slot.data();
    if (!factory)
        return;
    slot = factory(this);
    if (!slot)
        return;
    slot->setAttribute(Qt::WA_DeleteOnClose);
    slot->show();
    slot->raise();
    slot->activateWindow();
}

void MainWindow::openUnchanged(QPointer<QWidget> &slot, const std::function<QWidget *(QWidget *)> &factory)
{
    if (!slot && factory) {
        slot = factory(this);
        if (slot)
            slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!slot)
        return;
    slot->show();
    slot->raise();
    slot->activateWindow();
}

QWidget *MainWindow::ReopenDocumentWindow(int documentType)
{
    switch (documentType) {
    case 1: openFresh(m_receipt, mainWindowHooks().receipt); return m_receipt;
    case 2: openFresh(m_payment, mainWindowHooks().payment); return m_payment;
    case 3: openFresh(m_journalEntry, mainWindowHooks().journalEntry); return m_journalEntry;
    default: return nullptr;
    }
}

void MainWindow::OpenPaymentWindow()
{
    openFresh(m_payment, mainWindowHooks().payment);
}

void MainWindow::OpenReceiptWindow()
{
    openFresh(m_receipt, mainWindowHooks().receipt);
}

void MainWindow::OpenAccountsWindow()
{
    openFresh(m_accounts, mainWindowHooks().accounts);
}

void MainWindow::OpenJournalEntryWindow()
{
    openUnchanged(m_journalEntry, mainWindowHooks().journalEntry);
}

void MainWindow::OpenSettingsGate()
{
    openUnchanged(m_gate, [this](QWidget *parent) {
        return new SettingsGate(parent, [this] { ShowSettingsWindow(); });
    });
}

void MainWindow::OpenRemindersWindow()
{
    const auto &factory = mainWindowHooks().reminders;
    if (!factory)
        return;
    QWidget *window = factory(this);
    if (!window)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        dialog->exec();
        delete dialog;
        return;
    }
    QPointer<QWidget> guard(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop wait;
    connect(window, &QObject::destroyed, &wait, &QEventLoop::quit);
    window->show();
    wait.exec();
}

void MainWindow::CheckDueReminders()
{
    Timer2->stop();
    Image7->hide();
    if (DueReminderCount(Program().DbConnection, imgdate1->value()) > 0)
        Timer2->start();
}

void MainWindow::onClockTick()
{
    const QDateTime now = Clock::now();
    LblDateM->setText(ConvertCalendarDate(now.date(), 0));
    LblTime->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
    LblDateH->setText(ConvertCalendarDate(now.date(), 1));
    LblName->setText(WeekdayName(now.date()));
}

void MainWindow::onBellTick()
{
    if (Image7->isHidden())
        Image7->show();
    if (m_bell == Bell::Right) {
        Image7->setPixmap(Image11->pixmap());
        m_bell = Bell::Left;
    } else {
        Image7->setPixmap(Image10->pixmap());
        m_bell = Bell::Right;
    }
}

void MainWindow::StartCalculator()
{
    InstallSettings install;
    if (!InstallSettings::load(Program().ProgramFolder, install) || install.calculator.isEmpty())
        return;
    QProcess::startDetached(install.calculator, {});
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_signedIn) {
        // Before a sign-in the start-up window decides how the program ends.
        event->accept();
        return;
    }
    const int answer = ArabicMsgBox(this, QString::fromUtf8(ExitQuestion), Program().ProgramTitle, vbYesNo, vbNoIcon);
    if (answer != vbYes) {
        event->ignore();
        return;
    }
    CloseDatabase();
    BackupOnExit();
    event->accept();
    ProgramExit::endNow();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize) {
        const QPixmap background = MainWindowLook::picture(MainWindowLook::Background);
        if (!background.isNull())
            m_area->setBackground(background.scaled(m_area->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QMainWindow::eventFilter(watched, event);

    if (watched == Image2) {
        ShowHomeScreen();
        CheckDueReminders();
    } else if (watched == Image4) {
        OpenPaymentWindow();
    } else if (watched == Image5) {
        OpenReceiptWindow();
    } else if (watched == Image6) {
        OpenJournalEntryWindow();
    } else if (watched == Image3) {
        OpenAccountsWindow();
    } else if (watched == Image8) {
        OpenSettingsGate();
    } else if (watched == Image9) {
        close();
    } else if (watched == Image1) {
        StartCalculator();
    } else if (watched == Label1 || watched == Image7) {
        OpenRemindersWindow();
    } else {
        return QMainWindow::eventFilter(watched, event);
    }
    return true;
}
