#include "ExactSum.h"
#include "GridWorkbook.h"
#include "Immutable.h"
#include "NumberText.h"
#include "ScriptedPrompts.h"
#include "SheetTools.h"
#include "SpreadsheetExport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// A grid as the list windows show theirs: headings in the header, data
// rows, two empty rows, and a hidden column.
QTableWidget *makeGrid(const QStringList &headings, const QList<QStringList> &rows)
{
    auto *grid = new QTableWidget(int(rows.size()) + 2, int(headings.size()));
    grid->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    grid->setColumnWidth(1, 0);
    return grid;
}

using GridWorkbook::Kind;

// One column of cells, each with the exact number behind it where one is given.
QTableWidget *makeColumn(const QStringList &texts, const QList<QVariant> &exact = {})
{
    auto *grid = new QTableWidget(int(texts.size()), 1);
    grid->setHorizontalHeaderLabels({QStringLiteral("الرصيد")});
    for (int r = 0; r < texts.size(); ++r) {
        auto *item = new QTableWidgetItem(texts[r].startsWith(u'-') ? QChar(0x200E) + texts[r] : texts[r]);
        if (exact.value(r).isValid())
            item->setData(ExactFigureRole, exact[r]);
        grid->setItem(r, 0, item);
    }
    return grid;
}

// A folder at the front of PATH with an xdg-mime of its own.
struct FakeXdgMime
{
    QTemporaryDir folder;
    QByteArray path = qgetenv("PATH");
    explicit FakeXdgMime(const QByteArray &answer)
    {
        QFile script(folder.filePath("xdg-mime"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n" + (answer.isEmpty() ? QByteArray() : "echo " + answer + "\n"));
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder.path()) + ":" + path);
    }
    ~FakeXdgMime() { qputenv("PATH", path); }
};

// What a spreadsheet shows of a stored number in a format such as
// "#,##0.00;-#,##0.00": the number read from the workbook, rounded to 15
// significant digits, then half away from zero at the format's decimals,
// grouped when the format groups, "-" in front when negative.
QString spreadsheetShows(const QString &stored, const QString &format)
{
    const QString positive = format.section(u';', 0, 0);
    const int point = int(positive.indexOf(u'.'));
    const int decimals = point < 0 ? 0 : int(positive.size() - point - 1);
    const double number = stored.toDouble();
    // m.mmmmmmmmmmmmmme±x: 15 digits M, the number being M × 10^(x - 14).
    const QString scientific = QString::number(std::fabs(number), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    __int128 units = QString(scientific.left(e)).remove(u'.').toLongLong();
    int shift = scientific.mid(e + 1).toInt() - 14 + decimals;
    for (; shift > 0; --shift)
        units *= 10;
    if (shift < 0) {
        __int128 divisor = 1;
        for (; shift < 0; ++shift)
            divisor *= 10;
        units = (units + divisor / 2) / divisor;
    }
    QString digits = QString::number(qint64(units)).rightJustified(decimals + 1, u'0');
    QString whole = digits.left(digits.size() - decimals);
    if (positive.contains(u','))
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, u',');
    QString shown = whole + (decimals > 0 ? "." + digits.right(decimals) : QString());
    return number < 0 ? "-" + shown : shown;
}

} // namespace

class TestSpreadsheetExport : public QObject
{
    Q_OBJECT

    QStringList opened;
    QStringList openedByDesktop;
    bool opens = true;   // what the desktop answers

public slots:
    void openedByTheDesktop(const QUrl &url) { openedByDesktop.append(url.toLocalFile()); }

private slots:
    void init()
    {
        opened.clear();
        openedByDesktop.clear();
        opens = true;
        SpreadsheetOpener::set([this](const QString &path) {
            opened.append(path);
            return opens;
        });
    }
    void cleanup()
    {
        for (const QString &path : std::as_const(opened))
            QFile::remove(path);
        SpreadsheetOpener::set(nullptr);
    }

