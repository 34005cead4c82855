#pragma once

#include <QWidget>

class CurrencyTable;
class QPushButton;
class QTableView;

// The currencies window: a grid over the currencies table, each row written
// when it is left.
class CurrenciesWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CurrenciesWindow(QWidget *parent = nullptr);

    QTableView *CenterList;
    QPushButton *cmdclos;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rowLeft(int row);
    void editRefused();

    CurrencyTable *m_table;
    bool m_centred = false;
};
