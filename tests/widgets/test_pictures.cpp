#include "MainWindowLook.h"

#include <QFile>
#include <QImageReader>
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
        QTest::newRow("keep as template") << "keep-template";
    }
    void builtInPicturesAreThere()
    {
        QFETCH(QString, name);
        const QImage image = MainWindowLook::BuiltInPicture(name, QSize(40, 40)).toImage();
        QCOMPARE(image.size(), QSize(40, 40));
        QVERIFY(qAlpha(image.pixel(20, 20)) > 0);
    }

    // What the build stages into the program folder, as the installer lays it out.
    void stagedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        for (int n = 0; n <= 7; ++n)
            QTest::newRow(qPrintable(QString("tools %1").arg(n))) << QString("tools/0%1.dll").arg(n) << QByteArray("png");
        QTest::newRow("page icon") << "Net/S/N/images/Vasks.ico" << QByteArray("png");
        QTest::newRow("page logo") << "Net/S/N/images/Main.jpg" << QByteArray("jpeg");
    }
    void stagedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QImageReader reader(qEnvironmentVariable("DAFTAR_STAGE_DIR") + "/" + file);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        QVERIFY(!reader.read().isNull());
    }

    void stagedStatementTemplate()
    {
        QFile page(qEnvironmentVariable("DAFTAR_STAGE_DIR") + "/Net/S/0.aaa");
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("charset=\"utf-8\""));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
