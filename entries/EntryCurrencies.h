#pragma once

#include "EntrySheet.h"

#include <optional>

class Connection;

namespace EntryCurrencies {

// The currency a typed currency cell names: by its id (the text's leading
// number) or its symbol; a symbol match wins over an id match. None when
// nothing matches; a failed reading is neither.
EntryCurrencyLookup Find(Connection &db, const QString &text);

} // namespace EntryCurrencies
