#include "EntryLoad.h"

#include "Connection.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "RecordSet.h"

namespace EntryLoad {

namespace {

const int kJournalEntry = 3;

} // namespace

QString PlainText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return PlainNumber(value.toDouble());
}

QString AmountText(const QVariant &value)
{
    if (value.isNull() || !value.isValid() || value.typeId() == QMetaType::QString)
        return PlainText(value);
    return PlainAmount(value.toDouble());
}

StoredEntry Load(Connection &db, const QString &numberText)
{
    StoredEntry entry;
    RecordSet rs;
    entry.result = db.query(QStringLiteral(
        "SELECT moneylst.id_money, moneylst.date1_money, moneylst.no_money, moneylst.type_money, "
        "moneylst.hesab_money, moneylst.maden_money, moneylst.daen_money, moneylst.maden2_money, "
        "moneylst.daen2_money, moneylst.sarf_money, moneylst.umlah_money, moneylst.hoaleh_money, "
        "moneylst.notes_money, umlaat.name_umlat, umlaat.rmz_umlat, hesabat.nam_hesabat, "
        "umlaat.id_umlat AS currency_row, hesabat.id_hesabat AS account_row "
        "FROM (moneylst LEFT JOIN umlaat ON moneylst.umlah_money = umlaat.id_umlat) "
        "LEFT JOIN hesabat ON moneylst.hesab_money = hesabat.no_hesabat "
        "WHERE moneylst.no_money = ? AND moneylst.type_money = ? ORDER BY moneylst.id_money"),
        {NumberParameter(LeadingNumber(numberText)), kJournalEntry}, rs);
    if (!entry.result)
        return entry;

    for (int i = 0; i < rs.recordCount(); ++i) {
        StoredEntryLine line;
        line.accountNumber = PlainText(rs.value(i, QStringLiteral("hesab_money")));
        line.accountName = PlainText(rs.value(i, QStringLiteral("nam_hesabat")));
        line.debit = AmountText(rs.value(i, QStringLiteral("maden2_money")));
        line.credit = AmountText(rs.value(i, QStringLiteral("daen2_money")));
        line.currencySymbol = PlainText(rs.value(i, QStringLiteral("rmz_umlat")));
        line.rate = PlainText(rs.value(i, QStringLiteral("sarf_money")));
        line.baseDebit = AmountText(rs.value(i, QStringLiteral("maden_money")));
        line.baseCredit = AmountText(rs.value(i, QStringLiteral("daen_money")));
        line.reference = PlainText(rs.value(i, QStringLiteral("hoaleh_money")));
        line.notes = PlainText(rs.value(i, QStringLiteral("notes_money")));
        line.currencyId = PlainText(rs.value(i, QStringLiteral("umlah_money")));
        line.accountMissing = rs.value(i, QStringLiteral("account_row")).isNull();
        line.currencyMissing = rs.value(i, QStringLiteral("currency_row")).isNull();
        if (entry.date.isEmpty())
            entry.date = rs.text(i, QStringLiteral("date1_money"));
        entry.lines.append(line);
    }
    return entry;
}

} // namespace EntryLoad

QStringList StoredEntryLine::cells() const
{
    return {QString(), accountNumber, accountName, debit, credit, currencySymbol, rate,
            baseDebit, baseCredit, reference, notes};
}

bool StoredEntry::hasMissingRows() const
{
    for (const StoredEntryLine &line : lines) {
        if (line.accountMissing || line.currencyMissing)
            return true;
    }
    return false;
}
