#include "AccountChooser.h"

#include "RecordSet.h"
#include "AccountPicker.h"

namespace {

class PickerChooser : public AccountChooser
{
public:
    std::optional<ChosenAccount> choose(QWidget *owner) override
    {
        RecordSet list;
        AccountPicker::LoadAccountList(list, owner);
        return chosenAccountOf(list);
    }
};

AccountChooser *installed = nullptr;

} // namespace

namespace AccountChoosers {

AccountChooser &current()
{
    static PickerChooser fallback;
    if (installed)
        return *installed;
    return fallback;
}

void set(AccountChooser *chooser)
{
    installed = chooser;
}

} // namespace AccountChoosers

std::optional<ChosenAccount> chosenAccountOf(const RecordSet &list)
{
    if (list.recordCount() < 1 || list.eof())
        return std::nullopt;
    ChosenAccount a;
    a.number = list.value(QStringLiteral("no_hesabat")).toLongLong();
    a.name = list.text(QStringLiteral("nam_hesabat"));
    a.type = list.value(QStringLiteral("type_hesabat")).toInt();
    a.typeName = list.text(QStringLiteral("name_HesabatType"));
    a.nature = list.value(QStringLiteral("no01_HesabatType")).toInt();
    a.mobile = list.text(QStringLiteral("tel_hesabat"));
    a.code = list.text(QStringLiteral("code_hesabat"));
    a.balance = list.value(QStringLiteral("ttoottllll")).toDouble();
    return a;
}
