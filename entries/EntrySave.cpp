#include "EntrySave.h"

#include "Connection.h"
#include "EntryAmounts.h"
#include "ExactSum.h"
#include "ExportQueue.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "RecordSet.h"
#include "StoredRows.h"
#include "Transaction.h"

#include <QDate>

#include <cmath>
#include <tuple>

namespace {

using Line = EntrySave::StoredLine;
using Resolved = QVector<QPair<int, qint64>>;
// The refusal that ends the save; none when the step went through.
using Refusal = std::optional<EntrySaveResult>;

const QString kInsertLine = QStringLiteral(
    "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
    "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
    "hoaleh2_money, hoaleh3_money) VALUES (?, ?, 3, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");
const QString kAccounts = QStringLiteral("حسابات القيد");
const QString kCountLines = QStringLiteral("SELECT Count(*) FROM moneylst WHERE no_money = ? AND type_money = 3");

struct Currency
{
    qint64 id = 0;
    QString symbol;
    double rate = 0;
};

// The lines the save stores: the named rows in grid order, with the grid
// row of each, and the exchange-difference line when they do not balance.
struct EntryLines
{
    QVector<Line> named;
    QVector<int> rows;
    std::optional<Line> difference;
};

EntrySaveResult refused(int messageNo, Resolved resolved = {})
{
    EntrySaveResult r;
    r.outcome = messageNo == EntrySave::CancelledMessage ? EntrySaveResult::Cancelled
        : messageNo == EntrySave::StoreFailedMessage    ? EntrySaveResult::Failed
                                                        : EntrySaveResult::Refused;
    r.messageNo = messageNo;
    r.message = EntrySave::message(messageNo);
    r.resolved = std::move(resolved);
    return r;
}

bool named(const EntrySheet::Line &line)
{
    return !line.cells[EntrySheet::AccountNameColumn].isEmpty();
}

// Anything but nothing or 0 in an amount cell counts in the totals or is
// meant to.
bool carriesAmount(const EntrySheet::Line &line)
{
    using E = EntrySheet;
    for (const int column : {int(E::DebitColumn), int(E::CreditColumn), int(E::BaseDebitColumn), int(E::BaseCreditColumn)}) {
        const EntryAmounts::Reading r = EntryAmounts::ReadNumber(line.cells[column]);
        if (!r.readable || r.value != 0)
            return true;
    }
    return false;
}

// A reading the save needs and could not make: nothing is stored, and the
// lines are not judged on what was not read.
EntrySaveResult unread(const DbResult &failure, const QString &what, Resolved resolved = {})
{
    EntrySaveResult r = refused(EntrySave::StoreFailedMessage, std::move(resolved));
    r.message = ReadFailureMessage(failure, what);
    return r;
}

DbResult readCurrencies(Connection &db, QVector<Currency> &currencies)
{
    RecordSet rows;
    const DbResult read = db.query(QStringLiteral("SELECT id_umlat, rmz_umlat, sarf_umlat FROM umlaat ORDER BY id_umlat"),
                                   {}, rows);
    for (int i = 0; read && i < rows.recordCount(); ++i)
        currencies.append({rows.value(i, QStringLiteral("id_umlat")).toLongLong(),
                           rows.text(i, QStringLiteral("rmz_umlat")),
                           rows.value(i, QStringLiteral("sarf_umlat")).toDouble()});
    return read;
}

qint64 baseCurrencyOf(const QVector<Currency> &currencies)
{
    for (const Currency &c : currencies) {
        if (c.rate == 1 && c.id > 0)
            return c.id;
    }
    return 1;
}

// Every named row is read once here; what is stored and queued comes from
// these values.
Refusal readLines(const EntryDocument &doc, const QVector<Currency> &currencies, EntryLines &out)
{
    using EntryAmounts::ReadNumber;
    using E = EntrySheet;
    for (int i = 0; i < doc.lines.size(); ++i) {
        const E::Line &line = doc.lines[i];
        if (!named(line)) {
            // A stored line whose account row is gone: storing it again
            // would drop it from the entry.
            if (LeadingNumber(line.cells[E::AccountNumberColumn]) != 0)
                return refused(EntrySave::NamelessAccountMessage);
            // Its amounts count in the totals: skipping it would store a one-sided entry.
            if (carriesAmount(line)) {
                EntrySaveResult r = refused(EntrySave::NamelessAmountMessage);
                r.message = EntrySave::message(EntrySave::NamelessAmountMessage, i + 1);
                return r;
            }
            continue;
        }
        if (line.missingCurrency > 0)
            return refused(EntrySave::MissingCurrencyMessage);
        Line s;
        bool readable = true;
        auto read = [&](int column) {
            const EntryAmounts::Reading r = ReadNumber(line.cells[column]);
            readable = readable && r.readable;
            return r.value;
        };
        s.maden = read(E::BaseDebitColumn);
        s.daen = read(E::BaseCreditColumn);
        s.maden2 = read(E::DebitColumn);
        s.daen2 = read(E::CreditColumn);
        s.rate = read(E::RateColumn);
        s.reference = read(E::ReferenceColumn);
        if (!readable || !(s.rate > 0) || line.baseOverflow)
            return refused(EntrySave::AmountsMessage);
        const QString &symbol = line.cells[E::CurrencyColumn];
        auto currency = std::find_if(currencies.cbegin(), currencies.cend(),
                                     [&](const Currency &c) { return c.symbol == symbol; });
        if (symbol.isEmpty() || currency == currencies.cend())
            return refused(EntrySave::AmountsMessage);
        s.currency = currency->id > 0 ? currency->id : 1;
        s.notes = line.cells[E::DescriptionColumn];
        out.named.append(s);
        out.rows.append(i + 1);
    }
    return std::nullopt;
}

// The difference is taken from the lines as they are stored, summed
// exactly, so that the stored entry comes to 0 however large its totals.
Refusal findDifference(const EntryDocument &doc, qint64 baseCurrency, EntryLines &lines)
{
    ExactSum balance;
    for (const Line &s : lines.named) {
        balance.add(s.maden);
        balance.subtract(s.daen);
    }
    if (balance.signAt(4) == 0)
        return std::nullopt;
    if (!doc.differenceAccount.exists())
        return refused(EntrySave::AmountsMessage);
    const std::optional<double> difference = ExchangeDifferenceLine::Balancing(balance);
    if (!difference)
        return refused(EntrySave::AmountsMessage);
    const ExchangeDifferenceLine d = ExchangeDifferenceLine::For(doc.differenceAccount, *difference);
    Line s;
    s.account = qint64(d.account);
    s.maden = s.maden2 = d.maden;
    s.daen = s.daen2 = d.daen;
    s.currency = baseCurrency;
    s.rate = 1;
    s.reference = 0;
    s.notes = ExchangeDifferenceLine::description();
    lines.difference = s;
    return std::nullopt;
}

// Accounts by name; a picked account stays when its name is the row's.
Refusal resolveAccounts(Connection &db, const EntryDocument &doc, EntryLines &lines, Resolved &resolved)
{
    using E = EntrySheet;
    for (int k = 0; k < lines.named.size(); ++k) {
        const E::Line &line = doc.lines[lines.rows[k] - 1];
        const QString &name = line.cells[E::AccountNameColumn];
        const double picked = LeadingNumber(line.cells[E::AccountNumberColumn]);
        qint64 account = 0;
        if (picked > 0) {
            DbResult read;
            const QVariant pickedName = db.scalar(
                QStringLiteral("SELECT nam_hesabat FROM hesabat WHERE no_hesabat = ?"), {NumberParameter(picked)}, &read);
            if (!read)
                return unread(read, kAccounts, resolved);
            if (pickedName.isValid() && pickedName.toString() == name)
                account = qint64(picked);
        }
        if (account == 0) {
            RecordSet matches;
            const DbResult read = db.query(
                QStringLiteral("SELECT no_hesabat FROM hesabat WHERE nam_hesabat = ? ORDER BY id_hesabat"), {name}, matches);
            if (!read)
                return unread(read, kAccounts, resolved);
            if (matches.isEmpty())
                return refused(EntrySave::MissingAccountMessage, resolved);
            if (matches.recordCount() > 1)
                return refused(EntrySave::AmbiguousNameMessage, resolved);
            account = matches.value(0, QStringLiteral("no_hesabat")).toLongLong();
        }
        lines.named[k].account = account;
        resolved.append({lines.rows[k], account});
    }
    return std::nullopt;
}

// A lookup that fails counts as an entry that exists.
bool entryExists(Connection &db, qint64 number)
{
    DbResult counted;
    const QVariant existing = db.scalar(kCountLines, {number}, &counted);
    return !counted || !existing.isValid() || existing.toLongLong() > 0;
}

// Inside the store's transaction, after every question: a named line's
// account or currency deleted since it was looked up refuses the entry.
Refusal goneRows(Connection &db, const EntryLines &lines, const Resolved &resolved)
{
    for (int k = 0; k < lines.named.size(); ++k) {
        const Line &s = lines.named[k];
        for (const auto &[isStored, key, messageNo] :
             {std::tuple{&StoredRows::account, s.account, int(EntrySave::GoneAccountMessage)},
              std::tuple{&StoredRows::currency, s.currency, int(EntrySave::GoneCurrencyMessage)}}) {
            DbResult read;
            const bool stored = isStored(db, key, read);
            if (!read) {
                EntrySaveResult r = refused(EntrySave::StoreFailedMessage, resolved);
                r.message = SaveFailureMessage(db, read, r.message);
                return r;
            }
            if (!stored) {
                EntrySaveResult r = refused(messageNo, resolved);
                r.message = EntrySave::message(messageNo, lines.rows[k]);
                return r;
            }
        }
    }
    return std::nullopt;
}

// One transaction: the old entry's lines when it is replaced, then each
// line with its notice, so the two are stored or dropped together.
EntrySaveResult store(Connection &db, const EntryDocument &doc, qint64 number, const EntryLines &lines, bool replace,
                      const Resolved &resolved)
{
    // Books that cannot be written have their own message.
    const auto failed = [&](const DbResult &r) {
        EntrySaveResult result = refused(EntrySave::StoreFailedMessage, resolved);
        result.message = SaveFailureMessage(db, r, result.message);
        return result;
    };
    QVector<Line> stored = lines.named;
    if (lines.difference)
        stored.append(*lines.difference);

    ExportNotices notices(db);
    {
        Transaction transaction(db);
        if (!transaction.begun())
            return failed(transaction.begun());
        if (Refusal r = goneRows(db, lines, resolved))
            return *r;
        if (replace) {
            if (const DbResult r = db.exec(QStringLiteral("DELETE FROM moneylst WHERE no_money = ? AND type_money = 3"), {number}); !r)
                return failed(r);
            // Deleted elsewhere while the question stood: nothing is left to replace.
            if (db.changes() == 0)
                return refused(EntrySave::GoneEntryMessage, resolved);
        } else if (entryExists(db, number)) {
            // Something took the number since it was looked at.
            return refused(EntrySave::NumberTakenMessage, resolved);
        }
        Program().DocumentDateText = doc.date;
        for (const Line &s : stored) {
            DbResult added = db.exec(kInsertLine, {
                doc.date, number, s.account, s.maden, s.daen, s.maden2, s.daen2,
                s.currency, s.rate, NumberParameter(s.reference), s.notes, doc.user});
            if (added)
                added = notices.queueNewLine(QStringLiteral("MY"), EntrySave::noticeValues(number, doc.date, s, doc.user));
            if (!added)
                return failed(added);
        }
        if (const DbResult committed = transaction.commit(); !committed)
            return failed(committed);
    }
    notices.send();

    EntrySaveResult done;
    done.resolved = resolved;
    done.number = number;
    done.storedLines = int(stored.size());
    return done;
}

} // namespace

