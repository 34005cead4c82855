#include "HomeScreenWindow.h"

#include "AccountChooser.h"
#include "DesignControls.h"
#include "GridClipboard.h"
#include "HomeGridModel.h"
#include "HomeScreenLayout.h"
#include "MainWindowLook.h"
#include "NumberFittingDelegate.h"
#include "PictureButton.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "WindowLook.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <algorithm>

HomeScreenHooks &homeScreenHooks()
{
    static HomeScreenHooks hooks;
    return hooks;
}

namespace {

const QColor WarningRed(255, 0, 0);

QLabel *caption(QWidget *parent, const char *name, const QString &text, double points = 11)
{
    return NewCaption(parent, name, text, DesignFont(QStringLiteral("Cairo"), points, true));
}

QLineEdit *box(QWidget *parent, const char *name, bool locked, double points = 12)
{
    return NewBox(parent, name, DesignFont(QStringLiteral("Arabic Transparent"), points, true), locked);
}

QComboBox *list(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setAlignment(Qt::AlignCenter);
    combo->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 12, true));
    return combo;
}

PictureButton *pictureButton(QWidget *parent, const char *name, MainWindowLook::Picture picture)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPixmap(MainWindowLook::picture(picture));
    return button;
}

QTableView *grid(QWidget *parent, const char *name, double points)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setFont(DesignFont(QStringLiteral("Cairo"), points, true));
    view->horizontalHeader()->setFont(DesignFont(QStringLiteral("Cairo"), points, true));
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setWordWrap(false);
    view->setItemDelegate(new NumberFittingDelegate(view));
    return view;
}

QFrame *frame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

HomeScreenWindow::HomeScreenWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6677"));
    setWindowTitle(QStringLiteral("الرئيسية"));
    setAttribute(Qt::WA_DeleteOnClose);
    MainWindowLook::Apply(this);
    buildControls();
    setUpGrids();
    fitWrongSideFrame();
    m_typeFilter = 0;
    m_pickedAccountNo = 0;
    // Books that cannot be read now are told once, not once for each list.
    if (reportFailure(QStringLiteral("قوائم الأنواع والعملات"), fillLists()))
        ListAccountBalances();
    resize(TwipsToPixels(15000, this), TwipsToPixels(9000, this));
    for (const auto &attach : homeScreenHooks().onLoad)
        attach(*this);
}

void HomeScreenWindow::place(QWidget *widget, int left, int top, int width, int height)
{
    m_twips.insert(widget, QRect(left, top, width, height));
    PlaceTwips(widget, left, top, width, height);
}

