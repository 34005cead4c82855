#pragma once

#include "ExchangeDifference.h"

#include <QWidget>

class DateEdit;
class EntryGrid;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QToolButton;

// The journal-entry window Form13: the entry number and date, the grid of
// lines, the base totals and their difference, the template list and the
// entry's picture. The grid's sheet holds the lines; the save reads them.
class JournalEntryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit JournalEntryWindow(QWidget *parent = nullptr);

    static QWidget *NewJournalEntryWindow(QWidget *parent);

    EntryGrid *grid() const { return MSFlexGrid1; }
    const ExchangeDifferenceRow &exchangeDifferenceAccount() const { return m_differenceAccount; }

    void NewEntry();
    void SaveEntry();
    // Runs the grid's recompute and shows the totals.
    void RecomputeEntry();

    // Controls, by the names the design gives them.
    QLabel *Label7, *Label9, *Label6, *Label10, *Label11, *Label1;
    QLineEdit *Text10;
    QToolButton *Image5, *Image1;
    DateEdit *imgdate1;
    EntryGrid *MSFlexGrid1;
    QLineEdit *Text110, *Text111, *Text112;
    QListWidget *List1;
    QLabel *Image3, *Image4;
    QPushButton *Command1, *Command3, *Command8, *Command2, *Command4, *cmdclose;
    QTextEdit *TextNots;
    QLineEdit *TextRow, *Text12;

    // Stored entries, the entry's picture, templates, the printed notice
    // and the exchange deal (JournalEntryWindowStored.cpp).
    // False when the entry could not be read: the grid keeps what it held
    // and the window has said why.
    bool OpenEntry();
    void AttachPicture();
    void StorePicture();
    void SaveAsTemplate();
    void ApplyTemplate();
    // False when the list could not be read; the window has said why.
    bool FillTemplateList();
    void PrintEntry();
    void OpenExchangeDeal();
    // How the home screen opens a stored entry: the number goes into the
    // number box with the focus, and the user's Enter there loads it.
    Q_INVOKABLE void ShowDocumentNumber(const QString &number);
    QPushButton *Command5;   // opens the exchange-deal window

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void placeControls();
    void showTotals();
    void openDescriptionEditor(int row);
    void closeDescriptionEditor();
    bool showNextNumber();
    bool readDifferenceAccount();
    bool readWhatIsUnread();
    void buildStoredEntryControls();
    void forgetChosenPicture();
    void showEntryPicture(const QString &file);

    ExchangeDifferenceRow m_differenceAccount;
    bool m_differenceRead = false;
    bool m_templatesRead = false;
    bool m_closingEditor = false;
    bool m_centred = false;
};