    // Every cell arrives as the text the grid shows, from B4 on, in the
    // order of the column list, without the grid's direction marks; a
    // leading "=" stays text.
    void cellsAreTextFromB4()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid(
            {"الرقم ", "sn", "اسم الحساب", "الرصيد"},
            {{"10001", "1", "محمد علي", QChar(0x200E) + QString("-1,500.25")}, {"10002", "2", "=1+1", "0012"}}));
        const QString path = ExportGridToSpreadsheet(grid.get(), {0, 2, 3}, "accounts");
        QVERIFY(!path.isEmpty());
        QCOMPARE(opened, QStringList{path});

        const auto cells = SheetTools::cells(path);
        QCOMPARE(cells.value("B4").text, QString("الرقم "));
        QCOMPARE(cells.value("C4").text, QString("اسم الحساب"));
        QCOMPARE(cells.value("D4").text, QString("الرصيد"));
        QCOMPARE(cells.value("B5").text, QString("10001"));
        QCOMPARE(cells.value("D5").text, QString("-1,500.25"));
        QCOMPARE(cells.value("C6").text, QString("=1+1"));
        QCOMPARE(cells.value("D6").text, QString("0012"));
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            QVERIFY2(it.value().type == "s" && !it.value().formula, qPrintable(it.key()));
            QVERIFY2(it.key().at(0) != 'A', qPrintable(it.key()));
            QVERIFY2(it.key().mid(1).toInt() >= 4, qPrintable(it.key()));
        }
        QCOMPARE(cells.size(), 9);   // the hidden "sn" is not in the list; empty rows write nothing
    }

    // What a spreadsheet program makes of it: the same rows, nothing computed.
    void libreOfficeOpensIt()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid({"التاريخ", "البيان", "له"},
                                                    {{"2026/12/01", "=SUM(1,2)", "1,500.5"}}));
        const QString path = ExportGridToSpreadsheet(grid.get(), {0, 1, 2}, "statement");
        QVERIFY(!path.isEmpty());
        QList<QStringList> rows;
        QString why;
        if (!SheetTools::libreOfficeRows(path, rows, &why))
            QSKIP(qPrintable(why));
        QCOMPARE(rows.size(), 5);
        for (int r = 0; r < 3; ++r)
            QVERIFY(rows[r].join(QString()).isEmpty());
        QCOMPARE(rows[3], (QStringList{"", "التاريخ", "البيان", "له"}));
        QCOMPARE(rows[4], (QStringList{"", "2026/12/01", "=SUM(1,2)", "1,500.5"}));
    }

    // In a column of figures a figure is a number, in a format that shows
    // the grid's text; in a column of dates a date is a date. What the
    // sheet could not show the same way, and every other column, is text.
    void figuresAndDatesAreNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("exact");
        QTest::addColumn<QVariant>("number");   // invalid: written as text
        QTest::addColumn<QString>("format");
        const int figure = int(Kind::Figure), date = int(Kind::Date), text = int(Kind::Text);
        const QVariant none;
        QTest::newRow("groups, two decimals") << "-1,500.25" << figure << none << QVariant(-1500.25) << "#,##0.00;-#,##0.00";
        QTest::newRow("groups, whole") << "1,234,567" << figure << none << QVariant(1234567.0) << "#,##0;-#,##0";
        QTest::newRow("one decimal") << "1,500.5" << figure << none << QVariant(1500.5) << "#,##0.0;-#,##0.0";
        QTest::newRow("zero") << "0" << figure << none << QVariant(0.0) << "0;-0";
        QTest::newRow("a rate") << "3.75" << figure << none << QVariant(3.75) << "0.00;-0.00";
        QTest::newRow("a number") << "10001" << figure << none << QVariant(10001.0) << "0;-0";
        QTest::newRow("fifteen digits") << "0.123456789012345" << figure << none << QVariant(0.123456789012345)
                                        << "0.000000000000000;-0.000000000000000";
        QTest::newRow("below a ten-thousandth") << "0.00005" << figure << none << QVariant(0.00005)
                                                << "0.00000;-0.00000";
        QTest::newRow("below a trillion") << "999,999,999,999.99" << figure << none << QVariant(999999999999.99)
                                          << "#,##0.00;-#,##0.00";
        QTest::newRow("the exact number behind") << "32.92" << figure << QVariant(123.46 / 3.75)
                                                 << QVariant(123.46 / 3.75) << "0.00;-0.00";
        // The sheet rounds the decimal 2.675 up; the grid shows the binary number's 2.67.
        QTest::newRow("a half the grid rounds down") << "2.67" << figure << QVariant(2.675) << QVariant(2.67)
                                                     << "0.00;-0.00";
        QTest::newRow("a minus that rounds to 0") << "-0" << figure << QVariant(-0.004) << QVariant(-0.004) << "0;-0";
        QTest::newRow("a minus the grid leaves out") << "0" << figure << QVariant(-0.004) << QVariant(0.0) << "0;-0";
        QTest::newRow("-0 of no number") << "-0" << figure << none << none << "";
        QTest::newRow("a leading zero") << "0012" << figure << none << none << "";
        QTest::newRow("a trillion") << "1,000,000,000,000" << figure << none << none << "";
        QTest::newRow("sixteen digits") << "0.1234567890123456" << figure << none << none << "";
        QTest::newRow("letters after it") << "12abc" << figure << none << none << "";
        QTest::newRow("groups out of place") << "1,50" << figure << none << none << "";
        QTest::newRow("a code") << "123" << text << none << none << "";
        QTest::newRow("a date") << "2026/12/01" << date << none << QVariant(46357.0) << "yyyy\\/mm\\/dd";
        QTest::newRow("1 March 1900") << "1900/03/01" << date << none << QVariant(61.0) << "yyyy\\/mm\\/dd";
        QTest::newRow("before March 1900") << "1900/02/28" << date << none << none << "";
        QTest::newRow("no such day") << "2026/02/30" << date << none << none << "";
        QTest::newRow("a figure among dates") << "1,500" << date << none << none << "";
        QTest::newRow("a date among texts") << "2026/12/01" << text << none << none << "";
    }
    void figuresAndDatesAreNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QVariant, exact);
        QFETCH(QVariant, number);
        QFETCH(QString, format);
        std::unique_ptr<QTableWidget> grid(makeColumn({text}, {exact}));
        const QString path = ExportGridToSpreadsheet(grid.get(), {{0, Kind(kind)}}, "figures");
        QVERIFY(!path.isEmpty());
        const auto cells = SheetTools::cells(path);
        QCOMPARE(cells.value("B4").type, QString("s"));   // the heading
        const SheetTools::Cell cell = cells.value("B5");
        if (!number.isValid()) {
            QCOMPARE(cell.type, QString("s"));
            QCOMPARE(cell.text, text);
            QCOMPARE(cell.format, QString("General"));
            return;
        }
        QCOMPARE(cell.type, QString());
        QVERIFY(!cell.formula);
        bool read = false;
        const double stored = cell.text.toDouble(&read);
        QVERIFY2(read, qPrintable(cell.text));
        QVERIFY2(ExactSum(stored) == ExactSum(number.toDouble()), qPrintable(cell.text));
        QVERIFY2(std::signbit(stored) == std::signbit(number.toDouble()), qPrintable(cell.text));
        QCOMPARE(cell.format, format);
    }

    // An amount as the grid shows it (FormatAmount of the stored number) is
    // shown the same in the sheet: a spreadsheet reads back 15 significant
    // digits and rounds those, so an amount stored just below a half cent,
    // which the grid rounds down, must not be held as ...4999999999999 that
    // the spreadsheet rounds up. Where nothing conflicts the sheet holds the
    // stored number.
    void amountsShowAsTheGridShowsThem_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("text");   // empty: FormatAmount of stored
        QTest::addColumn<bool>("heldExactly");
        QTest::newRow("-8.655 just below") << -8.655 << QString() << false;
        QTest::newRow("5.55 x 14,250.5") << 5.55 * 14250.5 << QString() << false;
        QTest::newRow("its base amount") << RoundHalfUp(5.55 * 14250.5, 4) << QString() << false;
        QTest::newRow("1.015 just below") << 1.015 << QString() << false;
        QTest::newRow("0.285 just below") << 0.285 << QString() << false;
        QTest::newRow("-1,234,567.895 just above") << -1234567.895 << QString() << true;
        QTest::newRow("a half cent held exactly") << 0.125 << QString() << true;
        QTest::newRow("2.675 rounds up on both") << 2.675 << QString() << true;
        QTest::newRow("a third") << 100.0 / 3 << QString() << true;
        QTest::newRow("a rate at four decimals") << 3.7565 << QString("3.7565") << true;
        QTest::newRow("below a ten-thousandth") << 0.00005 << QString("0.00005") << true;
        QTest::newRow("a negative ten-thousandth") << -0.00005 << QString("-0.00005") << true;
        QTest::newRow("near a trillion") << 999999999999.994 << QString() << true;
    }
    void amountsShowAsTheGridShowsThem()
    {
        QFETCH(double, stored);
        QFETCH(QString, text);
        QFETCH(bool, heldExactly);
        if (text.isEmpty())
            text = FormatAmount(stored);
        std::unique_ptr<QTableWidget> grid(makeColumn({text}, {stored}));
        const QString path = ExportGridToSpreadsheet(grid.get(), {{0, Kind::Figure}}, "figures");
        QVERIFY(!path.isEmpty());
        const SheetTools::Cell cell = SheetTools::cells(path).value("B5");
        QVERIFY2(cell.type.isEmpty(), qPrintable(cell.type + ": " + cell.text));   // a number
        QCOMPARE(spreadsheetShows(cell.text, cell.format), text);
        if (heldExactly)
            QVERIFY2(ExactSum(cell.text.toDouble()) == ExactSum(stored), qPrintable(cell.text));
    }

    // What LibreOffice shows of those numbers is the grid's text, and what it
    // holds is the exact number where the grid gave one.
    void libreOfficeShowsTheGridsFigures()
    {
        const QStringList texts = {"-1,500.25", "1,234,567", "1,500.5", "0", "3.75", "0.123456789012345",
                                   "999,999,999,999.99", "32.92", "2.67", "-0", "0", "1,000,000,000,000", "-0.5"};
        const QList<QVariant> exact = {{}, {}, {}, {}, {}, {}, {}, 123.46 / 3.75, 2.675, -0.004, -0.004, {}, -0.5};
        std::unique_ptr<QTableWidget> grid(makeColumn(texts, exact));
        grid->insertColumn(1);
        grid->setHorizontalHeaderItem(1, new QTableWidgetItem("التاريخ"));
        grid->setItem(0, 1, new QTableWidgetItem("2026/12/01"));
        grid->setItem(1, 1, new QTableWidgetItem("1900/03/01"));
        const QString path = ExportGridToSpreadsheet(grid.get(), {{0, Kind::Figure}, {1, Kind::Date}}, "figures");
        QVERIFY(!path.isEmpty());
        QList<QStringList> shown, held;
        QString why;
        if (!SheetTools::libreOfficeRows(path, shown, &why) || !SheetTools::libreOfficeRows(path, held, &why, false))
            QSKIP(qPrintable(why));
        QCOMPARE(shown.size(), 4 + texts.size());
        for (int r = 0; r < texts.size(); ++r)
            QCOMPARE(shown[4 + r].value(1), texts[r]);
        QCOMPARE(shown[4].value(2), QString("2026/12/01"));
        QCOMPARE(shown[5].value(2), QString("1900/03/01"));
        QVERIFY(ExactSum(held[4 + 7].value(1).toDouble()) == ExactSum(123.46 / 3.75));
        QCOMPARE(held[4 + 8].value(1), QString("2.67"));
        QCOMPARE(held[4 + 9].value(1), QString("-0.004"));
        QCOMPARE(held[4 + 11].value(1), QString("1,000,000,000,000"));   // text, as written
    }

    // A grid with its heading row as its first row (no header shown).
    void headingRowInTheGrid()
    {
        QTableWidget grid(3, 2);
        grid.horizontalHeader()->hide();
        grid.setItem(0, 0, new QTableWidgetItem("a"));
        grid.setItem(0, 1, new QTableWidgetItem("b"));
        grid.setItem(1, 1, new QTableWidgetItem("x"));
        const QString path = ExportGridToSpreadsheet(&grid, {1, 0}, "grid");
        const auto cells = SheetTools::cells(path);
        QCOMPARE(cells.value("B4").text, QString("b"));
        QCOMPARE(cells.value("C4").text, QString("a"));
        QCOMPARE(cells.value("B5").text, QString("x"));
        QCOMPARE(cells.size(), 3);
    }

    void f12WithAnyModifiers_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F12") << int(Qt::NoModifier);
        QTest::newRow("Shift+F12") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+F12") << int(Qt::ControlModifier);
        QTest::newRow("Alt+F12") << int(Qt::AltModifier);
    }
    void f12WithAnyModifiers()
    {
        QFETCH(int, modifiers);
        std::unique_ptr<QTableWidget> grid(makeGrid({"h"}, {{"v"}}));
        new SpreadsheetKey(grid.get(), {0}, "grid");
        grid->show();
        QTest::keyClick(grid.get(), Qt::Key_F11, Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(grid.get(), Qt::Key_A);
        QVERIFY(opened.isEmpty());
        QTest::keyClick(grid.get(), Qt::Key_F12, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(SheetTools::cells(opened[0]).value("B5").text, QString("v"));
    }

    // Each F12 makes a workbook of its own: the one open in a spreadsheet
    // program is never written over.
    void twiceGivesTwoFiles()
    {
        std::unique_ptr<QTableWidget> grid(makeGrid({"h"}, {{"v"}}));
        new SpreadsheetKey(grid.get(), {0}, "grid");
        QTest::keyClick(grid.get(), Qt::Key_F12);
        QTest::keyClick(grid.get(), Qt::Key_F12);
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0] != opened[1]);
        QVERIFY(QFileInfo(opened[0]).size() > 0);
        QVERIFY(QFileInfo(opened[1]).size() > 0);
    }

    void unwritableFolderOpensNothing()
    {
        QVERIFY(!GridWorkbook::Write("/nonexistent-folder/x.xlsx", 1, {0}, [](int, int) { return QString("a"); }));
    }

    // A cell longer than a workbook cell holds is cut at the limit, and
    // every other cell is written as it is.
    void anOverlongCellIsCutAndTheRestWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const int limit = GridWorkbook::CellTextLimit;
        const QString full(limit, QLatin1Char('a'));
        const QString face = QString::fromUtf8("\U0001F600");
        QTest::newRow("at the limit") << full << full;
        QTest::newRow("one over") << full + "b" << full;
        QTest::newRow("Arabic, far over") << QString(40000, QChar(0x0628)) << QString(limit, QChar(0x0628));
        QTest::newRow("two code units across the limit")
            << QString(limit - 1, QLatin1Char('a')) + face + "tail" << QString(limit - 1, QLatin1Char('a'));
    }
    void anOverlongCellIsCutAndTheRestWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        ScriptedPrompts prompts;
        std::unique_ptr<QTableWidget> grid(makeGrid({"البيان", "الرصيد"}, {{text, "1,500"}, {"قبض", "20"}}));
        new SpreadsheetKey(grid.get(), {0, 1}, "statement");
        QTest::keyClick(grid.get(), Qt::Key_F12);
        QCOMPARE(opened.size(), 1);
        const auto cells = SheetTools::cells(opened[0]);
        QCOMPARE(cells.value("B5").text.size(), kept.size());
        QCOMPARE(cells.value("B5").text, kept);
        QCOMPARE(cells.value("C5").text, QString("1,500"));
        QCOMPARE(cells.value("B6").text, QString("قبض"));
        QCOMPARE(cells.value("C6").text, QString("20"));
        QCOMPARE(cells.value("B4").text, QString("البيان"));
        QVERIFY(prompts.messages().isEmpty());
    }

    // A character XML cannot hold, in any cell, would leave the whole file
    // unreadable; it is left out and everything else is kept.
    void charactersXmlCannotHoldAreLeftOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString face = QString::fromUtf8("\U0001F600");
        const QString last = QString(QChar(0xDBFF)) + QChar(0xDFFF);   // U+10FFFF
        QTest::newRow("U+FFFF") << "a" + QString(QChar(0xFFFF)) + "b" << "ab";
        QTest::newRow("U+FFFE") << QString(QChar(0xFFFE)) + "قبض" << "قبض";
        QTest::newRow("lone high surrogate") << "a" + QString(QChar(0xD83D)) + "b" << "ab";
        QTest::newRow("lone low surrogate") << "a" + QString(QChar(0xDE00)) + "b" << "ab";
        QTest::newRow("high surrogate at the end") << "ab" + QString(QChar(0xD83D)) << "ab";
        QTest::newRow("pair reversed") << "a" + QString(QChar(0xDE00)) + QChar(0xD83D) + "b" << "ab";
        QTest::newRow("control characters") << "a" + QString(QChar(0x1)) + QChar(0xB) + QChar(0x1F) + "b" << "ab";
        QTest::newRow("what XML holds")
            << "a\tb\nc" + QString(QChar(0xD7FF)) + QChar(0xE000) + QChar(0xFFFD) + face + last
            << "a\tb\nc" + QString(QChar(0xD7FF)) + QChar(0xE000) + QChar(0xFFFD) + face + last;
    }
    void charactersXmlCannotHoldAreLeftOut()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        ScriptedPrompts prompts;
        std::unique_ptr<QTableWidget> grid(makeGrid({"البيان" + text, "الرصيد"}, {{text, "1,500"}, {"قبض", text}}));
        const QString path = ExportGridToSpreadsheet(grid.get(), {0, 1}, "statement");
        QVERIFY(!path.isEmpty());

        for (const QString name : {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/worksheets/sheet1.xml")}) {
            const QByteArray xml = SheetTools::member(path, name);
            QVERIFY2(!xml.isEmpty(), qPrintable(name));
            QXmlStreamReader reader(xml);
            while (!reader.atEnd())
                reader.readNext();
            QVERIFY2(!reader.hasError(), qPrintable(name + ": " + reader.errorString()));
        }
        const auto cells = SheetTools::cells(path);
        QCOMPARE(cells.value("B4").text, "البيان" + kept);
        QCOMPARE(cells.value("C4").text, QString("الرصيد"));
        QCOMPARE(cells.value("B5").text, kept);
        QCOMPARE(cells.value("C5").text, QString("1,500"));
        QCOMPARE(cells.value("B6").text, QString("قبض"));
        QCOMPARE(cells.value("C6").text, kept);
    }

    // When no program opens the workbook, the user learns where it is.
    void whereItWasWrittenWhenNothingOpensIt_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("a program opens it") << true;
        QTest::newRow("nothing opens it") << false;
    }
    void whereItWasWrittenWhenNothingOpensIt()
    {
        QFETCH(bool, opens);
        this->opens = opens;
        ScriptedPrompts prompts;
        std::unique_ptr<QTableWidget> grid(makeGrid({"h"}, {{"v"}}));
        new SpreadsheetKey(grid.get(), {0}, "grid");
        QTest::keyClick(grid.get(), Qt::Key_F12);
        QCOMPARE(opened.size(), 1);
        QVERIFY(QFileInfo(opened[0]).isAbsolute());
        QCOMPARE(SheetTools::cells(opened[0]).value("B5").text, QString("v"));
        if (opens) {
            QVERIFY(prompts.messages().isEmpty());
            return;
        }
        const QString expected = QStringLiteral("تم حفظ الملف في: ") + QChar(0x2066)
                                 + QDir::toNativeSeparators(opened[0]) + QChar(0x2069);
        QCOMPARE(prompts.messages(), QStringList{expected});
        QCOMPARE(prompts.asked[0].buttons, int(vbOKOnly));
        QCOMPARE(prompts.asked[0].icon, int(vbInformation));
        QVERIFY(prompts.unexpected.isEmpty());
    }

    // The desktop's own opener: a desktop that names no program for
    // workbooks is not asked to open one, and the user learns where it is.
    void theDesktopWithoutAProgramForWorkbooks_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("one") << QByteArray("calc.desktop");
    }
    void theDesktopWithoutAProgramForWorkbooks()
    {
        QFETCH(QByteArray, program);
        SpreadsheetOpener::set(nullptr);
        FakeXdgMime xdgMime(program);
        QDesktopServices::setUrlHandler("file", this, "openedByTheDesktop");
        ScriptedPrompts prompts;
        std::unique_ptr<QTableWidget> grid(makeGrid({"h"}, {{"v"}}));
        const QString path = ExportGridToSpreadsheet(grid.get(), {0}, "grid");
        QDesktopServices::unsetUrlHandler("file");
        opened.append(path);
        QVERIFY(!path.isEmpty());
        if (program.isEmpty()) {
            QVERIFY(openedByDesktop.isEmpty());
            const QString expected = QStringLiteral("تم حفظ الملف في: ") + QChar(0x2066) + QDir::toNativeSeparators(path)
                                     + QChar(0x2069);
            QCOMPARE(prompts.messages(), QStringList{expected});
        } else {
            QCOMPARE(openedByDesktop, QStringList{path});
            QVERIFY(prompts.messages().isEmpty());
        }
    }

    // A workbook that cannot be written at all is said so, and nothing opens.
    void aWorkbookThatCannotBeWrittenIsSaidSo()
    {
        QTemporaryDir folder;
        Immutable locked(folder.path());
        if (!locked.ok())
            QSKIP("chattr +i is not available here");
        const QByteArray temp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
        ScriptedPrompts prompts;
        std::unique_ptr<QTableWidget> grid(makeGrid({"h"}, {{"v"}}));
        new SpreadsheetKey(grid.get(), {0}, "grid");
        QTest::keyClick(grid.get(), Qt::Key_F12);
        if (temp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", temp);
        QVERIFY(opened.isEmpty());
        QCOMPARE(prompts.messages().size(), 1);
        QVERIFY2(prompts.messages()[0].startsWith("عذرا   تعذر كتابة ملف الجدول"), qPrintable(prompts.messages()[0]));
        QVERIFY(prompts.messages()[0].endsWith(QChar(0x2066) + QDir::toNativeSeparators(folder.path()) + QChar(0x2069)));
        QCOMPARE(prompts.asked[0].icon, int(vbExclamation));
    }
};

QTEST_MAIN(TestSpreadsheetExport)
#include "test_spreadsheet_export.moc"
