#include "DeletionTools.h"
#include "Clock.h"
#include "HeldLock.h"
#include "Immutable.h"
#include "ReadOnlyBooks.h"
#include "SettingsFixture.h"
#include "UserSettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>

namespace {

const QString Done = QStringLiteral("تمت العملية بنجاح !! ");
const QString HasLines = QStringLiteral("هذا الحساب لديه حركة مالية لا يمكن حذفه !! ");
const QString Tail = QStringLiteral(" لا يمكنك استرجاع المحذوف هل تريد الحذف ؟          ");

QStringList listed(QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    names.sort();
    return names;
}

} // namespace

class TestDeletionTools : public QObject
{
    Q_OBJECT

private slots:
    void numberAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("number");
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("number then letters") << "12abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks around") << "  12 " << 12.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("Arabic-Indic digits") << "١٢" << 12.0;
        QTest::newRow("infinity") << "inf" << 0.0;
    }
    void numberAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(double, number);
        QCOMPARE(DeletionTools::ReadNumberAnswer(answer), number);
    }

    void aNumberThatIsNotAboveZeroEndsSilently_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-5") << "-5" << false;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("12abc") << "12abc" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("cancel") << "12" << true;
    }
    void aNumberThatIsNotAboveZeroEndsSilently()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cancelled);
        SettingsBooks s;
        s.addLine(1, 12, 20001);
        s.open();
        if (cancelled)
            s.prompts.cancelNext();
        else
            s.prompts.answerText(answer);
        s.click("Command10");
        QCOMPARE(s.prompts.asked.size(), 1);
        QCOMPARE(s.prompts.asked[0].kind, PromptRequest::Input);
        QCOMPARE(s.prompts.asked[0].title, QString("رقم القبض"));
        QCOMPARE(s.prompts.asked[0].prompt, QString("ادخل رقم القبض بشكل صحيح"));
        QVERIFY(s.prompts.unexpected.isEmpty());
        QCOMPARE(s.lines(1, 12), 1);
        QVERIFY(s.queued().isEmpty());
    }

    void receiptDeletedWhilePaymentAndEntryOfTheNumberStay()
    {
        SettingsBooks s;
        for (int type : {1, 2, 3}) {
            s.addLine(type, 5, 20001);
            s.addLine(type, 5, 60002);
        }
        s.addLine(3, 5, 240001);   // the entry's exchange-difference line
        QDir().mkpath(s.books.path("PIC"));
        QFile picture(s.books.path("PIC/1-5.jpg"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("scan");
        picture.close();
        Clock::setFixed(QDateTime(QDate(2026, 2, 3), QTime(10, 4, 5)));
        s.open();

        s.prompts.answerText(" 5 ");
        s.prompts.answer(vbYes);
        s.click("Command10");
        QCOMPARE(s.prompts.asked[1].prompt, "تحذير هل حقا تريد حذف القبض رقم 5" + Tail);
        QCOMPARE(s.prompts.asked[1].title, QString("رسالة تأكيد"));
        QCOMPARE(s.prompts.asked[1].buttons, int(vbYesNo));
        QCOMPARE(s.prompts.asked[1].icon, int(vbQuestion));
        QCOMPARE(s.prompts.messages().last(), Done);
        QCOMPARE(s.lines(1, 5), 0);
        QCOMPARE(s.lines(2, 5), 2);
        QCOMPARE(s.lines(3, 5), 3);
        QCOMPARE(s.queued(), QStringList{"D*MY*1*5*0"});
        // The scan is kept aside, where a new receipt 5 does not find it.
        QVERIFY(!QFile::exists(s.books.path("PIC/1-5.jpg")));
        QVERIFY(QFile::exists(s.books.path("PIC/deleted/1-5-20260203-100405.jpg")));

        s.prompts.clear();
        s.prompts.answerText("5");
        s.prompts.answer(vbYes);
        s.click("Command2");
        QCOMPARE(s.prompts.asked[1].prompt, "تحذير هل حقا تريد حذف القيد رقم 5" + Tail);
        QCOMPARE(s.lines(3, 5), 0);
        QCOMPARE(s.lines(2, 5), 2);
        QCOMPARE(s.queued().last(), QString("D*MY*3*5*0"));
        Clock::clearFixed();
    }

    // The deletion's notice is kept in the same transaction: when it cannot
    // be kept, nothing is deleted.
    void aDeletionWhoseNoticeCannotBeKeptDeletesNothing()
    {
        SettingsBooks s;
        s.addLine(1, 7, 20001);
        s.addLine(1, 7, 60002);
        s.books.db().setFailureHook([](const QString &sql) { return sql.startsWith("INSERT INTO export_pending"); });
        QCOMPARE(DeletionTools::DeleteDocument(s.books.db(), s.books.folder(), 1, 7), DeletionTools::Outcome::Failed);
        s.books.db().setFailureHook({});
        QCOMPARE(s.lines(1, 7), 2);
        QVERIFY(s.queued().isEmpty());
        QCOMPARE(DeletionTools::DeleteDocument(s.books.db(), s.books.folder(), 1, 7), DeletionTools::Outcome::Deleted);
        QCOMPARE(s.queued(), QStringList{"D*MY*1*7*0"});
    }

    // Books that cannot be written: the deletion says so with the message
    // every save gives, and nothing is deleted.
    void readOnlyBooksSaySoOnDeletion()
    {
        SettingsBooks s;
        s.addLine(1, 7, 20001);
        s.addLine(1, 7, 60002);
        QFile::remove(s.books.dbPath() + QStringLiteral("-journal"));
        Immutable lock(s.books.path(QStringLiteral("ab")));
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        s.books.db().close();
        QVERIFY(s.books.db().open(s.books.dbPath(), TestBooks::key()));
        s.open();
        s.prompts.answerText("7");
        s.prompts.answer(vbYes);
        s.click("Command10");
        QCOMPARE(s.prompts.messages().last(), ReadOnlySaveMessage());
        QCOMPARE(s.lines(1, 7), 2);
    }

    void noAnswerAndNoDocumentDeleteNothing()
    {
        SettingsBooks s;
        s.addLine(2, 7, 20001);
        s.addLine(2, 2.5, 20001);
        s.addLine(2, 2, 20001);
        s.open();

        s.prompts.answerText("7");
        s.prompts.answer(vbNo);
        s.click("Command5");
        QCOMPARE(s.prompts.asked.size(), 2);
        QCOMPARE(s.lines(2, 7), 1);

        // A number without a document says so, asks nothing and queues nothing.
        s.prompts.clear();
        s.prompts.answerText("8");
        s.click("Command5");
        QCOMPARE(s.prompts.messages(), QStringList{"عذرا   لا يوجد صرف محفوظ بالرقم 8"});
        QVERIFY(s.queued().isEmpty());

        // A fraction matches only its own number.
        s.prompts.clear();
        s.prompts.answerText("2.5");
        s.prompts.answer(vbYes);
        s.click("Command5");
        QCOMPARE(s.prompts.asked[1].prompt, "تحذير هل حقا تريد حذف الصرف رقم 2.5" + Tail);
        QCOMPARE(s.lines(2, 2.5), 0);
        QCOMPARE(s.lines(2, 2), 1);
        QCOMPARE(s.queued(), QStringList{"D*MY*2*2.5*0"});
    }

    void aNoticeThatCannotBeKeptUndoesTheDeletion()
    {
        SettingsBooks s;
        s.addLine(1, 4, 20001);
        s.books.db().setFailureHook([](const QString &sql) { return sql.contains("export_pending"); });
        QCOMPARE(DeletionTools::DeleteDocument(s.books.db(), s.books.folder(), 1, 4), DeletionTools::Outcome::Failed);
        QCOMPARE(DeletionTools::DeleteAccount(s.books.db(), 60002, "صندوق الفرع"), DeletionTools::Outcome::Failed);
        s.books.db().setFailureHook({});
        QCOMPARE(s.lines(1, 4), 1);
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 60002"), 1);
        QVERIFY(s.queued().isEmpty());
    }

    void withoutTheExportToolTheDeletionStands()
    {
        SettingsBooks s;
        UserSettingsStore::write("Tarvex101", "Tarvex101", "Tarvex101", QString());
        s.addLine(1, 3, 20001);
        s.open();
        s.prompts.answerText("3");
        s.prompts.answer(vbYes);
        s.click("Command10");
        QCOMPARE(s.lines(1, 3), 0);
        const QStringList messages = s.prompts.messages();
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages[1], QString("لا يمكن التصدير عبر الانترنت لعدم وجود بعض الادوات اللازمة لذلك "));
        QCOMPARE(messages[2], Done);
    }

    void accountWithALineIsRefused()
    {
        SettingsBooks s;
        s.addLine(1, 1, 20001);
        s.open();
        pickAccountWhenAsked(20001);
        s.click("Command6");
        QCOMPARE(s.prompts.messages(), QStringList{HasLines});
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 20001"), 1);
        QVERIFY(s.queued().isEmpty());

        // Lines stored between the question and the deletion still stop it.
        QCOMPARE(DeletionTools::DeleteAccount(s.books.db(), 60002, "صندوق الفرع"), DeletionTools::Outcome::Deleted);
        s.books.addAccount(60003, "صندوق ثالث", 6);
        s.addLine(1, 2, 60003);
        QCOMPARE(DeletionTools::DeleteAccount(s.books.db(), 60003, "صندوق ثالث"), DeletionTools::Outcome::HasLines);
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 60003"), 1);
    }

    void accountsWithoutLinesAreDeleted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "صندوق الفرع";
        QTest::newRow("apostrophe") << "مطعم أبو 'علي'";
    }
    void accountsWithoutLinesAreDeleted()
    {
        QFETCH(QString, name);
        SettingsBooks s;
        s.books.addAccount(60009, name, 6);
        s.addTemplateLine("قالب", 60009);   // templates do not count as lines
        s.open();
        pickAccountWhenAsked(60009);
        s.prompts.answer(vbYes);
        s.click("Command6");
        QCOMPARE(s.prompts.asked[0].prompt, "تحذير هل حقا تريد حذف الحساب رقم 60009 " + name + Tail);
        QCOMPARE(s.prompts.asked[0].title, QString("رسالة تأكيد"));
        QCOMPARE(s.prompts.messages().last(), Done);
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 60009"), 0);
        QCOMPARE(s.queued(), QStringList{"D*HB*60009*0*0"});

        // No leaves the account.
        s.prompts.clear();
        pickAccountWhenAsked(60002);
        s.prompts.answer(vbNo);
        s.click("Command6");
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 60002"), 1);
        QCOMPARE(s.queued().size(), 1);
    }

    void theExchangeDifferenceAccountIsKept()
    {
        SettingsBooks s;
        s.open();
        pickAccountWhenAsked(240001);
        s.click("Command6");
        QCOMPARE(s.prompts.messages(),
                 QStringList{"هذا الحساب هو حساب فروقات سعر الصرف في قيود اليومية لا يمكن حذفه !! "});
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 240001"), 1);
        QVERIFY(s.queued().isEmpty());
    }

    // A count a deletion decides on that cannot be read says so and
    // deletes nothing, rather than calling the document missing, the
    // account busy with lines or the account free to go.
    void aCountThatCannotBeReadDeletesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("what");
        QTest::newRow("the document's lines") << "Command10" << "COUNT(*) FROM moneylst WHERE no_money" << "المستند";
        QTest::newRow("the exchange-difference account") << "Command6" << "no_stng = 3001" << "الحساب";
        QTest::newRow("the account's lines") << "Command6" << "COUNT(*) FROM moneylst WHERE hesab_money" << "الحساب";
    }
    void aCountThatCannotBeReadDeletesNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, failing);
        QFETCH(QString, what);
        SettingsBooks s;
        s.addLine(1, 5, 20001);
        s.addLine(1, 5, 60002);
        s.books.addAccount(60009, "صندوق ثالث", 6);
        s.open();
        if (button == "Command10")
            s.prompts.answerText("5");
        else
            pickAccountWhenAsked(60009);
        s.books.db().setFailureHook([failing](const QString &sql) { return sql.contains(failing); });
        s.click(button.toLatin1().constData());
        s.books.db().setFailureHook({});
        QCOMPARE(s.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}), what)});
        QCOMPARE(s.books.count("moneylst", "no_money = 5"), 2);
        QCOMPARE(s.books.count("hesabat", "no_hesabat = 60009"), 1);
        QVERIFY(s.queued().isEmpty());
        QVERIFY(s.prompts.unexpected.isEmpty());
    }

    // A template list that cannot be read says so and lists none; a
    // deletion refused by books another program holds keeps the list it
    // showed, after one wait and one message.
    void aTemplateListThatCannotBeReadListsNone()
    {
        SettingsBooks s;
        s.addTemplateLine("ايجار");
        s.addTemplateLine("رواتب");
        s.books.db().setFailureHook([](const QString &sql) { return sql.contains("FROM moneylst000 GROUP BY"); });
        SettingsWindow &w = s.open();
        s.books.db().setFailureHook({});
        auto *list = s.find<QListWidget>("List1");
        QCOMPARE(s.prompts.messages(), QStringList{ReadFailureMessage(DbResult::failure(1, {}, {}), "نماذج القيود")});
        QCOMPARE(list->count(), 0);
        w.close();

        SettingsBooks held;
        held.addTemplateLine("ايجار");
        held.addTemplateLine("رواتب");
        held.open();
        list = held.find<QListWidget>("List1");
        QCOMPARE(listed(list), (QStringList{"ايجار", "رواتب"}));
        constexpr int wait = 300;
        held.books.db().setBusyTimeout(wait);
        held.prompts.answer(vbYes);
        {
            HeldLock lock(held.books.dbPath(), TestBooks::key(), std::chrono::milliseconds(1500));
            QVERIFY(lock.taken());
            QElapsedTimer clock;
            clock.start();
            QListWidgetItem *item = list->findItems("ايجار", Qt::MatchExactly).value(0);
            QVERIFY(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            QVERIFY2(clock.elapsed() < 2 * wait, qPrintable(QString::number(clock.elapsed())));
        }
        held.books.db().setBusyTimeout(Connection::BusyTimeoutMs);
        QCOMPARE(held.prompts.messages().size(), 2);   // the question, then why it failed
        QVERIFY(held.prompts.messages().at(1).startsWith("عذرا   تعذر حذف النموذج "));
        QCOMPARE(listed(list), (QStringList{"ايجار", "رواتب"}));
        QCOMPARE(held.books.count("moneylst000", "NAM_money = ?", {QStringLiteral("ايجار")}), 1);
    }

    void templatesWithApostrophes()
    {
        SettingsBooks s;
        const QString quoted = QStringLiteral("رواتب 'شهرية'");
        s.addTemplateLine(quoted);
        s.addTemplateLine(quoted);   // saved twice under the same name
        s.addTemplateLine("O'Brien");
        s.addTemplateLine("ايجار");
        s.addTemplateLine(QString());
        SettingsWindow &w = s.open();
        auto *list = s.find<QListWidget>("List1");
        QCOMPARE(listed(list), (QStringList{"O'Brien", "ايجار", quoted}));

        auto itemNamed = [list](const QString &name) {
            return list->findItems(name, Qt::MatchExactly).value(0);
        };
        auto choose = [&](const QString &name) {
            QListWidgetItem *item = itemNamed(name);
            QVERIFY(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        };

        s.prompts.answer(vbNo);
        choose(quoted);
        QCOMPARE(s.prompts.asked[0].prompt, QString("هل تريد حقا حذف النموذج ") + QChar(0x2068) + quoted + QChar(0x2069) + "  ؟ ");
        QCOMPARE(s.prompts.asked[0].buttons, int(vbYesNo));
        QCOMPARE(listed(list).size(), 3);

        s.prompts.answer(vbYes);
        choose(quoted);
        QCOMPARE(listed(list), (QStringList{"O'Brien", "ايجار"}));
        QCOMPARE(s.books.count("moneylst000", "NAM_money = ?", {quoted}), 0);
        QVERIFY(!list->currentItem() || !list->currentItem()->isSelected());

        s.prompts.answer(vbYes);
        choose("O'Brien");
        QCOMPARE(listed(list), QStringList{"ايجار"});
        QVERIFY(s.queued().isEmpty());
        QVERIFY(s.prompts.unexpected.isEmpty());
        Q_UNUSED(w);
    }
};

QTEST_MAIN(TestDeletionTools)
#include "test_deletion_tools.moc"
