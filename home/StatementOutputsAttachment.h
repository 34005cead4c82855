#pragma once

#include <QObject>

class HomeScreenWindow;
class QModelIndex;

// What the home screen does with its statement beyond showing it: a line's
// picture (enlarged on a click), Enter opening the line's document, Ctrl+C
// of the statement's cells, Print and HTML, balances by reference, and F12
// on the overview and the statement. One per home screen, owned by it.
class StatementOutputsAttachment : public QObject
{
    Q_OBJECT

public:
    explicit StatementOutputsAttachment(HomeScreenWindow &window);

    // For the home screen's load hooks.
    static void Attach(HomeScreenWindow &window);

    void ShowLinePicture(const QModelIndex &index);
    void OpenLineDocument();
    void ShowEnlargedPicture();
    void PrintStatement();
    void ExportStatementHtml();
    void ShowReferenceBalances();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Refuses with its message, or rebuilds the statement and its print and
    // export rows.
    bool prepareRows();

    HomeScreenWindow &m_window;
    QObject *const m_statementGrid;
};
