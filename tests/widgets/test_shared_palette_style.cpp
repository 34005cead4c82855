#include "SharedPaletteStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// A window in the program's colours with controls enabled and disabled.
QImage drawnWindow()
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(0xe8, 0xe0, 0xf4));
    window.setPalette(colours);
    auto *grid = new QGridLayout(&window);
    for (int enabled = 0; enabled < 2; ++enabled) {
        auto *button = new QPushButton(QStringLiteral("حفظ"), &window);
        QPalette own = button->palette();
        own.setColor(QPalette::Button, QColor(0x6c, 0x2a, 0x8c));
        button->setPalette(own);
        auto *combo = new QComboBox(&window);
        combo->addItem(QStringLiteral("محلي"));
        auto *box = new QLineEdit(QStringLiteral("1500"), &window);
        auto *check = new QCheckBox(QStringLiteral("مقفل"), &window);
        check->setChecked(true);
        auto *bar = new QScrollBar(Qt::Horizontal, &window);
        auto *table = new QTableWidget(3, 2, &window);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("صندوق")));
        const QList<QWidget *> row{button, combo, box, check, bar, table};
        for (int c = 0; c < row.size(); ++c) {
            row[c]->setEnabled(enabled == 1);
            grid->addWidget(row[c], enabled, c);
        }
    }
    window.resize(900, 260);
    return window.grab().toImage();
}

} // namespace

class TestSharedPaletteStyle : public QObject
{
    Q_OBJECT

private slots:
    // The style lends each drawing another palette object of the same colours:
    // nothing drawn may change, in any colour group.
    void drawsAsThePlatformStyle()
    {
        const QImage plain = drawnWindow();
        SharedPaletteStyle::Install();
        QVERIFY(dynamic_cast<SharedPaletteStyle *>(QApplication::style()));
        QCOMPARE(drawnWindow(), plain);
        QCOMPARE(drawnWindow(), plain);
    }
};

QTEST_MAIN(TestSharedPaletteStyle)
#include "test_shared_palette_style.moc"
