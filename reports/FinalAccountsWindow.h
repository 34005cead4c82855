#pragma once

#include <QWidget>

class QPushButton;
class QTabWidget;
class QTableView;
class StatementGridModel;

// The final accounts: the income statement and the balance sheet of the
// whole journal on two tabs, rebuilt at opening and on Refresh.
class FinalAccountsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FinalAccountsWindow(QWidget *parent = nullptr);

    // Opens the window, or only brings it forward when it is open already.
    static FinalAccountsWindow *ShowWindow();

    QTabWidget *SSTab1 = nullptr;
    QTableView *MSFlexGrid1 = nullptr;
    QTableView *MSFlexGrid2 = nullptr;
    QPushButton *cmdsave = nullptr;
    QPushButton *cmdclose = nullptr;

    // The selected cells of a grid as one block: tabs between cells, carriage
    // returns between rows; the current cell when nothing wider is selected.
    static QString selectedText(const QTableView *grid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onRefreshClicked();

private:
    void BuildIncomeStatement();
    void BuildBalanceSheet();
    void copySelection(const QTableView *grid);

    StatementGridModel *m_income = nullptr;
    StatementGridModel *m_balance = nullptr;
};
