#include "AccountStatement.h"

#include "Connection.h"
#include "HomeValues.h"
#include "JournalTotals.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "RecordSet.h"

#include <QHash>

#include <algorithm>
#include <string>


namespace {

// Lines of one statement mostly repeat their date and description: a text
// equal to the previous line's keeps its place instead of being decoded again.
class RepeatedText
{
public:
    explicit RepeatedText(QStringList &texts) : m_texts(texts) {}

    int read(const RowReader &row, int column)
    {
        const QByteArrayView bytes = row.bytes(column);
        if (m_place < 0 || bytes != QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size()))) {
            m_bytes.assign(bytes.data(), size_t(bytes.size()));
            m_place = placeOf(m_texts, QString::fromUtf8(bytes));
        }
        return m_place;
    }

    static int placeOf(QStringList &texts, const QString &text)
    {
        if (text.isEmpty())
            return 0;
        texts.append(text);
        return int(texts.size() - 1);
    }

private:
    QStringList &m_texts;
    std::string m_bytes;
    int m_place = -1;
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
    params->append(NumberParameter(request.account));
    if (!request.currencySymbol.isEmpty()) {
        sql += QStringLiteral(" AND moneylst.umlah_money IN (SELECT id_umlat FROM umlaat WHERE rmz_umlat = ?)");
        params->append(request.currencySymbol);
    }
    if (request.reference > 0) {
        sql += QStringLiteral(" AND moneylst.hoaleh_money = ?");
        params->append(NumberParameter(request.reference));
    }
    sql += QStringLiteral(" ORDER BY moneylst.date1_money, moneylst.id_money");
    return sql;
}

void AccountStatement::clear(Statement &statement, bool byCurrency)
{
    // The lines keep their storage: handed back to the system, a large
    // array would be faulted in again, page by page, at the next build.
    statement.lines.clear();
    statement.texts = QStringList{QString()};
    statement.byCurrency = byCurrency;
    statement.debitTotal = ExactSum();
    statement.creditTotal = ExactSum();
}

DbResult AccountStatement::build(Connection &db, const StatementRequest &request, Statement &out)
{
    clear(out, !request.currencySymbol.isEmpty());
    Statement &statement = out;
    // Type names and currency symbols, each placed once among the texts.
    QHash<qint64, int> typeNames, symbols;
    DbResult result = db.forEachRow(QStringLiteral("SELECT id_moneyType, name_moneyType FROM moneyType"), {},
                                    [&](const RowReader &row) {
                                        typeNames.insert(row.integer(0),
                                                         RepeatedText::placeOf(statement.texts, row.text(1)));
                                        return true;
                                    });
    if (result) {
        result = db.forEachRow(QStringLiteral("SELECT id_umlat, rmz_umlat FROM umlaat"), {}, [&](const RowReader &row) {
            // The first row of an id, as a join would find it.
            if (!symbols.contains(row.integer(0)))
                symbols.insert(row.integer(0), RepeatedText::placeOf(statement.texts, row.text(1)));
            return true;
        });
    }
    if (!result) {
        clear(out, out.byCurrency);
        return result;
    }

    QVariantList params;
    const QString sql = query(request, &params);
    // The account's lines are counted first, so the lines are placed once:
    // the kept totals know their number without reading the index.
    const QString count = JournalTotals::areCurrent(db)
        ? QStringLiteral("SELECT SUM(lines) FROM moneylst_totals WHERE hesab_money = ?")
        : QStringLiteral("SELECT COUNT(*) FROM moneylst WHERE hesab_money = ?");
    const qint64 expected = db.scalar(count, {params.value(0)}).toLongLong();
    statement.lines.reserve(qsizetype(std::min<qint64>(expected, 50000000)));
    RepeatedText date(statement.texts), notes(statement.texts);
    // Consecutive lines mostly share their type and currency.
    qint64 lastType = 0, lastCurrency = 0;
    int lastTypeName = -1, lastSymbol = -1;
    ExactSum running;
    result = db.forEachRow(sql, params, [&](const RowReader &row) {
        StatementLine &line = statement.lines.emplaceBack();
        // A stored null reads as 0, so only a 0 is asked whether it was null:
        // most numbers of a line are not 0, and asking costs a call per column.
        const auto number = [&](int column, StatementLine::Field field) {
            const double value = row.real(column);
            if (value == 0 && row.isNull(column))
                line.nulls |= field;
            return value;
        };
        line.id = row.integer(0);
        line.date = date.read(row, 1);
        line.number = number(2, StatementLine::NumberNull);
        line.type = int(row.integer(3));
        if (lastTypeName < 0 || line.type != lastType) {
            lastType = line.type;
            lastTypeName = typeNames.value(lastType, 0);
        }
        line.typeName = lastTypeName;
        line.account = number(4, StatementLine::AccountNull);
        line.debit = number(5, StatementLine::DebitNull);
        line.credit = number(6, StatementLine::CreditNull);
        line.debit2 = number(7, StatementLine::Debit2Null);
        line.credit2 = number(8, StatementLine::Credit2Null);
        line.rate = number(9, StatementLine::RateNull);
        line.currencyId = row.integer(10);
        if (line.currencyId == 0 && row.isNull(10)) {
            line.nulls |= StatementLine::CurrencyNull;
        } else {
            if (lastSymbol < 0 || line.currencyId != lastCurrency) {
                lastCurrency = line.currencyId;
                lastSymbol = symbols.value(lastCurrency, 0);
            }
            line.symbol = lastSymbol;
        }
        line.reference = number(11, StatementLine::ReferenceNull);
        line.notes = notes.read(row, 12);
        // Without a currency the lines' own amounts are of different
        // currencies: the running balance follows the base amounts, as the totals do.
        const ExactSum debit = ExactSum(statement.byCurrency ? line.debit2 : line.debit);
        const ExactSum credit = ExactSum(statement.byCurrency ? line.credit2 : line.credit);
        running += debit;
        running -= credit;
        statement.debitTotal += debit;
        statement.creditTotal += credit;
        line.runningBalance = running;
        return true;
    });
    if (!result)
        clear(out, out.byCurrency);
    return result;
}

