-- Tables of the books. Dates are "yyyy/mm/dd" text, so they compare and sort as dates.
CREATE TABLE moneylst (
    id_money      INTEGER PRIMARY KEY AUTOINCREMENT,
    date1_money   TEXT,
    no_money      INTEGER,
    type_money    INTEGER,
    hesab_money   INTEGER,
    maden_money   REAL DEFAULT 0,
    daen_money    REAL DEFAULT 0,
    maden2_money  REAL DEFAULT 0,
    daen2_money   REAL DEFAULT 0,
    umlah_money   INTEGER,
    sarf_money    REAL,
    hoaleh_money  INTEGER DEFAULT 0,
    notes_money   TEXT,
    user_money    INTEGER,
    hoaleh2_money INTEGER DEFAULT 0,
    hoaleh3_money INTEGER DEFAULT 0,
    type2_money   TEXT
);
-- Covers the balances: sums per account read the index alone.
CREATE INDEX moneylst_by_account ON moneylst (hesab_money, maden_money, daen_money);
CREATE INDEX moneylst_by_document ON moneylst (type_money, no_money);
CREATE INDEX moneylst_by_reference ON moneylst (hoaleh_money);
-- A user's lines newest first with their totals, and the user's documents,
-- read from the index alone.
CREATE INDEX moneylst_by_user ON moneylst (user_money, id_money, type_money, maden_money, daen_money);
CREATE INDEX moneylst_by_user_document ON moneylst (user_money, type_money, no_money, date1_money, maden_money, daen_money);
-- An account's statement in its order (date, then insertion), without a sort,
-- read from the index alone: its lines lie all over the journal.
CREATE INDEX moneylst_by_statement ON moneylst (hesab_money, date1_money, id_money, type_money, no_money,
    maden_money, daen_money, maden2_money, daen2_money, sarf_money, umlah_money, hoaleh_money, notes_money);

CREATE TABLE moneylst000 (
    id_money       INTEGER PRIMARY KEY AUTOINCREMENT,
    NAM_money      TEXT,
    hesab_money    INTEGER DEFAULT 0,
    hesabNAM_money TEXT,
    maden_money    REAL DEFAULT 0,
    daen_money     REAL DEFAULT 0,
    maden2_money   REAL DEFAULT 0,
    daen2_money    REAL DEFAULT 0,
    umlah_money    TEXT,
    sarf_money     REAL,
    hoaleh_money   TEXT,
    notes_money    TEXT,
    user_money     INTEGER
);
CREATE INDEX moneylst000_by_name ON moneylst000 (NAM_money);

CREATE TABLE hesabat (
    id_hesabat   INTEGER PRIMARY KEY AUTOINCREMENT,
    no_hesabat   INTEGER,
    nam_hesabat  TEXT,
    type_hesabat INTEGER,
    tel_hesabat  TEXT,
    code_hesabat TEXT
);
CREATE INDEX hesabat_by_number ON hesabat (no_hesabat);
CREATE INDEX hesabat_by_type ON hesabat (type_hesabat);
CREATE INDEX hesabat_by_name ON hesabat (nam_hesabat);

CREATE TABLE HesabatType (
    no_HesabatType   INTEGER PRIMARY KEY,
    name_HesabatType TEXT,
    no01_HesabatType INTEGER,
    no02_HesabatType INTEGER
);

CREATE TABLE umlaat (
    id_umlat   INTEGER PRIMARY KEY AUTOINCREMENT,
    name_umlat TEXT,
    sarf_umlat REAL,
    rmz_umlat  TEXT
);

CREATE TABLE moneyType (
    id_moneyType   INTEGER PRIMARY KEY,
    name_moneyType TEXT
);

CREATE TABLE stng (
    id_stng   INTEGER PRIMARY KEY AUTOINCREMENT,
    no_stng   INTEGER,
    name_stng TEXT,
    s1        REAL,
    s2        REAL,
    s3        REAL,
    s4        REAL,
    s5        TEXT
);
CREATE INDEX stng_by_code ON stng (no_stng);

CREATE TABLE tnbihat (
    id_tnbihat   INTEGER PRIMARY KEY AUTOINCREMENT,
    name_tnbihat TEXT,
    time_tnbihat TEXT,
    user_tnbihat INTEGER,
    stop_tnbihat INTEGER DEFAULT 0
);

CREATE TABLE molahdat (
    id_molahdat    INTEGER PRIMARY KEY AUTOINCREMENT,
    name_molahdat  TEXT,
    Addrs_molahdat TEXT,
    user_molahdat  INTEGER,
    stop_molahdat  INTEGER DEFAULT 0
);
