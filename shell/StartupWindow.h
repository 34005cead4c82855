#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The start-up window: a counted start that opens the books, then the sign-in.
class StartupWindow : public QDialog
{
    Q_OBJECT

public:
    explicit StartupWindow(QWidget *parent = nullptr);

    // Called with the typed user name at every attempt that gets past the
    // empty-box check (the main window shows it in its side panel).
    void setUserNameShown(std::function<void(const QString &)> show) { m_showUserName = std::move(show); }

    int startupCounter() const { return m_counter; }
    bool ended() const { return m_ended; }

public slots:
    void onStartupTick();
    void onSignInClicked();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endProgram();
    void databaseStep();

    QLabel *Image2;
    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QLabel *Label8;
    QLineEdit *Text6;
    QLabel *Label7;
    QLineEdit *Text5;
    QPushButton *cmdok1;
    QPushButton *cmdcncl1;
    QTimer *Timer1;

    int m_counter = 0;
    bool m_signedIn = false;
    bool m_ended = false;
    std::function<void(const QString &)> m_showUserName;
};

// Shows the start-up window modally. True once a user has signed in; every
// other way out ends the program (false only when tests intercept the end).
bool RunStartupWindow(QWidget *owner, std::function<void(const QString &)> showUserName = {});
