#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The settings password gate: the settings password (row 9009) opens the
// settings window and closes the gate.
class SettingsGate : public QWidget
{
    Q_OBJECT

public:
    // showSettings opens the settings window (or brings it up as it is).
    explicit SettingsGate(QWidget *parent, std::function<void()> showSettings);

    // True when the typed text is the stored settings password; false also
    // when the row is missing or the rows cannot be read.
    static bool PasswordAccepted(const QString &typed);

public slots:
    void onOkClicked();
    void onCancelClicked();

private:
    QLineEdit *Text7;
    QLabel *Label5;
    QPushButton *cmdok;
    QPushButton *cmdcancl;
    std::function<void()> m_showSettings;
};