QString EntrySave::message(int messageNo, int row)
{
    switch (messageNo) {
    case NumberMessage: return QStringLiteral("يرجى التأكد من رقم القيد !! ");
    case AmountsMessage: return QStringLiteral("يرجى التأكد من الحسابات او المبالغ او العملة وسعر الصرف !! ");
    case MissingAccountMessage:
        return QStringLiteral("توجد بعض الحسابات لم يتم اضافتها للدليل المحاسبي يجب حفظ الحسابات في الدليل ثم اعادة المحاولة !! ");
    case ReplaceQuestion: return QStringLiteral("هذا القيد موجود من سابق هل تريد تعديله ؟ ");
    case CancelledMessage: return QStringLiteral("تم الغاء عملية الحفظ !! ");
    case NumberTakenMessage: return QStringLiteral("رقم القيد موجود من سابق يرجى تغييره !! ");
    case DateMessage: return QStringLiteral("تأكد من التاريخ !! ");
    case AmbiguousNameMessage: return QStringLiteral("الاسم يطابق اكثر من حساب، اختر الحساب من القائمة !! ");
    case NamelessAccountMessage:
        return QStringLiteral("يوجد سطر برقم حساب غير موجود في الدليل المحاسبي، يرجى اختيار الحساب ثم اعادة المحاولة !! ");
    case MissingCurrencyMessage:
        return QStringLiteral("يوجد سطر بعملة غير موجودة في جدول العملات، يرجى اختيار العملة ثم اعادة المحاولة !! ");
    case StoreFailedMessage: return QStringLiteral("تعذر حفظ القيد ولم يحفظ منه شيء، حاول مرة أخرى !! ");
    case NamelessAmountMessage:
        return QStringLiteral("السطر رقم %1 فيه مبلغ بلا حساب، يرجى اختيار الحساب او حذف المبلغ ثم اعادة المحاولة !! ").arg(row);
    case GoneAccountMessage:
        return QStringLiteral("لم يحفظ القيد: حساب السطر رقم %1 لم يعد موجودا في الدليل المحاسبي، "
                              "قد يكون حذف من نافذة أخرى. اختر الحساب من جديد ثم احفظ مرة أخرى !! ").arg(row);
    case GoneCurrencyMessage:
        return QStringLiteral("لم يحفظ القيد: عملة السطر رقم %1 لم تعد موجودة في جدول العملات، "
                              "قد تكون حذفت من نافذة أخرى. اختر العملة من جديد ثم احفظ مرة أخرى !! ").arg(row);
    case GoneEntryMessage:
        return QStringLiteral("لم يحفظ القيد: القيد المحفوظ بهذا الرقم حذف من نافذة أخرى قبل استبداله، "
                              "يمكنك حفظه من جديد !! ");
    default: return QString();
    }
}

