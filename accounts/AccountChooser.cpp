#include "AccountChooser.h"

namespace {

// Stands in until the picker dialog is wired here.
class NoChooser : public AccountChooser
{
public:
    std::optional<ChosenAccount> choose(QWidget *) override { return std::nullopt; }
};

AccountChooser *installed = nullptr;

} // namespace

namespace AccountChoosers {

AccountChooser &current()
{
    static NoChooser fallback;
    return installed ? *installed : fallback;
}

void set(AccountChooser *chooser)
{
    installed = chooser;
}

} // namespace AccountChoosers
