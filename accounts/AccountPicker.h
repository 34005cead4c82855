#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordSet;
class RecordSetModel;

// The account picker: a search box over the list of all accounts. It has no
// cancel: however it closes, the caller's list stands on the chosen row.
class AccountPicker : public QDialog
{
    Q_OBJECT

public:
    explicit AccountPicker(QWidget *parent = nullptr);

    // Fills rs9 with the account list, lets the user search and choose, and
    // returns when the picker has closed. A list that could not be read is
    // left empty.
    static void LoadAccountList(RecordSet &rs9, QWidget *owner = nullptr);

    // Binds the grid to a list the caller owns.
    void bindList(RecordSet *list);

    QLineEdit *Text2;
    QLabel *Label2;
    QTableView *DataGrid1;
    QPushButton *cmdclos;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchChanged();
    void searchEntered();
    void showFilteredRows();
    QString readSearchText();

    RecordSetModel *m_model;
    RecordSet *m_list = nullptr;
    bool m_writingBack = false;
};