EntrySave::EntrySave(Connection &db) : m_db(db) {}

std::optional<qint64> EntrySave::EntryNumber(const QString &numberText)
{
    // Only a whole number can be found, deleted and given a picture again.
    const double n = LeadingNumber(numberText);
    if (!(n >= 1 && n == std::floor(n) && n < 1e15))
        return std::nullopt;
    return qint64(n);
}

QStringList EntrySave::noticeValues(qint64 number, const QString &date, const StoredLine &l, int user)
{
    return {QStringLiteral("3"),
            PlainNumber(double(number)),
            date,
            PlainNumber(double(l.account)),
            PlainNumber(l.maden2),
            PlainNumber(l.daen2),
            PlainNumber(double(l.currency)),
            PlainNumber(l.rate),
            PlainNumber(l.maden),
            PlainNumber(l.daen),
            PlainNumber(l.reference),
            l.notes,
            QStringLiteral("0"),
            QString::number(user),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("_"),
            QStringLiteral("_"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

EntrySaveResult EntrySave::SaveEntry(const EntryDocument &doc, const Asker &askReplace)
{
    const std::optional<qint64> number = EntryNumber(doc.number);
    if (!number)
        return refused(NumberMessage);
    // Both sides carry an amount, whether or not the entry balances.
    if (LeadingNumber(doc.totalDebit) < 0.00000001 || LeadingNumber(doc.totalCredit) < 0.00000001)
        return refused(AmountsMessage);

    QVector<Currency> currencies;
    if (const DbResult read = readCurrencies(m_db, currencies); !read)
        return unread(read, QStringLiteral("قائمة العملات"));
    EntryLines lines;
    if (Refusal r = readLines(doc, currencies, lines))
        return *r;
    if (Refusal r = findDifference(doc, baseCurrencyOf(currencies), lines))
        return *r;
    if (!QDate::fromString(doc.date, QStringLiteral("yyyy/MM/dd")).isValid())
        return refused(DateMessage);

    // A line's lookups are read in one go with the number's check.
    ReadTransaction reading(m_db);
    Resolved resolved;
    if (Refusal r = resolveAccounts(m_db, doc, lines, resolved))
        return *r;
    const bool exists = entryExists(m_db, *number);
    reading.end();
    if (exists) {
        if (doc.entryEditAllowed != 1)
            return refused(NumberTakenMessage, resolved);
        if (!askReplace || !askReplace(message(ReplaceQuestion)))
            return refused(CancelledMessage, resolved);
    }
    return store(m_db, doc, *number, lines, exists, resolved);
}
