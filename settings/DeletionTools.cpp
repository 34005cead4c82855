#include "DeletionTools.h"

#include "Clock.h"
#include "Connection.h"
#include "ExportQueue.h"
#include "NumberText.h"
#include "RecordSet.h"
#include "Transaction.h"
#include "VoucherPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace DeletionTools {

namespace {

// Arabic-Indic digits read as the digits they are.
QString withLatinDigits(QString text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
    }
    return text;
}

bool isWhole(double number)
{
    return number >= 1 && number < 9e15 && std::floor(number) == number;
}

void setPictureAside(const QString &dataFolder, int documentType, double number)
{
    if (!isWhole(number))
        return;
    const QString picture = VoucherPicture::FileFor(dataFolder, documentType, PlainNumber(number));
    if (picture.isEmpty() || !QFileInfo::exists(picture))
        return;
    const QString aside = SetAsidePictureFor(dataFolder, documentType, number);
    if (QDir().mkpath(QFileInfo(aside).absolutePath()))
        QFile::rename(picture, aside);
}

Outcome failedWith(DbResult *failure, const DbResult &why)
{
    if (failure)
        *failure = why;
    return Outcome::Failed;
}

} // namespace

double ReadNumberAnswer(const QString &answer)
{
    bool ok = false;
    const double number = withLatinDigits(answer.trimmed()).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0;
    return number;
}

int DocumentLines(Connection &connection, int documentType, double number, DbResult *failure)
{
    DbResult counted;
    const QVariant lines = connection.scalar(
        QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE no_money = ? AND type_money = ?"), {number, documentType},
        &counted);
    if (failure)
        *failure = counted;
    return counted && lines.isValid() ? lines.toInt() : -1;
}

QString SetAsidePictureFor(const QString &dataFolder, int documentType, double number)
{
    return QDir(dataFolder).filePath(QStringLiteral("PIC/deleted/%1-%2-%3.jpg")
                                         .arg(documentType)
                                         .arg(PlainNumber(number))
                                         .arg(Clock::now().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
}

Outcome DeleteDocument(Connection &connection, const QString &dataFolder, int documentType, double number,
                       DbResult *failure)
{
    Transaction transaction(connection);
    if (!transaction.begun())
        return failedWith(failure, transaction.begun());
    if (const DbResult r = connection.exec(QStringLiteral("DELETE FROM moneylst WHERE no_money = ? AND type_money = ?"),
                                           {number, documentType}); !r)
        return failedWith(failure, r);
    if (connection.changes() == 0)
        return Outcome::NothingFound;
    ExportNotices notices(connection);
    if (const DbResult r = notices.queueDeletion(QStringLiteral("MY"), QString::number(documentType), PlainNumber(number)); !r)
        return failedWith(failure, r);
    if (const DbResult r = transaction.commit(); !r)
        return failedWith(failure, r);

    setPictureAside(dataFolder, documentType, number);
    notices.send();
    return Outcome::Deleted;
}

int AccountLines(Connection &connection, qint64 accountNumber, DbResult *failure)
{
    DbResult counted;
    const QVariant lines = connection.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE hesab_money = ?"),
                                             {accountNumber}, &counted);
    if (failure)
        *failure = counted;
    return counted && lines.isValid() ? lines.toInt() : -1;
}

DbResult IsExchangeDifferenceAccount(Connection &connection, qint64 accountNumber, bool &is)
{
    DbResult read;
    is = connection.scalar(QStringLiteral("SELECT COUNT(*) FROM stng WHERE no_stng = 3001 AND s1 = ?"),
                           {accountNumber}, &read)
             .toInt()
        > 0;
    return read;
}

Outcome DeleteAccount(Connection &connection, qint64 accountNumber, const QString &accountName, DbResult *failure)
{
    bool exchange = false;
    if (const DbResult read = IsExchangeDifferenceAccount(connection, accountNumber, exchange); !read)
        return failedWith(failure, read);
    if (exchange)
        return Outcome::ExchangeDifferenceAccount;
    Transaction transaction(connection);
    if (!transaction.begun())
        return failedWith(failure, transaction.begun());
    DbResult counted;
    const int lines = AccountLines(connection, accountNumber, &counted);
    if (!counted)
        return failedWith(failure, counted);
    if (lines != 0)
        return Outcome::HasLines;
    if (const DbResult r = connection.exec(QStringLiteral("DELETE FROM hesabat WHERE no_hesabat = ? AND nam_hesabat = ?"),
                                           {accountNumber, accountName}); !r)
        return failedWith(failure, r);
    if (connection.changes() == 0)
        return Outcome::NothingFound;
    ExportNotices notices(connection);
    if (const DbResult r = notices.queueDeletion(QStringLiteral("HB"), PlainNumber(double(accountNumber)), QStringLiteral("0")); !r)
        return failedWith(failure, r);
    if (const DbResult r = transaction.commit(); !r)
        return failedWith(failure, r);

    notices.send();
    return Outcome::Deleted;
}

DbResult TemplateNames(Connection &connection, QStringList &names)
{
    names.clear();
    RecordSet groups;
    if (const DbResult read = connection.query(
            QStringLiteral("SELECT NAM_money, SUM(user_money) AS users FROM moneylst000 GROUP BY NAM_money"), groups);
        !read)
        return read;
    for (groups.moveFirst(); !groups.eof(); groups.moveNext()) {
        const QVariant name = groups.value(QStringLiteral("NAM_money"));
        if (!name.isNull() && !name.toString().isEmpty())
            names.append(name.toString());
    }
    return DbResult::success();
}

Outcome DeleteTemplate(Connection &connection, const QString &name)
{
    Transaction transaction(connection);
    if (!transaction.begun())
        return Outcome::Failed;
    if (!connection.exec(QStringLiteral("DELETE FROM moneylst000 WHERE NAM_money = ?"), {name}))
        return Outcome::Failed;
    if (connection.changes() == 0)
        return Outcome::NothingFound;
    return transaction.commit() ? Outcome::Deleted : Outcome::Failed;
}

} // namespace DeletionTools
