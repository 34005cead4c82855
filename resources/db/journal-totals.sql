-- The journal summed per account and currency, kept by the triggers below so
-- that balances need not read every line. An empty side of a line counts as
-- no amount, as everywhere else.
--
-- LINE(NEW) and LINE(OLD) stand for a SELECT of the line's debit less credit
-- as the program reads amounts (StoredAmount::sqlReading, put in when the
-- books are made). QUICK(NEW) stands for the test that both sides have at
-- most four decimals, most lines, and QUICK_WHOLE(NEW) and QUICK_FRACTION(NEW)
-- for the same reading of such a line in plain expressions, which cost far
-- less. Either gives whole units and ten-billionths, or odd = 1 for a line
-- with an amount that SQLite's own arithmetic cannot read exactly (a hair
-- from a tie, or of 16 or 17 digits past 2^19, or past 2^53). Such lines
-- count in lines and odd only, and the program sums their account's lines
-- itself. Kept apart, whole and fraction stay within 64 bits past what one
-- count holds; a whole part past them turns into a floating-point number, as
-- SQLite's integer arithmetic does, and the program then reads the lines.
--
-- Documents balance at four decimals, so across the journal balanced books
-- come to exactly 0, however large. An absent account or currency is kept
-- under 0; a group is removed with its last line. The lines already stored
-- are counted by the program (Schema), by the same rule.
CREATE TABLE moneylst_totals (
    hesab_money  INTEGER NOT NULL,
    umlah_money  INTEGER NOT NULL,
    lines        INTEGER NOT NULL,
    whole        INTEGER NOT NULL,
    fraction     INTEGER NOT NULL,
    odd          INTEGER NOT NULL,
    PRIMARY KEY (hesab_money, umlah_money)
) WITHOUT ROWID;
-- The form of these totals, so that a version that does not know it reads
-- balances from the lines instead.
CREATE TABLE moneylst_totals_form (version INTEGER NOT NULL);
INSERT INTO moneylst_totals_form (version) VALUES (4);
CREATE TRIGGER moneylst_totals_add AFTER INSERT ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, QUICK_WHOLE(NEW), QUICK_FRACTION(NEW), 0
    WHERE QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, line.whole, line.fraction, line.odd
    FROM (LINE(NEW)) AS line WHERE NOT QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction,
        odd = odd + excluded.odd;
END;
CREATE TRIGGER moneylst_totals_remove BEFORE DELETE ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1, whole = whole - QUICK_WHOLE(OLD),
        fraction = fraction - QUICK_FRACTION(OLD)
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND QUICK(OLD);
    UPDATE moneylst_totals SET lines = lines - 1, whole = moneylst_totals.whole - line.whole,
        fraction = moneylst_totals.fraction - line.fraction, odd = moneylst_totals.odd - line.odd
    FROM (LINE(OLD)) AS line
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND NOT QUICK(OLD);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change_from BEFORE UPDATE OF hesab_money, umlah_money, maden_money, daen_money ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1, whole = whole - QUICK_WHOLE(OLD),
        fraction = fraction - QUICK_FRACTION(OLD)
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND QUICK(OLD);
    UPDATE moneylst_totals SET lines = lines - 1, whole = moneylst_totals.whole - line.whole,
        fraction = moneylst_totals.fraction - line.fraction, odd = moneylst_totals.odd - line.odd
    FROM (LINE(OLD)) AS line
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND NOT QUICK(OLD);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change_to AFTER UPDATE OF hesab_money, umlah_money, maden_money, daen_money ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, QUICK_WHOLE(NEW), QUICK_FRACTION(NEW), 0
    WHERE QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, line.whole, line.fraction, line.odd
    FROM (LINE(NEW)) AS line WHERE NOT QUICK(NEW)
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction,
        odd = odd + excluded.odd;
END;