void HomeScreenWindow::buildControls()
{
    using MainWindowLook::Picture;
    const QColor back = MainWindowLook::backColor();

    Frame1 = frame(this, "Frame1");
    place(Frame1, 7400, 0, 7335, 6700);
    Image3 = pictureButton(Frame1, "Image3", MainWindowLook::HidePanel);
    place(Image3, 6840, 120, 375, 375);
    Label15 = caption(Frame1, "Label15", QStringLiteral("نوع الحساب"));
    place(Label15, 4080, 60, 2640, 400);
    Combo2 = list(Frame1, "Combo2");
    place(Combo2, 4080, 480, 2640, 500);
    Label21 = caption(Frame1, "Label21", QStringLiteral("اسم الحساب"));
    place(Label21, 1200, 60, 2760, 400);
    Text3 = box(Frame1, "Text3", true);
    place(Text3, 1200, 480, 2760, 500);
    Image1 = pictureButton(Frame1, "Image1", MainWindowLook::SearchButton);
    place(Image1, 720, 540, 375, 375);
    Label10 = caption(Frame1, "Label10", QStringLiteral("غير متزن"), 12);
    place(Label10, 120, 120, 1300, 420);
    Label10->setCursor(Qt::PointingHandCursor);
    Label10->hide();
    MSFlexGrid1 = grid(Frame1, "MSFlexGrid1", 9.75);
    place(MSFlexGrid1, 120, 1200, 6975, 5300);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    Image5 = pictureButton(this, "Image5", MainWindowLook::ShowPanel);
    place(Image5, 14200, 120, 375, 375);
    // It shares the corner with the panel's own arrow and is shown only in
    // its stead, so that a click there always reaches the arrow it sees.
    Image5->hide();
    Label1 = caption(this, "Label1", QStringLiteral("رقم الحساب"));
    place(Label1, 5700, 0, 1485, 540);
    Text1 = box(this, "Text1", true);
    place(Text1, 4200, 120, 1455, 525);
    Label2 = caption(this, "Label2", QStringLiteral("اسم الحساب"));
    place(Label2, 2600, 0, 1545, 540);
    Text2 = box(this, "Text2", true);
    place(Text2, 720, 120, 1800, 525);
    Label6 = caption(this, "Label6", QStringLiteral("رقم الجوال"));
    place(Label6, 5900, 600, 1365, 540);
    Text6 = box(this, "Text6", true, 11.25);
    place(Text6, 4300, 720, 1575, 420);
    Label7 = caption(this, "Label7", QStringLiteral("الكود"));
    place(Label7, 3500, 600, 735, 540);
    Text7 = box(this, "Text7", true, 11.25);
    place(Text7, 1900, 720, 1575, 420);
    // A twelve-digit mobile, or a long code, is drawn smaller rather than cut.
    for (QLineEdit *narrow : {Text6, Text7})
        connect(narrow, &QLineEdit::textChanged, narrow, [narrow] { FitFigure(narrow); });
    Label8 = caption(this, "Label8", QStringLiteral("العملة"));
    place(Label8, 3450, 720, 700, 420);
    Combo1 = list(this, "Combo1");
    place(Combo1, 2400, 720, 1000, 420);
    Label9 = caption(this, "Label9", QStringLiteral("المرجع"));
    place(Label9, 1605, 720, 750, 420);
    Text9 = box(this, "Text9", false, 11.25);
    place(Text9, 360, 720, 1215, 525);
    Image2 = pictureButton(this, "Image2", MainWindowLook::SearchButton);
    place(Image2, 120, 240, 375, 375);
    Image6 = pictureButton(this, "Image6", MainWindowLook::SearchButton);
    place(Image6, 0, 840, 375, 375);
    MSFlexGrid2 = grid(this, "MSFlexGrid2", 9);
    place(MSFlexGrid2, 120, 1320, 7100, 5500);

    Frame2 = frame(this, "Frame2");
    place(Frame2, 120, 6900, 9015, 1455);
    Label3 = caption(Frame2, "Label3", QStringLiteral("عليه"));
    place(Label3, 6900, 60, 1900, 400);
    Text8 = box(Frame2, "Text8", true, 12);
    Text8->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 12, false));
    place(Text8, 6900, 480, 1900, 500);
    Label5 = caption(Frame2, "Label5", QStringLiteral("له"));
    place(Label5, 4900, 60, 1900, 400);
    Text10 = box(Frame2, "Text10", true, 12);
    place(Text10, 4900, 480, 1900, 500);
    Label4 = caption(Frame2, "Label4", QStringLiteral("الرصيد"));
    place(Label4, 2900, 60, 1900, 400);
    Text11 = box(Frame2, "Text11", true, 12);
    place(Text11, 2900, 480, 1900, 500);
    for (QLineEdit *total : {Text8, Text10, Text11}) {
        total->setEnabled(false);
        ShowTextWhileDisabled(total);
        total->setLayoutDirection(Qt::LeftToRight);   // "-" in front of the digits
        total->setText(QStringLiteral("0"));
    }
    Text110 = box(Frame2, "Text110", true);
    Text111 = box(Frame2, "Text111", true);
    Text112 = box(Frame2, "Text112", true);
    for (QLineEdit *raw : {Text110, Text111, Text112}) {
        raw->setText(QStringLiteral("0"));
        raw->hide();
    }
    Image9 = pictureButton(Frame2, "Image9", MainWindowLook::SearchButton);
    place(Image9, 2300, 560, 375, 375);
    Image9->setPixmap(MainWindowLook::BuiltInPicture(QStringLiteral("print"), Image9->size()));
    Image8 = pictureButton(Frame2, "Image8", MainWindowLook::SearchButton);
    place(Image8, 1700, 560, 375, 375);
    Image8->setPixmap(MainWindowLook::BuiltInPicture(QStringLiteral("web-page"), Image8->size()));
    Image4 = pictureButton(Frame2, "Image4", MainWindowLook::NoPicture);
    place(Image4, 240, 300, 975, 855);
    Image7 = new QLabel(Frame2);
    Image7->setObjectName(QStringLiteral("Image7"));
    Image7->setPixmap(MainWindowLook::picture(MainWindowLook::NoPicture));
    Image7->hide();

    Frame3 = frame(this, "Frame3");
    place(Frame3, 7400, 6800, 7335, 1560);
    MSFlexGrid3 = grid(Frame3, "MSFlexGrid3", 9);
    place(MSFlexGrid3, 120, 240, 6975, 1245);

    for (QFrame *f : {Frame1, Frame2, Frame3}) {
        QPalette palette = f->palette();
        palette.setColor(QPalette::Window, back);
        f->setPalette(palette);
    }
    const QColor labelColor = ColorFromSetting(Program().ColorLabelFore);
    if (labelColor.isValid()) {
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, labelColor);
        Label1->setPalette(palette);
    }
    QPalette warning = Label10->palette();
    warning.setColor(QPalette::WindowText, WarningRed);
    Label10->setPalette(warning);

    for (QObject *watched : {static_cast<QObject *>(Combo1->lineEdit()), static_cast<QObject *>(Combo2->lineEdit()),
                             static_cast<QObject *>(Text1), static_cast<QObject *>(Text3),
                             static_cast<QObject *>(Text9), static_cast<QObject *>(Label10),
                             static_cast<QObject *>(MSFlexGrid1)})
        watched->installEventFilter(this);

    connect(Image3, &PictureButton::clicked, this, &HomeScreenWindow::hidePanel);
    connect(Image5, &PictureButton::clicked, this, &HomeScreenWindow::showPanel);
    connect(Image1, &PictureButton::clicked, this, &HomeScreenWindow::onPickAccount);
    connect(Image2, &PictureButton::clicked, this, &HomeScreenWindow::onPickAccount);
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, &HomeScreenWindow::onTypeChosen);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &HomeScreenWindow::ShowStatement);
    connect(Text1, &QLineEdit::textChanged, this, &HomeScreenWindow::ShowStatement);
    connect(Timer1, &QTimer::timeout, this, &HomeScreenWindow::onBlinkTick);
    connect(MSFlexGrid1, &QTableView::clicked, this, &HomeScreenWindow::onOverviewClicked);
    connect(MSFlexGrid3, &QTableView::clicked, this, &HomeScreenWindow::onWrongSideClicked);
}

