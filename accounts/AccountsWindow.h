#pragma once

#include "DbResult.h"

#include <QWidget>

class AccountListModel;
class AccountSheetGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The accounts window: the single-account editor, the account list under it
// and the account sheet on the right.
class AccountsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AccountsWindow(QWidget *parent = nullptr);

    void ProposeAccountNumber();
    void FillAccountsList();
    void ProposeSheetAccountNumber();
    qint16 ListTypeCode = 0;

    QComboBox *Combo2;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QPushButton *Image2;
    QLineEdit *Text6;
    QLineEdit *Text7;
    QPushButton *Command8;
    QPushButton *Command1;
    QPushButton *cmdclose;
    QTableView *MSFlexGrid1;
    QComboBox *Combo1;
    AccountSheetGrid *MSFlexGrid2;
    QPushButton *Command2;
    QLineEdit *Text4;   // the editor's type code
    QLineEdit *Text3;   // the editor's number base
    QLineEdit *Text8;   // the sheet's type code
    QLineEdit *Text5;   // the sheet's number base
    QLineEdit *Text9;   // the sheet's next number

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *textBox(const char *name, int left, int top, int width, int height);
    QLabel *label(const QString &caption, int left, int top, double points = 14.25);
    QPushButton *button(const char *name, const QString &caption, int left, int top, int width, int height);
    QLineEdit *hiddenBox(const char *name);
    DbResult fillTypeBoxes();
    void editorTypeChosen(int index);
    void sheetTypeChosen(int index);
    void loadThroughPicker();
    void newAccount();
    void saveAccount();
    void saveSheet();
    void copyListSelection();
    bool inNewAccountMode() const;
    void backToNewAccount();

    AccountListModel *m_list;
    bool m_centred = false;
};
