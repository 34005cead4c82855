-- The journal summed per account and currency, kept by the triggers below so
-- that balances need not read every line. An empty side of a line counts as
-- no amount, as everywhere else.
--
-- total adds each line's debit less credit with Neumaier's compensated step:
-- compensation gathers what rounding took from total, so total + compensation
-- agrees with an exact sum even over millions of lines.
-- whole and fraction count the same lines exactly: the whole part of each side
-- (cut toward zero) and what is left of it in ten-thousandths, rounded on its
-- own. whole * 10000 + fraction is then the lines' sum in ten-thousandths, past
-- what one 64-bit count holds (a single line of 10^15 is 10^19 of them).
-- Documents balance at four decimals, so across the journal balanced books
-- come to exactly 0, however large.
-- An absent account or currency is kept under 0; a group is removed with its
-- last line. The last statement counts the lines already stored.
CREATE TABLE moneylst_totals (
    hesab_money  INTEGER NOT NULL,
    umlah_money  INTEGER NOT NULL,
    lines        INTEGER NOT NULL,
    total        REAL NOT NULL,
    compensation REAL NOT NULL,
    whole        INTEGER NOT NULL,
    fraction     INTEGER NOT NULL,
    PRIMARY KEY (hesab_money, umlah_money)
) WITHOUT ROWID;
CREATE TRIGGER moneylst_totals_add AFTER INSERT ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, total, compensation, whole, fraction)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, debit - credit, 0,
        CAST(debit AS INTEGER) - CAST(credit AS INTEGER),
        CAST(ROUND((debit - CAST(debit AS INTEGER)) * 10000) AS INTEGER)
            - CAST(ROUND((credit - CAST(credit AS INTEGER)) * 10000) AS INTEGER)
    FROM (SELECT IFNULL(NEW.maden_money, 0) AS debit, IFNULL(NEW.daen_money, 0) AS credit) WHERE true
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, total = total + excluded.total,
        whole = whole + excluded.whole, fraction = fraction + excluded.fraction,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(excluded.total)
            THEN (total - (total + excluded.total)) + excluded.total
            ELSE (excluded.total - (total + excluded.total)) + total END;
END;
CREATE TRIGGER moneylst_totals_remove AFTER DELETE ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1, total = total + line.amount,
        whole = moneylst_totals.whole - line.whole, fraction = moneylst_totals.fraction - line.fraction,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(line.amount)
            THEN (total - (total + line.amount)) + line.amount
            ELSE (line.amount - (total + line.amount)) + total END
    FROM (SELECT credit - debit AS amount, CAST(debit AS INTEGER) - CAST(credit AS INTEGER) AS whole,
            CAST(ROUND((debit - CAST(debit AS INTEGER)) * 10000) AS INTEGER)
                - CAST(ROUND((credit - CAST(credit AS INTEGER)) * 10000) AS INTEGER) AS fraction
        FROM (SELECT IFNULL(OLD.maden_money, 0) AS debit, IFNULL(OLD.daen_money, 0) AS credit)) AS line
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change AFTER UPDATE OF hesab_money, umlah_money, maden_money, daen_money ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1, total = total + line.amount,
        whole = moneylst_totals.whole - line.whole, fraction = moneylst_totals.fraction - line.fraction,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(line.amount)
            THEN (total - (total + line.amount)) + line.amount
            ELSE (line.amount - (total + line.amount)) + total END
    FROM (SELECT credit - debit AS amount, CAST(debit AS INTEGER) - CAST(credit AS INTEGER) AS whole,
            CAST(ROUND((debit - CAST(debit AS INTEGER)) * 10000) AS INTEGER)
                - CAST(ROUND((credit - CAST(credit AS INTEGER)) * 10000) AS INTEGER) AS fraction
        FROM (SELECT IFNULL(OLD.maden_money, 0) AS debit, IFNULL(OLD.daen_money, 0) AS credit)) AS line
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, total, compensation, whole, fraction)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1, debit - credit, 0,
        CAST(debit AS INTEGER) - CAST(credit AS INTEGER),
        CAST(ROUND((debit - CAST(debit AS INTEGER)) * 10000) AS INTEGER)
            - CAST(ROUND((credit - CAST(credit AS INTEGER)) * 10000) AS INTEGER)
    FROM (SELECT IFNULL(NEW.maden_money, 0) AS debit, IFNULL(NEW.daen_money, 0) AS credit) WHERE true
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, total = total + excluded.total,
        whole = whole + excluded.whole, fraction = fraction + excluded.fraction,
        compensation = compensation + CASE WHEN ABS(total) >= ABS(excluded.total)
            THEN (total - (total + excluded.total)) + excluded.total
            ELSE (excluded.total - (total + excluded.total)) + total END;
END;
-- The whole parts are summed in two pieces, which SUM holds however many
-- lines there are; put together, a sum past 64 bits turns into a
-- floating-point number, as in the triggers, and is then read from the lines.
INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, total, compensation, whole, fraction)
SELECT account, currency, COUNT(*), SUM(amount), 0,
    SUM(whole / 1000000000) * 1000000000 + SUM(whole % 1000000000), SUM(fraction)
FROM (SELECT IFNULL(hesab_money, 0) AS account, IFNULL(umlah_money, 0) AS currency, debit - credit AS amount,
        CAST(debit AS INTEGER) - CAST(credit AS INTEGER) AS whole,
        CAST(ROUND((debit - CAST(debit AS INTEGER)) * 10000) AS INTEGER)
            - CAST(ROUND((credit - CAST(credit AS INTEGER)) * 10000) AS INTEGER) AS fraction
    FROM (SELECT hesab_money, umlah_money, IFNULL(maden_money, 0) AS debit, IFNULL(daen_money, 0) AS credit
        FROM moneylst))
GROUP BY account, currency;
