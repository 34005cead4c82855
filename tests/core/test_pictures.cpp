#include "MainWindowLook.h"

#include <QTest>

// Its own program: nothing else here touches core's resources first.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void builtInPicturesAreThere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bell facing right") << "bell-right";
        QTest::newRow("bell facing left") << "bell-left";
        QTest::newRow("calculator") << "calculator";
    }
    void builtInPicturesAreThere()
    {
        QFETCH(QString, name);
        const QImage image = MainWindowLook::BuiltInPicture(name, QSize(40, 40)).toImage();
        QCOMPARE(image.size(), QSize(40, 40));
        QVERIFY(qAlpha(image.pixel(20, 20)) > 0);
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
