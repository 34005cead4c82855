#pragma once

#include "UsersReport.h"

#include <QWidget>

class ExactSum;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class UsersReportModel;

// One user's journal lines, newest first, with the debit and credit totals
// and their difference, and below them the user's unbalanced documents.
class UsersReportWindow : public QWidget
{
    Q_OBJECT

public:
    explicit UsersReportWindow(QWidget *parent = nullptr);
    ~UsersReportWindow() override;

    // Opens the window, or only brings it forward when it is open already.
    static UsersReportWindow *ShowWindow();

    int reportUserNo() const { return ReportUserNo; }
    UsersReportModel *linesModel() const { return m_lines; }
    UsersReportModel *documentsModel() const { return m_documents; }

    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLineEdit *Text9 = nullptr;
    QTableView *MSFlexGrid1 = nullptr;
    QTableView *MSFlexGrid2 = nullptr;
    QFrame *Frame2 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text10 = nullptr;
    QLineEdit *Text11 = nullptr;

private slots:
    void onUserClicked(int userNo);

private:
    // Lets go of the report listed. The memory it took stays for the next
    // listing and goes back to the system when the window closes.
    void releaseReport();
    // The three boxes from the exact totals, each rounded once.
    void showTotals(const ExactSum &debit, const ExactSum &credit);
    // Totals that could not be read are unknown, not 0.
    void clearTotals();
    void ShowUserLines();
    void ShowUnbalancedDocuments(const UsersReport::Lines &lines);

    int ReportUserNo = 0;
    UsersReportModel *m_lines = nullptr;
    UsersReportModel *m_documents = nullptr;
};
