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

-- The journal summed per account and currency, kept by the triggers below so
-- that balances need not read every line. Each line is added with Neumaier's
-- compensated step: compensation gathers what rounding took from total, so
-- total + compensation agrees with an exact sum even over millions of lines.
-- units counts the same lines in whole ten-thousandths, each line's debit and
-- credit rounded on its own: documents balance at four decimals, so across the
-- journal the units of balanced books come to exactly 0, however large.
-- An absent account or currency is kept under 0; a group is removed with its
-- last line.
CREATE TABLE moneylst_totals (
    hesab_money  INTEGER NOT NULL,
    umlah_money  INTEGER NOT NULL,
    lines        INTEGER NOT NULL,
    total        REAL NOT NULL,
    compensation REAL NOT NULL,
    units        INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (hesab_money, umlah_money)
) WITHOUT ROWID;
CREATE TRIGGER moneylst_totals_add AFTER INSERT ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, total, compensation, units)
    VALUES (IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, IFNULL(NEW.maden_money - NEW.daen_money, 0), 0,
        CAST(ROUND(IFNULL(NEW.maden_money, 0) * 10000) AS INTEGER) - CAST(ROUND(IFNULL(NEW.daen_money, 0) * 10000) AS INTEGER))
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, total = total + excluded.total, units = units + excluded.units,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(excluded.total)
            THEN (total - (total + excluded.total)) + excluded.total
            ELSE (excluded.total - (total + excluded.total)) + total END;
END;
CREATE TRIGGER moneylst_totals_remove AFTER DELETE ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1, total = total + line.amount, units = moneylst_totals.units - line.units,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(line.amount)
            THEN (total - (total + line.amount)) + line.amount
            ELSE (line.amount - (total + line.amount)) + total END
    FROM (SELECT -IFNULL(OLD.maden_money - OLD.daen_money, 0) AS amount,
        CAST(ROUND(IFNULL(OLD.maden_money, 0) * 10000) AS INTEGER) - CAST(ROUND(IFNULL(OLD.daen_money, 0) * 10000) AS INTEGER) AS units) AS line
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change AFTER UPDATE OF hesab_money, umlah_money, maden_money, daen_money ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1, total = total + line.amount, units = moneylst_totals.units - line.units,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(line.amount)
            THEN (total - (total + line.amount)) + line.amount
            ELSE (line.amount - (total + line.amount)) + total END
    FROM (SELECT -IFNULL(OLD.maden_money - OLD.daen_money, 0) AS amount,
        CAST(ROUND(IFNULL(OLD.maden_money, 0) * 10000) AS INTEGER) - CAST(ROUND(IFNULL(OLD.daen_money, 0) * 10000) AS INTEGER) AS units) AS line
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, total, compensation, units)
    VALUES (IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, IFNULL(NEW.maden_money - NEW.daen_money, 0), 0,
        CAST(ROUND(IFNULL(NEW.maden_money, 0) * 10000) AS INTEGER) - CAST(ROUND(IFNULL(NEW.daen_money, 0) * 10000) AS INTEGER))
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, total = total + excluded.total, units = units + excluded.units,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(excluded.total)
            THEN (total - (total + excluded.total)) + excluded.total
            ELSE (excluded.total - (total + excluded.total)) + total END;
END;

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
