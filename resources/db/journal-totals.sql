-- The journal summed per account and currency, kept by the triggers below so
-- that balances need not read every line. An empty side of a line counts as
-- no amount, as everywhere else.
--
-- LINE(NEW) and LINE(OLD) stand for a SELECT of the line's debit less credit
-- as the program reads amounts (StoredAmount::sqlReading, put in when the
-- books are made). QUICK(NEW) stands for the test that both sides are
-- numbers of at most four decimals, most lines, and QUICK_WHOLE(NEW) and
-- QUICK_FRACTION(NEW) for the same reading of such a line in plain
-- expressions, which cost far less. Either gives whole units and
-- ten-billionths, or odd = 1 for a line with an amount that SQLite's own
-- arithmetic cannot read exactly (a hair from a tie, or of 16 or 17 digits
-- past 2^19, or past 2^53). Such lines count in lines and odd only, and are
-- kept in moneylst_odd with their amounts, for the program to read itself.
-- COUNT_IN adds a row of counts (excluded, negative for a line taken away)
-- to the kept row, and keeps in last_odd the line it found odd, if it did,
-- so that the next step keeps that line without reading it again. Kept apart, whole and fraction stay within 64 bits past
-- what one count holds; a part that passes them turns into a floating-point
-- number, as SQLite's integer arithmetic does, loses units, and the row is
-- marked lost for good: the program reads that total from its lines until
-- the totals are counted again.
--
-- Documents balance at four decimals, so across the journal balanced books
-- come to exactly 0, however large. An absent account or currency is kept
-- under 0; a group is removed with its last line. The lines already stored
-- are counted by the program (Schema), by the same rule, and the form row
-- is written there too, with the signature of what this script made.
CREATE TABLE moneylst_totals (
    hesab_money  INTEGER NOT NULL,
    umlah_money  INTEGER NOT NULL,
    lines        INTEGER NOT NULL,
    whole        INTEGER NOT NULL,
    fraction     INTEGER NOT NULL,
    odd          INTEGER NOT NULL,
    lost         INTEGER NOT NULL,
    last_odd     INTEGER,
    PRIMARY KEY (hesab_money, umlah_money)
) WITHOUT ROWID;
-- The lines the totals leave to the program, with their sides as stored.
CREATE TABLE moneylst_odd (
    hesab_money  INTEGER NOT NULL,
    umlah_money  INTEGER NOT NULL,
    id_money     INTEGER NOT NULL,
    maden_money,
    daen_money,
    PRIMARY KEY (hesab_money, umlah_money, id_money)
) WITHOUT ROWID;
-- The form of these totals, so that a version that does not know it reads
-- balances from the lines instead, and the signature of the tables and
-- triggers that keep them, so that totals another program made in their
-- place are not taken for these.
CREATE TABLE moneylst_totals_form (version INTEGER NOT NULL, signature TEXT);
CREATE TRIGGER moneylst_totals_add AFTER INSERT ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, QUICK_WHOLE(NEW), QUICK_FRACTION(NEW), 0, 0, NULL
    WHERE QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, line.whole, line.fraction, line.odd, 0,
        CASE WHEN line.odd THEN NEW.id_money END
    FROM (LINE(NEW)) AS line WHERE NOT QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    INSERT OR REPLACE INTO moneylst_odd (hesab_money, umlah_money, id_money, maden_money, daen_money)
    SELECT hesab_money, umlah_money, NEW.id_money, NEW.maden_money, NEW.daen_money FROM moneylst_totals
    WHERE NOT QUICK(NEW) AND hesab_money = IFNULL(NEW.hesab_money, 0) AND umlah_money = IFNULL(NEW.umlah_money, 0)
        AND last_odd = NEW.id_money;
END;
CREATE TRIGGER moneylst_totals_remove BEFORE DELETE ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(OLD.hesab_money, 0), IFNULL(OLD.umlah_money, 0), -1, -QUICK_WHOLE(OLD), -QUICK_FRACTION(OLD), 0, 0, NULL
    WHERE QUICK(OLD)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(OLD.hesab_money, 0), IFNULL(OLD.umlah_money, 0), -1, -line.whole, -line.fraction, -line.odd, 0, NULL
    FROM (LINE(OLD)) AS line WHERE NOT QUICK(OLD)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    DELETE FROM moneylst_odd
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0)
        AND id_money = OLD.id_money;
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change_from BEFORE UPDATE OF id_money, hesab_money, umlah_money, maden_money, daen_money
ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(OLD.hesab_money, 0), IFNULL(OLD.umlah_money, 0), -1, -QUICK_WHOLE(OLD), -QUICK_FRACTION(OLD), 0, 0, NULL
    WHERE QUICK(OLD)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(OLD.hesab_money, 0), IFNULL(OLD.umlah_money, 0), -1, -line.whole, -line.fraction, -line.odd, 0, NULL
    FROM (LINE(OLD)) AS line WHERE NOT QUICK(OLD)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    DELETE FROM moneylst_odd
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0)
        AND id_money = OLD.id_money;
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change_to AFTER UPDATE OF id_money, hesab_money, umlah_money, maden_money, daen_money
ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, QUICK_WHOLE(NEW), QUICK_FRACTION(NEW), 0, 0, NULL
    WHERE QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd, lost, last_odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, line.whole, line.fraction, line.odd, 0,
        CASE WHEN line.odd THEN NEW.id_money END
    FROM (LINE(NEW)) AS line WHERE NOT QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money) DO UPDATE SET COUNT_IN;
    INSERT OR REPLACE INTO moneylst_odd (hesab_money, umlah_money, id_money, maden_money, daen_money)
    SELECT hesab_money, umlah_money, NEW.id_money, NEW.maden_money, NEW.daen_money FROM moneylst_totals
    WHERE NOT QUICK(NEW) AND hesab_money = IFNULL(NEW.hesab_money, 0) AND umlah_money = IFNULL(NEW.umlah_money, 0)
        AND last_odd = NEW.id_money;
END;