static QString plainOrEmpty(const StatementLine &line, StatementLine::Field field, double value)
{
    return (line.nulls & field) ? QString() : PlainNumber(value);
}

static QString amountOrEmpty(const StatementLine &line, StatementLine::Field field, double value)
{
    return (line.nulls & field) ? QString() : FormatAmount(value);
}

QString AccountStatement::cellText(const Statement &statement, int row, int column)
{
    const StatementLine &line = statement.lines.at(row);
    switch (column) {
    case Id: return QString::number(line.id);
    case Date: return statement.date(line);
    case Number: return plainOrEmpty(line, StatementLine::NumberNull, line.number);
    case TypeName: return statement.typeName(line);
    case Account: return plainOrEmpty(line, StatementLine::AccountNull, line.account);
    case Debit2: return amountOrEmpty(line, StatementLine::Debit2Null, line.debit2);
    case Credit2: return amountOrEmpty(line, StatementLine::Credit2Null, line.credit2);
    case RunningBalance: return line.runningBalance.formatted();
    case CurrencyId: return (line.nulls & StatementLine::CurrencyNull) ? QString() : QString::number(line.currencyId);
    case Symbol: return statement.symbol(line);
    case Rate: return plainOrEmpty(line, StatementLine::RateNull, line.rate);
    case Debit: return amountOrEmpty(line, StatementLine::DebitNull, line.debit);
    case Credit: return amountOrEmpty(line, StatementLine::CreditNull, line.credit);
    case Reference: return plainOrEmpty(line, StatementLine::ReferenceNull, line.reference);
    case Notes: return statement.notes(line);
    case Type: return QString::number(line.type);
    default: return {};
    }
}

std::optional<double> AccountStatement::exactFigure(const Statement &statement, int row, int column)
{
    const StatementLine &line = statement.lines.at(row);
    const auto amount = [&](StatementLine::Field field, double value) -> std::optional<double> {
        if (line.nulls & field)
            return std::nullopt;
        return value;
    };
    switch (column) {
    case Debit2: return amount(StatementLine::Debit2Null, line.debit2);
    case Credit2: return amount(StatementLine::Credit2Null, line.credit2);
    case RunningBalance: return line.runningBalance.rounded(10);
    case Debit: return amount(StatementLine::DebitNull, line.debit);
    case Credit: return amount(StatementLine::CreditNull, line.credit);
    default: return std::nullopt;
    }
}

void AccountStatement::fillExportRows(const Statement &statement, RecordSet &rows)
{
    // Whole texts: a long description is not cut to a field size.
    RecordSet made(QStringList{QStringLiteral("t0"), QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"),
                               QStringLiteral("t4"), QStringLiteral("t5"), QStringLiteral("t6")});
    for (const StatementLine &line : statement.lines) {
        made.appendRow({statement.date(line), statement.typeName(line),
                        plainOrEmpty(line, StatementLine::NumberNull, line.number),
                        amountOrEmpty(line, StatementLine::Debit2Null, line.debit2),
                        amountOrEmpty(line, StatementLine::Credit2Null, line.credit2), line.runningBalance.formatted(),
                        statement.notes(line)});
    }
    made.moveFirst();
    rows = std::move(made);
}
