#pragma once

#include "DbResult.h"

class Connection;

// Books as the previous release kept their journal totals: the lines' sums
// in one 64-bit count of ten-thousandths, and a line with an empty side left
// out of its account's total. The lines already stored are stored again
// under that form's triggers, as if that release had written them.
DbResult UseEarlierJournalTotals(Connection &db);

// Books as the release after it kept them: beside a compensated
// floating-point total, exact counts of whole parts and ten-thousandths, but
// each amount read at four decimals from its binary value (3,000,000,000,000.03
// as .0298). Its own last statement counts the lines already stored.
DbResult UseBinaryReadJournalTotals(Connection &db);

// Books as the release after that kept them: the same exact counts, each
// amount read as its shortest decimal but rounded to four decimals on its
// own (100 / 3.75 as 26.6667), by a view that the triggers look the lines up in.
DbResult UseFourDecimalJournalTotals(Connection &db);

// Books as the release before this one kept them: each amount read exactly,
// the lines that SQL cannot read counted as odd but not kept, and the form
// row (4) without a signature.
DbResult UseUnsignedJournalTotals(Connection &db);

// Books whose totals a later version made, of a form this one does not know.
DbResult UseLaterJournalTotals(Connection &db);
