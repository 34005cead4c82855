#pragma once

#include <QString>

#include <optional>

class QWidget;
class RecordSet;

// One account as the account picker hands it back.
struct ChosenAccount
{
    qint64 number = 0;        // no_hesabat
    QString name;             // nam_hesabat
    int type = 0;             // type_hesabat
    QString typeName;         // name_HesabatType
    int nature = 0;           // no01_HesabatType: 1 debit-natured, 2 credit-natured
    QString mobile;           // tel_hesabat
    QString code;             // code_hesabat
    double balance = 0;       // sum of maden_money - daen_money
};

// How windows choose an account. The program uses the picker dialog; tests
// install a chooser that answers without a window. No answer means the
// user's search matched nothing.
class AccountChooser
{
public:
    virtual ~AccountChooser() = default;
    virtual std::optional<ChosenAccount> choose(QWidget *owner) = 0;
};

namespace AccountChoosers {

// The chooser in use: the one set, or else the picker dialog.
AccountChooser &current();
// nullptr puts the picker dialog back.
void set(AccountChooser *chooser);

} // namespace AccountChoosers

// The account on which a picker list stands; none when the list is empty.
std::optional<ChosenAccount> chosenAccountOf(const RecordSet &list);
