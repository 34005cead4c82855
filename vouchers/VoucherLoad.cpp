#include "VoucherLoad.h"

#include "Connection.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "RecordSet.h"
#include "VoucherBoxes.h"

namespace VoucherLoad {

namespace {

QString plain(const RecordSet &rs, int row, const QString &field)
{
    const QVariant v = rs.value(row, field);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return PlainNumber(v.toDouble());
}

} // namespace

LoadedVoucher Load(Connection &db, int voucherType, const QString &numberText)
{
    LoadedVoucher v;
    const double number = LeadingNumber(numberText);
    if (number == 0)
        return v;

    RecordSet rs;
    v.result = db.query(QStringLiteral(
        "SELECT moneylst.id_money, moneylst.date1_money, moneylst.no_money, moneylst.type_money, "
        "moneylst.hesab_money, moneylst.maden_money, moneylst.daen_money, moneylst.maden2_money, "
        "moneylst.daen2_money, moneylst.sarf_money, moneylst.umlah_money, moneylst.hoaleh_money, "
        "moneylst.notes_money, umlaat.name_umlat, umlaat.rmz_umlat, hesabat.nam_hesabat "
        "FROM (moneylst INNER JOIN umlaat ON moneylst.umlah_money = umlaat.id_umlat) "
        "INNER JOIN hesabat ON moneylst.hesab_money = hesabat.no_hesabat "
        "WHERE moneylst.no_money = ? AND moneylst.type_money = ? ORDER BY moneylst.id_money"),
        {NumberParameter(number), voucherType}, rs);
    if (!v.result || rs.isEmpty())
        return v;
    v.found = true;

    const bool receipt = voucherType == ReceiptVoucher;
    const QString partySide = receipt ? QStringLiteral("daen_money") : QStringLiteral("maden_money");
    const QString cashSide = receipt ? QStringLiteral("maden_money") : QStringLiteral("daen_money");

    int party = -1;
    int cash = -1;
    for (int i = 0; i < rs.recordCount(); ++i) {
        if (party < 0 && rs.value(i, partySide).toDouble() > 0)
            party = i;
        if (cash < 0 && rs.value(i, cashSide).toDouble() > 0)
            cash = i;
    }
    if (party < 0)
        return v;
    v.hasParty = true;
    v.date = rs.text(party, QStringLiteral("date1_money"));
    v.partyAccount = plain(rs, party, QStringLiteral("hesab_money"));
    v.amount = plain(rs, party, receipt ? QStringLiteral("daen2_money") : QStringLiteral("maden2_money"));
    v.currencyId = plain(rs, party, QStringLiteral("umlah_money"));
    v.rate = plain(rs, party, QStringLiteral("sarf_money"));
    v.reference = plain(rs, party, QStringLiteral("hoaleh_money"));
    v.notes = rs.text(party, QStringLiteral("notes_money"));
    v.currencySymbol = rs.text(party, QStringLiteral("rmz_umlat"));
    v.partyName = rs.text(party, QStringLiteral("nam_hesabat"));
    if (cash < 0)
        return v;
    v.hasCashBox = true;
    v.cashAccount = plain(rs, cash, QStringLiteral("hesab_money"));
    v.cashName = rs.text(cash, QStringLiteral("nam_hesabat"));
    return v;
}

} // namespace VoucherLoad