void HomeScreenWindow::setUpGrids()
{
    m_overviewModel = new HomeGridModel(AccountBalances::headings(), 2, this);
    m_statementModel = new HomeGridModel(AccountStatement::headings(), 2, this);
    m_wrongSideModel = new HomeGridModel(WrongSideBalances::headings(), 0, this);
    struct Grid
    {
        QTableView *view;
        HomeGridModel *model;
        QVector<int> widths;
    };
    const Grid grids[] = {
        // The symbol column is wider than designed: the program's Arabic font needs it.
        {MSFlexGrid1, m_overviewModel, {900, 2300, 1200, 1400, 2, 2, 2, 700}},
        {MSFlexGrid2, m_statementModel, {2, 1500, 1200, 1000, 2, 1200, 1200, 1800, 2, 800, 1000, 1200, 1200, 1200, 4000, 2}},
        {MSFlexGrid3, m_wrongSideModel, {1000, 2700, 1300, 1500, 2, 2, 2}},
    };
    for (const Grid &g : grids) {
        g.view->setModel(g.model);
        g.view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        g.view->verticalHeader()->setDefaultSectionSize(TwipsToPixels(400, this));
        // A column is never narrower than its heading in the substituted font.
        const QFontMetrics heading(g.view->horizontalHeader()->font());
        for (int c = 0; c < g.widths.size(); ++c) {
            // A column 2 twips wide is a hidden one; its cells are still filled.
            const int caption = heading.horizontalAdvance(g.model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 14;
            g.view->setColumnWidth(c, g.widths[c] <= 2 ? TwipsToPixels(g.widths[c], this)
                                                      : qMax(TwipsToPixels(g.widths[c], this), caption));
            g.view->setColumnHidden(c, g.widths[c] <= 2);
        }
    }
    m_descriptionWidth = MSFlexGrid2->columnWidth(AccountStatement::Notes);
    MSFlexGrid2->viewport()->installEventFilter(this);
}

void HomeScreenWindow::fitDescriptionColumn()
{
    // The description, the last column, takes the room the others leave, so
    // that a wide statement ends with it and needs no scroll bar. When far
    // less room is left, it keeps its own width and the grid scrolls to it.
    int others = 0;
    for (int c = 0; c < AccountStatement::ColumnCount; ++c) {
        if (c != AccountStatement::Notes && !MSFlexGrid2->isColumnHidden(c))
            others += MSFlexGrid2->columnWidth(c);
    }
    const int room = MSFlexGrid2->viewport()->width() - others;
    MSFlexGrid2->setColumnWidth(AccountStatement::Notes, room >= m_descriptionWidth * 3 / 4 ? room : m_descriptionWidth);
}

DbResult HomeScreenWindow::fillLists()
{
    Connection &db = Program().DbConnection;
    Combo2->clear();
    DbResult result = db.forEachRow(QStringLiteral("SELECT no_HesabatType, name_HesabatType FROM HesabatType"), {},
                                    [this](const RowReader &row) {
                                        Combo2->addItem(row.text(1), row.value(0));
                                        return true;
                                    });
    Combo1->clear();
    if (result) {
        result = db.forEachRow(QStringLiteral("SELECT id_umlat, rmz_umlat FROM umlaat"), {}, [this](const RowReader &row) {
            Combo1->addItem(row.text(1), row.value(0));
            return true;
        });
    }
    Combo2->setEditText(QString());
    Combo1->setEditText(QString());
    return result;
}

bool HomeScreenWindow::reportFailure(const QString &what, const DbResult &result)
{
    // Every attempt that fails says so: a failed reading must not pass for an empty one.
    if (!result)
        MsgBox(ReadFailureMessage(result, what), vbOKOnly, vbExclamation, this);
    return result.ok;
}

void HomeScreenWindow::ListAccountBalances()
{
    Timer1->stop();
    Label10->hide();
    Connection &db = Program().DbConnection;
    BalanceFilter filter;
    filter.type = m_typeFilter;
    filter.account = m_pickedAccountNo;
    QVector<BalanceRow> rows;
    DbResult result = AccountBalances::list(db, filter, rows);
    m_balances = std::move(rows);
    m_overviewModel->reset(
        int(m_balances.size()), [this](int row, int column) { return AccountBalances::cellText(m_balances[row], column); },
        [this](int row, int column) { return AccountBalances::exactFigure(m_balances[row], column); });
    if (!m_balances.isEmpty()) {
        // The current row is the first empty one, yet the list opens at its
        // top: a view scrolls to a new current row, at once or when shown.
        MSFlexGrid1->setAutoScroll(false);
        MSFlexGrid1->selectionModel()->setCurrentIndex(m_overviewModel->index(int(m_balances.size()), 0),
                                                     QItemSelectionModel::NoUpdate);
        MSFlexGrid1->setAutoScroll(true);
    }
    MSFlexGrid1->scrollToTop();
    ExactSum journal;
    if (result)
        result = AccountBalances::journalTotal(db, journal);
    if (!reportFailure(QStringLiteral("أرصدة الحسابات"), result)) {
        // Books that failed the overview would fail the next list too, after another wait.
        m_wrongSide.clear();
        m_wrongSideModel->reset(0, {});
        return;
    }
    if (!AccountBalances::isBalanced(journal)) {
        m_warningRed = true;
        Timer1->start();
    }
    ListWrongSideBalances();
}

void HomeScreenWindow::ListWrongSideBalances()
{
    QVector<WrongSideRow> rows;
    const DbResult result = WrongSideBalances::list(Program().DbConnection, rows);
    m_wrongSide = std::move(rows);
    m_wrongSideModel->reset(int(m_wrongSide.size()), [this](int row, int column) {
        return WrongSideBalances::cellText(m_wrongSide[row], column);
    });
    reportFailure(QStringLiteral("الأرصدة المعاكسة"), result);
}

bool HomeScreenWindow::ShowStatement()
{
    const StatementRequest request = StatementRequest::fromBoxes(Text1->text(), Combo1->currentText(), Text9->text());
    // The grid lets go of the lines before they are built again in the same storage.
    m_statementModel->reset(0, {});
    // No account number matches no account: nothing to read.
    const bool read = request.account != 0;
    DbResult result;
    if (read)
        result = AccountStatement::build(Program().DbConnection, request, m_statement);
    else
        AccountStatement::clear(m_statement, !request.currencySymbol.isEmpty());
    // The picture under the statement is of a line of the statement shown.
    if (request.account != m_shownAccount || request.currencySymbol != m_shownCurrency)
        Image4->setPixmap(Image7->pixmap());
    m_shownAccount = request.account;
    m_shownCurrency = request.currencySymbol;
    const int lines = int(m_statement.lines.size());
    m_statementModel->reset(
        lines, [this](int row, int column) { return AccountStatement::cellText(m_statement, row, column); },
        [this](int row, int column) { return AccountStatement::exactFigure(m_statement, row, column); });
    writeTotals(result.ok);
    if (lines > 0)
        MSFlexGrid2->selectionModel()->setCurrentIndex(m_statementModel->index(lines, AccountStatement::Type),
                                                     QItemSelectionModel::NoUpdate);
    else
        MSFlexGrid2->selectionModel()->clearCurrentIndex();
    if (read && !result)
        MsgBox(result.lockedOut() ? LockedOutStatementMessage()
                                  : QStringLiteral("تعذرت قراءة كشف الحساب من قاعدة البيانات، فالكشف ناقص."),
               vbOKOnly, vbExclamation, this);
    return result.ok;
}

void HomeScreenWindow::writeTotals(bool read)
{
    // Totals of a statement that could not be read are not 0: they are unknown.
    if (!read) {
        for (QLineEdit *total : {Text110, Text111, Text112, Text8, Text10, Text11})
            total->clear();
        return;
    }
    // Every box rounds the exact sum once: the balance box then shows what
    // the last line and the overview show, whatever the size of the sums.
    const ExactSum balance = m_statement.balance();
    Text110->setText(m_statement.debitTotal.plainText(10));
    Text111->setText(m_statement.creditTotal.plainText(10));
    Text112->setText(balance.plainText(10));
    Text8->setText(m_statement.debitTotal.formatted());
    Text10->setText(m_statement.creditTotal.formatted());
    Text11->setText(balance.formatted());
    for (QLineEdit *total : {Text8, Text10, Text11})
        FitFigure(total);
}

const StatementLine *HomeScreenWindow::statementLine(int row) const
{
    if (row < 0 || row >= m_statement.lines.size())
        return nullptr;
    return &m_statement.lines[row];
}

int HomeScreenWindow::currentStatementRow() const
{
    const QModelIndex current = MSFlexGrid2->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool HomeScreenWindow::warningRunning() const
{
    return Timer1->isActive();
}

void HomeScreenWindow::onTypeChosen(int index)
{
    m_typeFilter = Combo2->itemData(index).toInt();
    m_pickedAccountNo = 0;
    Text3->clear();
    ListAccountBalances();
}

void HomeScreenWindow::onPickAccount()
{
    m_typeFilter = 0;
    m_pickedAccountNo = 0;
    Combo2->setEditText(QString());
    Text1->clear();
    Combo1->setEditText(QString());
    const std::optional<ChosenAccount> chosen = AccountChoosers::current().choose(this);
    if (chosen) {
        Text3->setText(chosen->name);
        m_pickedAccountNo = double(chosen->number);
        Text1->setText(QString::number(chosen->number));
        Text2->setText(chosen->name);
        Text6->setText(chosen->mobile);
        Text7->setText(chosen->code);
    }
    ListAccountBalances();
}

void HomeScreenWindow::onOverviewClicked(const QModelIndex &index)
{
    const int r = index.row();
    Text1->clear();
    Combo1->setEditText(QString());
    Combo1->setEditText(m_overviewModel->cellText(r, AccountBalances::Symbol));
    Text1->setText(m_overviewModel->cellText(r, AccountBalances::Number));
    Text2->setText(m_overviewModel->cellText(r, AccountBalances::Name));
    Text6->setText(m_overviewModel->cellText(r, AccountBalances::Mobile));
    Text7->setText(m_overviewModel->cellText(r, AccountBalances::Code));
}

void HomeScreenWindow::onWrongSideClicked(const QModelIndex &index)
{
    const int r = index.row();
    // The statement is no longer the overview's row.
    MSFlexGrid1->clearSelection();
    Text1->clear();
    Combo1->setEditText(QString());
    Text1->setText(m_wrongSideModel->cellText(r, WrongSideBalances::Number));
    Text2->setText(m_wrongSideModel->cellText(r, WrongSideBalances::Name));
    Text6->setText(m_wrongSideModel->cellText(r, WrongSideBalances::Mobile));
    Text7->setText(m_wrongSideModel->cellText(r, WrongSideBalances::Code));
}

void HomeScreenWindow::onBlinkTick()
{
    if (m_panelShown && !Label10->isVisible())
        Label10->show();
    m_warningRed = !m_warningRed;
    QPalette palette = Label10->palette();
    palette.setColor(QPalette::WindowText,
                     m_warningRed ? WarningRed : QApplication::palette().color(QPalette::ButtonText));
    Label10->setPalette(palette);
}

void HomeScreenWindow::onWarningClicked()
{
    MsgBox(QStringLiteral("لمعرفة القيود الغير متزنة الذهاب الى الاعدادات ثم الضغط على زر تقرير المستخدمين ثم "
                          "اختيار المستخدم تلو المستخدم وسيظهر القيد الغير متزن في الجدول السفلي !! "),
           vbOKOnly, vbNoIcon, this);
}

int HomeScreenWindow::pixelsInTwips(int pixels) const
{
    return qRound(pixels * 1440.0 / std::max(1, TwipsToPixels(1440, this)));
}

int HomeScreenWindow::widthInTwips() const
{
    return pixelsInTwips(width());
}

int HomeScreenWindow::heightInTwips() const
{
    return pixelsInTwips(height());
}

void HomeScreenWindow::fitWrongSideFrame()
{
    // The design's 1245 twips hold the heading and two rows in the face that
    // stands in for Cairo; the list is meant to show three. The frame grows
    // downwards, so the panel and the statement above keep their places.
    const QHeaderView *heading = MSFlexGrid3->horizontalHeader();
    const int pixels = heading->sizeHint().height() + 3 * MSFlexGrid3->verticalHeader()->defaultSectionSize()
        + 2 * MSFlexGrid3->frameWidth();
    const QRect grid = m_twips.value(MSFlexGrid3);
    const int taller = std::max(0, pixelsInTwips(pixels) - grid.height());
    place(MSFlexGrid3, grid.left(), grid.top(), grid.width(), grid.height() + taller);
    const QRect frame = m_twips.value(Frame3);
    place(Frame3, frame.left(), frame.top(), frame.width(), frame.height() + taller);
}

void HomeScreenWindow::applyAssignments(int w, int h, bool resizing)
{
    const QVector<HomeScreenLayout::Assignment> assignments =
        resizing ? HomeScreenLayout::resize(w, h, m_panelShown) : HomeScreenLayout::header(w, m_panelShown);
    for (const HomeScreenLayout::Assignment &a : assignments) {
        QWidget *widget = a.control == objectName() ? this : findChild<QWidget *>(a.control);
        if (!widget || !m_twips.contains(widget))
            continue;
        QRect r = m_twips.value(widget);
        switch (a.property) {
        case HomeScreenLayout::Left: r.moveLeft(a.twips); break;
        case HomeScreenLayout::Top: r.moveTop(a.twips); break;
        case HomeScreenLayout::Width: r.setWidth(a.twips); break;
        case HomeScreenLayout::Height: r.setHeight(a.twips); break;
        }
        place(widget, r.left(), r.top(), r.width(), r.height());
    }
}

void HomeScreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyAssignments(widthInTwips(), heightInTwips(), true);
}

void HomeScreenWindow::hidePanel()
{
    m_panelShown = false;
    Frame1->hide();
    Image5->show();
    QRect r = m_twips.value(Frame1);
    r.moveTop(120);
    place(Frame1, r.left(), r.top(), r.width(), r.height());
    applyAssignments(widthInTwips(), heightInTwips(), false);
}

void HomeScreenWindow::showPanel()
{
    m_panelShown = true;
    QRect r = m_twips.value(Frame1);
    r.moveTop(0);
    place(Frame1, r.left(), r.top(), r.width(), r.height());
    Image5->hide();
    Frame1->show();
    applyAssignments(widthInTwips(), heightInTwips(), false);
}

bool HomeScreenWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == MSFlexGrid2->viewport())
        fitDescriptionColumn();
    if (event->type() == QEvent::MouseButtonRelease && watched == Label10) {
        onWarningClicked();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == Combo1->lineEdit() || watched == Combo2->lineEdit()) {
        // The lists take a choice, never typing.
        if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            return true;
    } else if (watched == Text1 && enter) {
        ShowStatement();
        return true;
    } else if (watched == Text9 && enter) {
        ShowStatement();
        return true;
    } else if (watched == Text3) {
        if (key->key() == Qt::Key_Delete) {
            Text3->clear();
            m_pickedAccountNo = 0;
            ListAccountBalances();
            return true;
        }
        if (enter) {
            onPickAccount();
            return true;
        }
    } else if (watched == MSFlexGrid1 && key->matches(QKeySequence::Copy)) {
        CopySelectedCells(MSFlexGrid1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
