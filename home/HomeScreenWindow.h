#pragma once

#include "AccountBalances.h"
#include "AccountStatement.h"
#include "WrongSideBalances.h"

#include <QHash>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class HomeGridModel;
class HomeScreenWindow;
class PictureButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;

// What other parts of the home screen attach to each new window (its
// statement lines, print and export, balances by reference), filled by app/.
struct HomeScreenHooks
{
    std::vector<std::function<void(HomeScreenWindow &)>> onLoad;
};
HomeScreenHooks &homeScreenHooks();

// The home screen: the accounts overview with the unbalanced warning on the
// right, the statement of one account on the left, the wrong-side balances
// under the panel. A child window of the main window, opened fresh each time.
class HomeScreenWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HomeScreenWindow(QWidget *parent = nullptr);
    static QWidget *NewHomeScreen(QWidget *parent) { return new HomeScreenWindow(parent); }

    // What the grids show now.
    const Statement &statement() const { return m_statement; }
    const QVector<BalanceRow> &balances() const { return m_balances; }
    const QVector<WrongSideRow> &wrongSideBalances() const { return m_wrongSide; }
    HomeGridModel *overviewModel() const { return m_overviewModel; }
    HomeGridModel *statementModel() const { return m_statementModel; }
    HomeGridModel *wrongSideModel() const { return m_wrongSideModel; }
    // The statement line of a grid row; nullptr for the empty rows.
    const StatementLine *statementLine(int row) const;
    // The statement grid's current row (-1 when none).
    int currentStatementRow() const;

    int TypeFilter() const { return m_typeFilter; }
    double PickedAccountNo() const { return m_pickedAccountNo; }
    bool panelShown() const { return m_panelShown; }
    bool warningRunning() const;

    // Account panel
    QFrame *Frame1;
    PictureButton *Image3, *Image1;
    QLabel *Label15, *Label21, *Label10;
    QComboBox *Combo2;
    QLineEdit *Text3;
    QTableView *MSFlexGrid1;
    QTimer *Timer1;
    // Statement header
    QLabel *Label1, *Label2, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *Text1, *Text2, *Text6, *Text7, *Text9;
    QComboBox *Combo1;
    PictureButton *Image2, *Image6, *Image5;
    QTableView *MSFlexGrid2;
    // Totals
    QFrame *Frame2;
    QLabel *Label3, *Label5, *Label4;
    QLineEdit *Text8, *Text10, *Text11, *Text110, *Text111, *Text112;
    PictureButton *Image8, *Image9, *Image4;
    QLabel *Image7;
    // Wrong-side balances
    QFrame *Frame3;
    QTableView *MSFlexGrid3;

public slots:
    void ListAccountBalances();
    // False when the statement asked for could not be read; the window has said so.
    bool ShowStatement();
    void ListWrongSideBalances();
    void hidePanel();
    void showPanel();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setUpGrids();
    DbResult fillLists();
    void place(QWidget *widget, int left, int top, int width, int height);
    void applyAssignments(int w, int h, bool resizing);
    int widthInTwips() const;
    int heightInTwips() const;
    int pixelsInTwips(int pixels) const;
    void fitWrongSideFrame();
    void fitDescriptionColumn();

    void onTypeChosen(int index);
    void onPickAccount();
    void onOverviewClicked(const QModelIndex &index);
    void onWrongSideClicked(const QModelIndex &index);
    void onBlinkTick();
    void onWarningClicked();
    void writeTotals(bool read);
    // Says that `what` could not be read when it could not; true when it was read.
    bool reportFailure(const QString &what, const DbResult &result);

    QHash<QWidget *, QRect> m_twips;
    HomeGridModel *m_overviewModel;
    HomeGridModel *m_statementModel;
    HomeGridModel *m_wrongSideModel;
    Statement m_statement;
    QVector<BalanceRow> m_balances;
    QVector<WrongSideRow> m_wrongSide;
    int m_typeFilter = 0;
    double m_pickedAccountNo = 0;
    double m_shownAccount = 0;        // what the statement was last built for
    QString m_shownCurrency;
    int m_descriptionWidth = 0;       // the description column as designed, in pixels
    bool m_panelShown = true;
    bool m_warningRed = true;
};
