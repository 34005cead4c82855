#pragma once

#include <QDate>
#include <QDialog>

class DateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

// Reminders on the left, notes on the right, and a button that hands the
// reminder's text to the WhatsApp sender for one account. Opened modally
// from the main window's bell; every opening starts afresh.
class RemindersWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RemindersWindow(QWidget *parent = nullptr);

    // Lists the reminders (the current ones unless `all`), then the notes.
    // False when a list could not be read: it is left empty, the window has
    // said why, and the notes after reminders that could not be read wait
    // for the next listing.
    bool ListReminders();
    bool ListNotes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onSaveReminderClicked();
    void onNewClicked();
    void onReminderListToggled();
    void onReminderRowClicked(int row);
    void onSaveNoteClicked();
    void onNoteListToggled();
    void onNoteRowClicked(int row);
    void onSendWhatsAppClicked();

private:
    bool listReminderRows();
    void buildReminderSide();
    void buildNoteSide();
    QPushButton *button(const char *name, const QString &caption);
    QLabel *caption(const char *name, const QString &text, double points);
    QLabel *link(const char *name, const QString &text);
    QTableWidget *grid(const char *name, const QStringList &headings, const QList<int> &widths);
    void stopReminderAt(int row);
    void stopNoteAt(int row);

    QPushButton *Command3;
    QLabel *Label3;
    DateEdit *imgdate1;
    QLabel *Label2;
    QTextEdit *Text2;
    QPushButton *cmdclose;
    QPushButton *Command1;
    QPushButton *Command8;
    QTableWidget *MSFlexGrid1;
    QLabel *Label1;
    DateEdit *imgdate2;
    QFrame *Line1;
    QLabel *Label4;
    QLineEdit *Text3;
    QLabel *Label5;
    QTextEdit *Text1;
    QPushButton *Command2;
    QTableWidget *MSFlexGrid2;
    QLabel *Label6;

    bool m_allReminders = false;   // the next listing shows every reminder
    bool m_allNotes = false;       // the next listing shows every note
    int m_reminderRows = 0;        // reminders listed in MSFlexGrid1
    int m_noteRows = 0;            // notes listed in MSFlexGrid2
};
