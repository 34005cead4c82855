#include "Fonts.h"
#include "InkTools.h"
#include "NumberFittingDelegate.h"
#include "TextDirectionDelegate.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// Shows what the delegate hands the style for one cell.
class OpenDelegate : public TextDirectionDelegate
{
public:
    QStyleOptionViewItem optionFor(QTableView &view, const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        initStyleOption(&option, index);
        return option;
    }
};

} // namespace

class TestTextDirection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapProgramFonts(); }

    void eachCellReadsInItsOwnDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("drawnAlignment");
        const int centre = Qt::AlignCenter;
        const int ltr = Qt::LeftToRight, rtl = Qt::RightToLeft;
        QTest::newRow("Latin with a digit") << "E-1" << centre << ltr << centre;
        QTest::newRow("Latin words") << "Branch 2" << centre << ltr << centre;
        QTest::newRow("percent signs") << "100% _x_ %%" << centre << ltr << centre;
        QTest::newRow("quotes and dashes") << "'; DROP TABLE hesabat; --" << centre << ltr << centre;
        QTest::newRow("negative number") << "-5" << centre << ltr << centre;
        QTest::newRow("Arabic") << QStringLiteral("محمد علي 2") << centre << rtl << centre;
        QTest::newRow("Arabic first, then Latin") << QStringLiteral("فرع Branch") << centre << rtl << centre;
        QTest::newRow("leading side stays on the right")
            << "E-1" << int(Qt::AlignLeft | Qt::AlignVCenter) << ltr << int(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QTest::newRow("Arabic keeps the grid's alignment")
            << QStringLiteral("محمد") << int(Qt::AlignLeft | Qt::AlignVCenter) << rtl << int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    void eachCellReadsInItsOwnDirection()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), text);
        model.setData(model.index(0, 0), alignment, Qt::TextAlignmentRole);
        QTableView view;
        view.setLayoutDirection(Qt::RightToLeft);
        view.setModel(&model);
        OpenDelegate delegate;
        const QStyleOptionViewItem option = delegate.optionFor(view, model.index(0, 0));
        QCOMPARE(option.text, text);
        QTEST(int(option.direction), "direction");
        QTEST(int(option.displayAlignment), "drawnAlignment");
    }

    // Read from the drawn pixels: a figure's "-" stands left of its digits
    // in a right-to-left grid, whatever its digits and whatever the cell
    // drawn before it, in either delegate. The figure written with its
    // minus behind shows that the check sees the other side.
    void minusIsDrawnInFrontOfTheDigits_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("fitting");
        QTest::addColumn<int>("side");
        const QString lrm(QChar(0x200E));
        const int left = int(InkTools::MinusSide::Left);
        for (bool fitting : {false, true}) {
            const char *delegate = fitting ? "number-fitting" : "text-direction";
            for (const char *figure : {"-7", "-7.5", "-4,502.81", "-612,691,041,234.25"}) {
                const QString digits = QString::fromLatin1(figure).mid(1);
                QTest::addRow("%s %s", delegate, figure) << QString::fromLatin1(figure) << digits << fitting << left;
                QTest::addRow("%s %s marked", delegate, figure) << lrm + QString::fromLatin1(figure) << digits << fitting << left;
            }
            QTest::addRow("%s minus behind", delegate) << "7-" << "7" << fitting << int(InkTools::MinusSide::Right);
        }
    }
    void minusIsDrawnInFrontOfTheDigits()
    {
        QFETCH(QString, figure);
        QFETCH(QString, digits);
        QFETCH(bool, fitting);
        QFETCH(int, side);
        QStandardItemModel model(2, 2);
        for (int row = 0; row < 2; ++row) {
            model.setData(model.index(row, 0), QStringLiteral("الموردون"));
            model.setData(model.index(row, 1), row == 0 ? figure : digits);
            for (int column = 0; column < 2; ++column)
                model.setData(model.index(row, column), int(Qt::AlignCenter), Qt::TextAlignmentRole);
        }
        QTableView view;
        view.setLayoutDirection(Qt::RightToLeft);
        view.setFont(QFont(QStringLiteral("Cairo"), 10, QFont::Bold));
        view.setModel(&model);
        if (fitting)
            view.setItemDelegate(new NumberFittingDelegate(&view));
        else
            view.setItemDelegate(new TextDirectionDelegate(&view));
        view.setWordWrap(false);
        view.setColumnWidth(0, 100);
        view.setColumnWidth(1, 220);
        view.resize(400, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentIndex({});
        const InkTools::MinusSide found
            = InkTools::minusSide(InkTools::cellPicture(&view, 0, 1), InkTools::cellPicture(&view, 1, 1));
        QVERIFY2(int(found) == side, InkTools::name(found));
    }
};

QTEST_MAIN(TestTextDirection)
#include "test_textdirection.moc"
