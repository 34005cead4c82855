#include "VoucherSave.h"

#include "ExactSum.h"

#include "Connection.h"
#include "DocumentNumbering.h"
#include "ExportQueue.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "StoredRows.h"
#include "ProgramState.h"
#include "ReadOnlyBooks.h"
#include "Transaction.h"
#include "VoucherLookup.h"

#include <QDate>

#include <cmath>
#include <tuple>

namespace {

const QString kNumberMessage = QStringLiteral("تأكد من الرقم !! ");
const QString kAccountMessage = QStringLiteral("تأكد من الحساب !! ");
const QString kAmountMessage = QStringLiteral("تأكد من المبلغ !! ");
const QString kRateMessage = QStringLiteral("تأكد من سعر الصرف !! ");
const QString kCurrencyMessage = QStringLiteral("تأكد من العملة !! ");
const QString kDateMessage = QStringLiteral("تأكد من التاريخ !! ");
const QString kDuplicateMessage = QStringLiteral("رقم السند موجود من سابق يرجى تغييره !! ");
const QString kOverdraftTail = QStringLiteral(" هذا الحساب تجاوز المبلغ المستحق له هل تريد التراجع عن الحفظ  ؟ ");

int natureOf(const QString &text)
{
    const double n = LeadingNumber(text);
    return (n == 1 || n == 2) ? int(n) : 0;
}

// A credit-natured account (2) overdraws when it ends above 0 after the
// payment, a debit-natured one (1) when it ends below 0, at four decimals.
bool overdraws(int nature, double balance, double baseAmount)
{
    ExactSum after(balance);
    if (nature == 2) {
        after.add(baseAmount);
        return after.signAt(4) > 0;
    }
    if (nature == 1) {
        after.subtract(baseAmount);
        return after.signAt(4) < 0;
    }
    return false;
}

const QString kInsertLine = QStringLiteral(
    "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
    "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
    "hoaleh2_money, hoaleh3_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");

} // namespace

VoucherSave::VoucherSave(Connection &db, int voucherType) : m_db(db), m_type(voucherType) {}

QString VoucherSave::storeFailedMessage()
{
    return QStringLiteral("تعذر حفظ السند ولم يحفظ منه شيء، حاول مرة أخرى !! ");
}

QString VoucherSave::accountGoneMessage(const QString &account)
{
    return QStringLiteral("لم يحفظ السند: الحساب رقم %1 لم يعد موجودا في الدليل المحاسبي، "
                          "قد يكون حذف من نافذة أخرى. اختر الحساب من جديد !! ").arg(account);
}

QString VoucherSave::currencyGoneMessage(const QString &symbol)
{
    return QStringLiteral("لم يحفظ السند: العملة %1 لم تعد موجودة في جدول العملات، "
                          "قد تكون حذفت من نافذة أخرى. اختر العملة من جديد !! ").arg(symbol);
}

QString VoucherSave::refusal(const VoucherBoxes &b) const
{
    // Only a whole number above 0 can be found, printed and given a picture again.
    if (!DocumentNumbering::NumberOf(b.number))
        return kNumberMessage;
    if (LeadingNumber(b.partyAccount) == 0)
        return kAccountMessage;
    if (LeadingNumber(b.cashAccount) == 0)
        return kAccountMessage;
    // A box holding more than a number is refused with its own message,
    // before the empty base amount it leaves could speak for it.
    const std::optional<double> rate = ReadAmount(b.rate);
    if (!ReadAmount(b.amount))
        return kAmountMessage;
    if (!rate)
        return kRateMessage;
    // A negative voucher could not be loaded or printed again.
    const std::optional<double> base = ReadAmount(b.baseAmount);
    if (!base || !(*base > 0))
        return kAmountMessage;
    // A rate below 0 would put the two amounts of one line on opposite sides.
    if (!(*rate > 0))
        return kRateMessage;
    if (LeadingNumber(b.currencyId) == 0)
        return kCurrencyMessage;
    if (b.currencySymbol.isEmpty())
        return kCurrencyMessage;
    if (!QDate::fromString(b.date, QStringLiteral("yyyy/MM/dd")).isValid())
        return kDateMessage;
    return QString();
}

QStringList VoucherSave::overdraftQuestions(const VoucherBoxes &b) const
{
    QStringList questions;
    if (m_type != PaymentVoucher)
        return questions;
    const double base = ReadAmount(b.baseAmount).value_or(0);
    if (overdraws(natureOf(b.partyNature), LeadingNumber(b.partyBalance), base))
        questions << b.partyName + kOverdraftTail;
    if (overdraws(natureOf(b.cashNature), LeadingNumber(b.cashBalance), base))
        questions << b.cashName + kOverdraftTail;
    return questions;
}

QStringList VoucherSave::noticeValues(int voucherType, const VoucherBoxes &b, bool partyLine, double maden,
                                      double daen, double maden2, double daen2, int user)
{
    const double account = LeadingNumber(partyLine ? b.partyAccount : b.cashAccount);
    return {QString::number(voucherType),
            b.number,
            b.date,
            PlainNumber(account),
            PlainNumber(maden),
            PlainNumber(daen),
            b.currencyId,
            b.rate,
            PlainNumber(maden2),
            PlainNumber(daen2),
            partyLine ? b.reference : QStringLiteral("0"),
            b.notes,
            QStringLiteral("0"),
            QString::number(user),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("_"),
            QStringLiteral("_"),
            QStringLiteral("0"),
            QStringLiteral("0")};
}

