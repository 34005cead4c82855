#pragma once

#include "DbResult.h"

class Connection;

// Books as the previous release kept their journal totals: the lines' sums
// in one 64-bit count of ten-thousandths, and a line with an empty side left
// out of its account's total. The lines already stored are stored again
// under that form's triggers, as if that release had written them.
DbResult UseEarlierJournalTotals(Connection &db);
