#include "SettingsChoices.h"

#include "NumberText.h"
#include "StoredSettings.h"
#include "VoucherAmounts.h"

#include <QVariant>

#include <cmath>

namespace {

bool hasValue(const QVariant &column)
{
    return column.isValid() && !column.isNull();
}

} // namespace

int CheckStateOf(const QVariant &column)
{
    if (!hasValue(column))
        return -1;
    const double whole = std::nearbyint(LeadingNumber(column.toString()));
    if (whole == 0 || whole == 1 || whole == 2)
        return int(whole);
    return -1;
}

int ExchangeRateMethodOf(const QVariant &column)
{
    if (!hasValue(column))
        return 0;
    return LeadingNumber(column.toString()) == 2 ? 2 : 0;
}

SettingsChoices SettingsChoices::FromStored(const StoredSettings &stored)
{
    SettingsChoices shown;
    shown.userNames = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

    const QVariant folder = stored.row(1001).name;
    if (hasValue(folder))
        shown.backupFolder = folder.toString();
    shown.exchangeRateMethod = ExchangeRateMethodOf(stored.row(1003).s1);
    const int editState = CheckStateOf(stored.row(9002).s4);
    if (editState >= 0)
        shown.entryEditState = editState;
    for (int n = 0; n < 3; ++n) {
        const QVariant name = stored.row(1101 + n).s5;
        if (hasValue(name))
            shown.userNames[n] = name.toString();
    }
    return shown;
}

QString RateMethodExample(int method)
{
    const QString amount = QStringLiteral("100");
    const QString rate = QStringLiteral("3.75");
    const double base = ReadAmount(VoucherAmounts::BaseAmountText(amount, rate, method, QString())).value_or(0);
    // The sign is read off the result, so the example cannot tell another
    // way than the conversion goes.
    const QChar sign = base > 100 ? QChar(0x00D7) : QChar(0x00F7);
    return QStringLiteral("%1 %2 %3 = %4").arg(amount, sign, rate, FormatAmount(base));
}
