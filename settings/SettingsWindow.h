#pragma once

#include "StoredSettings.h"

#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
struct SettingsChoices;

// The settings window: the users and their passwords, the settings
// password, entry editing, the exchange-rate method, the extra backup
// folder and the letterheads, the windows it opens, and the deletion tools.
// A child window of the main window, reached through the settings gate.
class SettingsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWindow(QWidget *parent = nullptr);

    // The main window's settings factory.
    static QWidget *NewSettingsWindow(QWidget *parent);

    QCheckBox *Check17;
    QPushButton *Command9;
    QPushButton *Command7;
    QGroupBox *Frame1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QLabel *Option1Example;
    QLabel *Option2Example;
    QLabel *Label10;
    QListWidget *List1;
    QLabel *Label11;
    QPushButton *Command23;
    QLineEdit *TextEmtdad;
    QLabel *Label30;
    QLabel *Label29;
    QLabel *Label16;
    QLabel *Image011;
    QLabel *Image101;
    QLabel *Image110;
    QLabel *Label12;
    QLabel *Label14;
    QLineEdit *Text11;
    QLineEdit *Text21;
    QLineEdit *Text14;
    QLineEdit *Text22;
    QLineEdit *Text15;
    QLineEdit *Text23;
    QLineEdit *Text7;
    QLabel *Label8;
    QPushButton *Command10;
    QPushButton *Command5;
    QPushButton *Command2;
    QPushButton *Command6;
    QPushButton *cmdclose;
    QPushButton *cmdsave;
    QPushButton *Command8;

    void FillTemplateList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void applyColours();
    void loadLetterheads();
    void showStoredLetterhead(int place);
    bool loadRows();
    void showChoices(const SettingsChoices &choices);
    SettingsChoices readChoices() const;

    void onSaveClicked();
    void copyLetterheads();
    void warnAboutBackupFolder(const QString &folder);
    void pickLetterhead(int place);
    void onChooseFolderClicked();
    void onCurrenciesClicked();
    void onFinalAccountsClicked();
    void onUsersReportClicked();
    void closeWindow();

    // The deletion tools (SettingsWindowDeletions.cpp).
    void deleteDocument(int documentType);
    void onDeleteAccountClicked();
    void onTemplateChosen(QListWidgetItem *item);

    QLabel *letterheadBox(int place) const;

    StoredSettings m_stored;
    bool m_rowsRead = false;
    std::array<QString, 3> m_pickedLetterheads;   // left, centre, right; empty when none was picked
    QString m_pickedAccountNumber;
    QString m_pickedAccountName;
};
