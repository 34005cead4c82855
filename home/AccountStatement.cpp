#include "AccountStatement.h"

#include "Connection.h"
#include "HomeValues.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <QHash>

#include <algorithm>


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
    // The small tables are read apart and joined by hand: a lookup per line
    // in each costs more than reading the line itself. The type must exist (a
    // line of an unknown document type is not shown); the currency need not.
    QString sql = QStringLiteral(
        "SELECT moneylst.id_money, moneylst.date1_money, moneylst.no_money, moneylst.type_money, "
        "moneylst.hesab_money, moneylst.maden_money, moneylst.daen_money, moneylst.maden2_money, "
        "moneylst.daen2_money, moneylst.sarf_money, moneylst.umlah_money, moneylst.hoaleh_money, "
        "moneylst.notes_money FROM moneylst "
        "WHERE moneylst.hesab_money = ? AND moneylst.type_money IN (SELECT id_moneyType FROM moneyType)");
    params->clear();
    params->append(HomeValues::parameter(request.account));
    if (!request.currencySymbol.isEmpty()) {
        sql += QStringLiteral(" AND moneylst.umlah_money IN (SELECT id_umlat FROM umlaat WHERE rmz_umlat = ?)");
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
    QHash<qint64, QString> typeNames, symbols;
    DbResult result = db.forEachRow(QStringLiteral("SELECT id_moneyType, name_moneyType FROM moneyType"), {},
                                    [&](const RowReader &row) {
                                        typeNames.insert(row.integer(0), row.text(1));
                                        return true;
                                    });
    if (result) {
        result = db.forEachRow(QStringLiteral("SELECT id_umlat, rmz_umlat FROM umlaat"), {}, [&](const RowReader &row) {
            // The first row of an id, as a join would find it.
            if (!symbols.contains(row.integer(0)))
                symbols.insert(row.integer(0), row.text(1));
            return true;
        });
    }
    if (!result)
        return result;

    QVariantList params;
    const QString sql = query(request, &params);
    Statement statement;
    statement.byCurrency = out.byCurrency;
    // The account's lines are counted on the index first, so the lines are placed once.
    const qint64 expected = db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE hesab_money = ?"),
                                      {params.value(0)}).toLongLong();
    statement.lines.reserve(qsizetype(std::min<qint64>(expected, 50000000)));
    RepeatedText date, notes;
    double running = 0;
    const QString noText;
    result = db.forEachRow(sql, params, [&](const RowReader &row) {
        StatementLine line;
        const auto null = [&](int column, StatementLine::Field field) {
            if (row.isNull(column))
                line.nulls |= field;
        };
        line.id = row.integer(0);
        null(0, StatementLine::IdNull);
        line.date = date.read(row, 1);
        line.number = row.real(2);
        null(2, StatementLine::NumberNull);
        line.type = int(row.integer(3));
        line.typeName = typeNames.value(row.integer(3));
        line.account = row.real(4);
        null(4, StatementLine::AccountNull);
        line.debit = row.real(5);
        line.credit = row.real(6);
        line.debit2 = row.real(7);
        line.credit2 = row.real(8);
        line.rate = row.real(9);
        null(9, StatementLine::RateNull);
        line.currencyId = row.integer(10);
        null(10, StatementLine::CurrencyNull);
        if (!row.isNull(10))
            line.symbol = symbols.value(line.currencyId, noText);
        line.reference = row.real(11);
        null(11, StatementLine::ReferenceNull);
        line.notes = notes.read(row, 12);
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

static QString plainOrEmpty(const StatementLine &line, StatementLine::Field field, double value)
{
    return (line.nulls & field) ? QString() : PlainNumber(value);
}

QString AccountStatement::cellText(const StatementLine &line, int column)
{
    switch (column) {
    case Id: return (line.nulls & StatementLine::IdNull) ? QString() : QString::number(line.id);
    case Date: return line.date;
    case Number: return plainOrEmpty(line, StatementLine::NumberNull, line.number);
    case TypeName: return line.typeName;
    case Account: return plainOrEmpty(line, StatementLine::AccountNull, line.account);
    case Debit2: return FormatAmount(line.debit2);
    case Credit2: return FormatAmount(line.credit2);
    case RunningBalance: return FormatAmount(line.runningBalance);
    case CurrencyId: return (line.nulls & StatementLine::CurrencyNull) ? QString() : QString::number(line.currencyId);
    case Symbol: return line.symbol;
    case Rate: return plainOrEmpty(line, StatementLine::RateNull, line.rate);
    case Debit: return FormatAmount(line.debit);
    case Credit: return FormatAmount(line.credit);
    case Reference: return plainOrEmpty(line, StatementLine::ReferenceNull, line.reference);
    case Notes: return line.notes;
    case Type: return (line.nulls & StatementLine::TypeNull) ? QString() : QString::number(line.type);
    default: return {};
    }
}

void AccountStatement::fillExportRows(const Statement &statement, RecordSet &rows)
{
    // Whole texts: a long description is not cut to a field size.
    RecordSet made(QStringList{QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                               QStringLiteral("t4"), QStringLiteral("t5"), QStringLiteral("t6")});
    for (const StatementLine &line : statement.lines) {
        made.appendRow({line.date, line.typeName, cellText(line, Number), FormatAmount(line.debit2),
                        FormatAmount(line.credit2), FormatAmount(line.runningBalance), line.notes});
    }
    made.moveFirst();
    rows = std::move(made);
}