VoucherSaveResult VoucherSave::failed(const DbResult &failure) const
{
    return {VoucherSaveResult::Failed, SaveFailureMessage(m_db, failure, storeFailedMessage())};
}

std::optional<VoucherSaveResult> VoucherSave::goneRows(const VoucherBoxes &b) const
{
    DbResult read;
    for (const QString &account : {b.partyAccount, b.cashAccount}) {
        const double number = LeadingNumber(account);
        if (!StoredRows::account(m_db, NumberParameter(number), read))
            return read ? VoucherSaveResult{VoucherSaveResult::Refused, accountGoneMessage(PlainNumber(number))}
                        : failed(read);
    }
    if (!StoredRows::currency(m_db, NumberParameter(LeadingNumber(b.currencyId)), read))
        return read ? VoucherSaveResult{VoucherSaveResult::CurrencyGone, currencyGoneMessage(b.currencySymbol)}
                    : failed(read);
    return std::nullopt;
}

VoucherSaveResult VoucherSave::save(const VoucherBoxes &input, const Asker &askStop)
{
    const QString refused = refusal(input);
    if (!refused.isEmpty())
        return {VoucherSaveResult::Refused, refused};

    VoucherBoxes b = input;
    // A balance the window could not read is read now: an empty box would
    // ask the question on a balance of 0, or not at all.
    for (auto [unread, account, balance, nature] :
         {std::tuple{&b.partyBalanceUnread, b.partyAccount, &b.partyBalance, &b.partyNature},
          std::tuple{&b.cashBalanceUnread, b.cashAccount, &b.cashBalance, &b.cashNature}}) {
        if (m_type != PaymentVoucher || !*unread)
            continue;
        const VoucherLookup::AccountStanding standing = VoucherLookup::StandingOf(m_db, qint64(LeadingNumber(account)));
        if (!standing.result)
            return {VoucherSaveResult::Failed, ReadFailureMessage(standing.result, QStringLiteral("رصيد الحساب"))};
        *balance = PlainNumber(standing.balance);
        *nature = PlainNumber(standing.nature);
        *unread = false;
    }
    for (const QString &question : overdraftQuestions(b)) {
        if (askStop && askStop(question))
            return {VoucherSaveResult::Withdrawn, QString()};
    }

    const double number = LeadingNumber(input.number);
    if (LeadingNumber(b.reference) == 0)
        b.reference = QStringLiteral("0");
    if (b.notes.isEmpty())
        b.notes = QStringLiteral("_");
    // The checks passed, so both boxes read; the notice carries the rate as stored.
    const double amount = ReadAmount(b.amount).value_or(0);
    const double base = ReadAmount(b.baseAmount).value_or(0);
    const double rate = ReadAmount(b.rate).value_or(0);
    b.rate = PlainNumber(rate);
    const int user = Program().CurrentUserNo;
    const bool receipt = m_type == ReceiptVoucher;

    struct Line { double account, maden, daen, maden2, daen2, reference; };
    const Line party{LeadingNumber(b.partyAccount), receipt ? 0 : base, receipt ? base : 0,
                     receipt ? 0 : amount, receipt ? amount : 0, LeadingNumber(b.reference)};
    const Line cash{LeadingNumber(b.cashAccount), receipt ? base : 0, receipt ? 0 : base,
                    receipt ? amount : 0, receipt ? 0 : amount, 0};

    // The notices are kept with the lines, in the same transaction, and move
    // to the export tool's file once the voucher is committed.
    ExportNotices notices(m_db);
    {
        // The number is checked inside the write transaction, so no other
        // save can take it between the check and the lines.
        Transaction transaction(m_db);
        if (!transaction.begun())
            return failed(transaction.begun());
        DbResult checked;
        const QVariant found = m_db.scalar(
            QStringLiteral("SELECT Count(*) FROM moneylst WHERE no_money = ? AND type_money = ?"),
            {NumberParameter(number), m_type}, &checked);
        if (!checked)
            return failed(checked);
        if (!found.isValid() || found.toLongLong() > 0)
            return {VoucherSaveResult::Refused, kDuplicateMessage};
        if (std::optional<VoucherSaveResult> gone = goneRows(b))
            return *gone;
        for (const auto &[line, partyLine] : {std::pair{party, true}, std::pair{cash, false}}) {
            DbResult added = m_db.exec(kInsertLine, {
                b.date, NumberParameter(number), m_type, NumberParameter(line.account),
                line.maden, line.daen, line.maden2, line.daen2,
                NumberParameter(LeadingNumber(b.currencyId)), rate,
                NumberParameter(line.reference), b.notes, user});
            if (added)
                added = notices.queueNewLine(QStringLiteral("MY"),
                                             noticeValues(m_type, b, partyLine, line.maden, line.daen,
                                                          line.maden2, line.daen2, user));
            if (!added)
                return failed(added);
        }
        if (const DbResult committed = transaction.commit(); !committed)
            return failed(committed);
    }

    Program().DocumentDateText = b.date;
    notices.send();
    return {VoucherSaveResult::Stored, QString()};
}
