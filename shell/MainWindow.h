#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class DateEdit;
class SettingsGate;

// The main window: the button bar, the side panel with the dates, the clock
// and the reminder bell, and the client area that holds the home screen and
// the settings window. Closing it asks, backs the books up and ends.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    using StartupRunner = std::function<bool(QWidget *owner, std::function<void(const QString &)> showUserName)>;

    explicit MainWindow(QWidget *parent = nullptr);

    // The creation steps: artwork, title, the start-up and sign-in window,
    // the home screen, the reminder check. False when no one signed in.
    bool Load(const StartupRunner &startup);
    bool Load();

    QMdiArea *clientArea() const { return m_area; }

    // The receipt (1), payment (2) or journal-entry (3) window closed when
    // open and opened fresh, as a statement line opens its document.
    QWidget *ReopenDocumentWindow(int documentType);

public slots:
    void ShowHomeScreen();
    void OpenPaymentWindow();
    void OpenReceiptWindow();
    void OpenAccountsWindow();
    void OpenJournalEntryWindow();
    void OpenSettingsGate();
    void ShowSettingsWindow();
    void OpenRemindersWindow();
    void CheckDueReminders();
    void StartCalculator();
    void onClockTick();
    void onBellTick();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *pictureButton(const char *name, const QPixmap &picture, int left, int top, int width, int height);
    QLabel *panelLabel(const char *name, const QString &text, int left, int top);
    void loadArtwork();
    QWidget *openChild(QPointer<QMdiSubWindow> &slot, const std::function<QWidget *(QWidget *)> &factory);
    void openFresh(QPointer<QWidget> &slot, const std::function<QWidget *(QWidget *)> &factory);
    void openUnchanged(QPointer<QWidget> &slot, const std::function<QWidget *(QWidget *)> &factory);

    QWidget *m_bar;
    QWidget *m_panel;
    QMdiArea *m_area;
    QLabel *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image8, *Image9;
    QLabel *ImageOrvu, *Label2, *Label3, *LblDateM, *LblDateH, *LblName, *LblTime, *Label1, *Image7;
    QLabel *Image10, *Image11, *Image05, *Image06, *Image07, *Image21;
    DateEdit *imgdate1;
    QTimer *Timer1;
    QTimer *Timer2;
    enum class Bell { First, Right, Left } m_bell = Bell::First;
    bool m_signedIn = false;

    QPointer<QMdiSubWindow> m_home;
    QPointer<QMdiSubWindow> m_settings;
    QPointer<QWidget> m_payment;
    QPointer<QWidget> m_receipt;
    QPointer<QWidget> m_accounts;
    QPointer<QWidget> m_journalEntry;
    QPointer<QWidget> m_gate;
};
