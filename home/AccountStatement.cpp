#include "AccountStatement.h"

#include "Connection.h"
#include "HomeValues.h"
#include "NumberText.h"
#include "RecordSet.h"


namespace {

// Lines of one statement mostly repeat their date, type name, symbol and
// description: the previous text is shared instead of decoded again.
class RepeatedText
{
public:
    const QString &read(const RowReader &row, int column)
    {
        const QByteArrayView bytes = row.bytes(column);
        if (!m_valid || bytes != QByteArrayView(m_bytes)) {
            m_bytes = bytes.toByteArray();
            m_text = QString::fromUtf8(m_bytes);
            m_valid = true;
        }
        return m_text;
    }

private:
    QByteArray m_bytes;
    QString m_text;
    bool m_valid = false;
};

} // namespace

using HomeValues::numberOrNull;
using HomeValues::plain;

StatementRequest StatementRequest::fromBoxes(const QString &accountText, const QString &currencyText,
                                             const QString &referenceText)
{
    StatementRequest request;
    request.account = LeadingNumber(accountText);
    request.currencySymbol = currencyText;
    const double reference = LeadingNumber(referenceText);
    request.reference = reference > 0 ? reference : 0;
    return request;
}

double Statement::balance() const
{
    return RoundHalfUp(debitTotal - creditTotal, 4);
}

QStringList AccountStatement::headings()
{
    return {QStringLiteral("SN"), QStringLiteral("التاريخ"), QStringLiteral("رقم المستند"),
            QStringLiteral("نوع المستند"), QStringLiteral("رقم الحساب"), QStringLiteral("عليه"),
            QStringLiteral("له"), QStringLiteral("الرصيد"), QStringLiteral("رقم العملة"),
            QStringLiteral("العملة"), QStringLiteral("الصرف "), QStringLiteral("عليه بالاساسية"),
            QStringLiteral("له بالاساسية"), QStringLiteral("المرجع"), QStringLiteral("البيان"),
            QStringLiteral("SN مستند")};
}

QString AccountStatement::query(const StatementRequest &request, QVariantList *params)
{
    // Lines whose currency row is missing still belong to the statement.
    QString sql = QStringLiteral(
        "SELECT moneylst.id_money, moneylst.date1_money, moneylst.no_money, moneylst.type_money, "
        "moneyType.name_moneyType, moneylst.hesab_money, moneylst.maden_money, moneylst.daen_money, "
        "moneylst.maden2_money, moneylst.daen2_money, moneylst.sarf_money, moneylst.umlah_money, "
        "umlaat.rmz_umlat, moneylst.hoaleh_money, moneylst.notes_money "
        "FROM (moneylst INNER JOIN moneyType ON moneylst.type_money = moneyType.id_moneyType) "
        "LEFT JOIN umlaat ON moneylst.umlah_money = umlaat.id_umlat "
        "WHERE moneylst.hesab_money = ?");
    params->clear();
    params->append(HomeValues::parameter(request.account));
    if (!request.currencySymbol.isEmpty()) {
        sql += QStringLiteral(" AND umlaat.rmz_umlat = ?");
        params->append(request.currencySymbol);
    }
    if (request.reference > 0) {
        sql += QStringLiteral(" AND moneylst.hoaleh_money = ?");
        params->append(HomeValues::parameter(request.reference));
    }
    sql += QStringLiteral(" ORDER BY moneylst.date1_money, moneylst.id_money");
    return sql;
}

DbResult AccountStatement::build(Connection &db, const StatementRequest &request, Statement &out)
{
    out = Statement();
    out.byCurrency = !request.currencySymbol.isEmpty();
    QVariantList params;
    const QString sql = query(request, &params);

    Statement statement;
    statement.byCurrency = out.byCurrency;
    RepeatedText date, typeName, symbol, notes;
    double running = 0;
    const DbResult result = db.forEachRow(sql, params, [&](const RowReader &row) {
        StatementLine line;
        line.id = numberOrNull(row, 0);
        line.date = date.read(row, 1);
        line.number = numberOrNull(row, 2);
        line.type = numberOrNull(row, 3);
        line.typeName = typeName.read(row, 4);
        line.account = numberOrNull(row, 5);
        line.debit = row.real(6);
        line.credit = row.real(7);
        line.debit2 = row.real(8);
        line.credit2 = row.real(9);
        line.rate = numberOrNull(row, 10);
        line.currencyId = numberOrNull(row, 11);
        line.symbol = symbol.read(row, 12);
        line.reference = numberOrNull(row, 13);
        line.notes = notes.read(row, 14);
        // Without a currency the lines' own amounts are of different
        // currencies: the running balance follows the base amounts, as the totals do.
        if (statement.byCurrency) {
            running += line.debit2 - line.credit2;
            statement.debitTotal += line.debit2;
            statement.creditTotal += line.credit2;
        } else {
            running += line.debit - line.credit;
            statement.debitTotal += line.debit;
            statement.creditTotal += line.credit;
        }
        line.runningBalance = RoundHalfUp(running, 4);
        statement.lines.append(std::move(line));
        return true;
    });
    if (result)
        out = std::move(statement);
    return result;
}

QString AccountStatement::cellText(const StatementLine &line, int column)
{
    switch (column) {
    case Id: return plain(line.id);
    case Date: return line.date;
    case Number: return plain(line.number);
    case TypeName: return line.typeName;
    case Account: return plain(line.account);
    case Debit2: return FormatAmount(line.debit2);
    case Credit2: return FormatAmount(line.credit2);
    case RunningBalance: return FormatAmount(line.runningBalance);
    case CurrencyId: return plain(line.currencyId);
    case Symbol: return line.symbol;
    case Rate: return plain(line.rate);
    case Debit: return FormatAmount(line.debit);
    case Credit: return FormatAmount(line.credit);
    case Reference: return plain(line.reference);
    case Notes: return line.notes;
    case Type: return plain(line.type);
    default: return {};
    }
}

void AccountStatement::fillExportRows(const Statement &statement, RecordSet &rows)
{
    // Whole texts: a long description is not cut to a field size.
    RecordSet made(QStringList{QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                               QStringLiteral("t4"), QStringLiteral("t5"), QStringLiteral("t6")});
    for (const StatementLine &line : statement.lines) {
        made.appendRow({line.date, line.typeName, plain(line.number), FormatAmount(line.debit2),
                        FormatAmount(line.credit2), FormatAmount(line.runningBalance), line.notes});
    }
    made.moveFirst();
    rows = std::move(made);
}
