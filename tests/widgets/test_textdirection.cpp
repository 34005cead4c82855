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
};

QTEST_MAIN(TestTextDirection)
#include "test_textdirection.moc"
