#include "EarlierJournalTotals.h"

#include "Connection.h"
#include "Schema.h"

namespace {

// This version's totals, taken away before an earlier form is put in their place.
const char *const kDropCurrent =
    "DROP TRIGGER IF EXISTS moneylst_totals_add; DROP TRIGGER IF EXISTS moneylst_totals_remove; "
    "DROP TRIGGER IF EXISTS moneylst_totals_change; DROP TRIGGER IF EXISTS moneylst_totals_change_from; "
    "DROP TRIGGER IF EXISTS moneylst_totals_change_to; DROP VIEW IF EXISTS moneylst_exact; "
    "DROP TABLE IF EXISTS moneylst_totals; DROP TABLE IF EXISTS moneylst_odd; DROP TABLE IF EXISTS moneylst_totals_form;";

// The lines stored again, so that the earlier triggers count them.
DbResult storeLinesAgain(Connection &db)
{
    return db.execScript(QStringLiteral(
        "CREATE TEMP TABLE stored_lines AS SELECT * FROM moneylst; DELETE FROM moneylst; "
        "INSERT INTO moneylst SELECT * FROM stored_lines; DROP TABLE stored_lines;"));
}

} // namespace

DbResult UseEarlierJournalTotals(Connection &db)
{
    DbResult result = db.execScript(QString::fromLatin1(kDropCurrent));
    if (result)
        result = db.execScript(QStringLiteral(R"sql(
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
)sql"));
    return result ? storeLinesAgain(db) : result;
}

DbResult UseBinaryReadJournalTotals(Connection &db)
{
    DbResult result = db.execScript(QString::fromLatin1(kDropCurrent));
    if (result)
        result = db.execScript(QStringLiteral(R"sql(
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
)sql"));
    return result;
}

DbResult UseFourDecimalJournalTotals(Connection &db)
{
    DbResult result = db.execScript(QString::fromLatin1(kDropCurrent));
    if (result)
        result = db.execScript(QStringLiteral(R"sql(
CREATE VIEW moneylst_exact AS
SELECT id_money, account, currency,
    IFNULL(debitFast / 10000, debitSign * (CASE WHEN debitPlaces < -18 THEN debitDigits * CAST('1e' || -debitPlaces AS REAL)
                      WHEN debitPlaces <= 0 THEN debitDigits * CAST(substr('1000000000000000000', 1, 1 - debitPlaces) AS INTEGER)
                      WHEN debitPlaces <= 18 THEN debitDigits / CAST(substr('1000000000000000000', 1, 1 + debitPlaces) AS INTEGER)
                      ELSE 0 END))
    - IFNULL(creditFast / 10000, creditSign * (CASE WHEN creditPlaces < -18 THEN creditDigits * CAST('1e' || -creditPlaces AS REAL)
                         WHEN creditPlaces <= 0 THEN creditDigits * CAST(substr('1000000000000000000', 1, 1 - creditPlaces) AS INTEGER)
                         WHEN creditPlaces <= 18 THEN creditDigits / CAST(substr('1000000000000000000', 1, 1 + creditPlaces) AS INTEGER)
                         ELSE 0 END)) AS whole,
    IFNULL(debitFast % 10000, debitSign * (CASE WHEN debitPlaces <= 0 THEN 0
                      WHEN debitPlaces <= 4 THEN (debitDigits % CAST(substr('1000000000000000000', 1, 1 + debitPlaces) AS INTEGER))
                          * CAST(substr('1000000000000000000', 1, 5 - debitPlaces) AS INTEGER)
                      WHEN debitPlaces <= 18 THEN (debitDigits % CAST(substr('1000000000000000000', 1, 1 + debitPlaces) AS INTEGER)
                          + 5 * CAST(substr('1000000000000000000', 1, debitPlaces - 4) AS INTEGER))
                          / CAST(substr('1000000000000000000', 1, debitPlaces - 3) AS INTEGER)
                      WHEN debitPlaces <= 22 THEN (debitDigits + 5 * CAST(substr('1000000000000000000', 1, debitPlaces - 4) AS INTEGER))
                          / CAST(substr('1000000000000000000', 1, debitPlaces - 3) AS INTEGER)
                      ELSE 0 END))
    - IFNULL(creditFast % 10000, creditSign * (CASE WHEN creditPlaces <= 0 THEN 0
                         WHEN creditPlaces <= 4 THEN (creditDigits % CAST(substr('1000000000000000000', 1, 1 + creditPlaces) AS INTEGER))
                             * CAST(substr('1000000000000000000', 1, 5 - creditPlaces) AS INTEGER)
                         WHEN creditPlaces <= 18 THEN (creditDigits % CAST(substr('1000000000000000000', 1, 1 + creditPlaces) AS INTEGER)
                             + 5 * CAST(substr('1000000000000000000', 1, creditPlaces - 4) AS INTEGER))
                             / CAST(substr('1000000000000000000', 1, creditPlaces - 3) AS INTEGER)
                         WHEN creditPlaces <= 22 THEN (creditDigits + 5 * CAST(substr('1000000000000000000', 1, creditPlaces - 4) AS INTEGER))
                             / CAST(substr('1000000000000000000', 1, creditPlaces - 3) AS INTEGER)
                         ELSE 0 END)) AS fraction
FROM (SELECT DISTINCT id_money, account, currency, debitFast, creditFast, debitSign, creditSign,
        CAST(replace(substr(debitText, 1, instr(debitText, 'e') - 1), '.', '') AS INTEGER) AS debitDigits,
        instr(debitText, 'e') - 3 - CAST(substr(debitText, instr(debitText, 'e') + 1) AS INTEGER) AS debitPlaces,
        CAST(replace(substr(creditText, 1, instr(creditText, 'e') - 1), '.', '') AS INTEGER) AS creditDigits,
        instr(creditText, 'e') - 3 - CAST(substr(creditText, instr(creditText, 'e') + 1) AS INTEGER) AS creditPlaces
    FROM (SELECT DISTINCT id_money, account, currency,
            CASE WHEN abs(debit) < 1e11 AND abs(debit * 10000 - ROUND(debit * 10000)) < 0.25
                 THEN CAST(ROUND(debit * 10000) AS INTEGER) END AS debitFast,
            CASE WHEN abs(credit) < 1e11 AND abs(credit * 10000 - ROUND(credit * 10000)) < 0.25
                 THEN CAST(ROUND(credit * 10000) AS INTEGER) END AS creditFast,
            CASE WHEN debit < 0 THEN -1 ELSE 1 END AS debitSign, CASE WHEN credit < 0 THEN -1 ELSE 1 END AS creditSign,
            CASE WHEN debit = 0 OR (abs(debit) < 1e11 AND abs(debit * 10000 - ROUND(debit * 10000)) < 0.25) THEN '0.0e+00'
                 WHEN CAST(printf('%!.14e', abs(debit)) AS REAL) = abs(debit) THEN printf('%!.14e', abs(debit))
                 WHEN CAST(printf('%!.15e', abs(debit)) AS REAL) = abs(debit) THEN printf('%!.15e', abs(debit))
                 ELSE printf('%!.16e', abs(debit)) END AS debitText,
            CASE WHEN credit = 0 OR (abs(credit) < 1e11 AND abs(credit * 10000 - ROUND(credit * 10000)) < 0.25) THEN '0.0e+00'
                 WHEN CAST(printf('%!.14e', abs(credit)) AS REAL) = abs(credit) THEN printf('%!.14e', abs(credit))
                 WHEN CAST(printf('%!.15e', abs(credit)) AS REAL) = abs(credit) THEN printf('%!.15e', abs(credit))
                 ELSE printf('%!.16e', abs(credit)) END AS creditText
        FROM (SELECT id_money, IFNULL(hesab_money, 0) AS account, IFNULL(umlah_money, 0) AS currency,
                IFNULL(maden_money, 0) AS debit, IFNULL(daen_money, 0) AS credit FROM moneylst)));
CREATE TABLE moneylst_totals (
    hesab_money  INTEGER NOT NULL,
    umlah_money  INTEGER NOT NULL,
    lines        INTEGER NOT NULL,
    whole        INTEGER NOT NULL,
    fraction     INTEGER NOT NULL,
    PRIMARY KEY (hesab_money, umlah_money)
) WITHOUT ROWID;
-- The triggers count an amount that rounds from its own bits (see above)
-- from the line itself, and look the line up in moneylst_exact only for the others.
CREATE TRIGGER moneylst_totals_add AFTER INSERT ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1,
        CAST(ROUND(IFNULL(NEW.maden_money, 0) * 10000) AS INTEGER) / 10000 - CAST(ROUND(IFNULL(NEW.daen_money, 0) * 10000) AS INTEGER) / 10000, CAST(ROUND(IFNULL(NEW.maden_money, 0) * 10000) AS INTEGER) % 10000 - CAST(ROUND(IFNULL(NEW.daen_money, 0) * 10000) AS INTEGER) % 10000
    WHERE abs(IFNULL(NEW.maden_money, 0)) < 1e11 AND abs(IFNULL(NEW.maden_money, 0) * 10000 - ROUND(IFNULL(NEW.maden_money, 0) * 10000)) < 0.25
        AND abs(IFNULL(NEW.daen_money, 0)) < 1e11 AND abs(IFNULL(NEW.daen_money, 0) * 10000 - ROUND(IFNULL(NEW.daen_money, 0) * 10000)) < 0.25
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction)
    SELECT account, currency, 1, whole, fraction FROM moneylst_exact
    WHERE id_money = NEW.id_money
        AND NOT (abs(IFNULL(NEW.maden_money, 0)) < 1e11 AND abs(IFNULL(NEW.maden_money, 0) * 10000 - ROUND(IFNULL(NEW.maden_money, 0) * 10000)) < 0.25
            AND abs(IFNULL(NEW.daen_money, 0)) < 1e11 AND abs(IFNULL(NEW.daen_money, 0) * 10000 - ROUND(IFNULL(NEW.daen_money, 0) * 10000)) < 0.25)
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction;
END;
CREATE TRIGGER moneylst_totals_remove BEFORE DELETE ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1,
        whole = whole - (CAST(ROUND(IFNULL(OLD.maden_money, 0) * 10000) AS INTEGER) / 10000 - CAST(ROUND(IFNULL(OLD.daen_money, 0) * 10000) AS INTEGER) / 10000),
        fraction = fraction - (CAST(ROUND(IFNULL(OLD.maden_money, 0) * 10000) AS INTEGER) % 10000 - CAST(ROUND(IFNULL(OLD.daen_money, 0) * 10000) AS INTEGER) % 10000)
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0)
        AND abs(IFNULL(OLD.maden_money, 0)) < 1e11 AND abs(IFNULL(OLD.maden_money, 0) * 10000 - ROUND(IFNULL(OLD.maden_money, 0) * 10000)) < 0.25
        AND abs(IFNULL(OLD.daen_money, 0)) < 1e11 AND abs(IFNULL(OLD.daen_money, 0) * 10000 - ROUND(IFNULL(OLD.daen_money, 0) * 10000)) < 0.25;
    UPDATE moneylst_totals SET lines = lines - 1, whole = moneylst_totals.whole - line.whole,
        fraction = moneylst_totals.fraction - line.fraction
    FROM (SELECT account, currency, whole, fraction FROM moneylst_exact WHERE id_money = OLD.id_money) AS line
    WHERE hesab_money = line.account AND umlah_money = line.currency
        AND NOT (abs(IFNULL(OLD.maden_money, 0)) < 1e11 AND abs(IFNULL(OLD.maden_money, 0) * 10000 - ROUND(IFNULL(OLD.maden_money, 0) * 10000)) < 0.25
            AND abs(IFNULL(OLD.daen_money, 0)) < 1e11 AND abs(IFNULL(OLD.daen_money, 0) * 10000 - ROUND(IFNULL(OLD.daen_money, 0) * 10000)) < 0.25);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change_from BEFORE UPDATE OF hesab_money, umlah_money, maden_money, daen_money ON moneylst
BEGIN
    UPDATE moneylst_totals SET lines = lines - 1,
        whole = whole - (CAST(ROUND(IFNULL(OLD.maden_money, 0) * 10000) AS INTEGER) / 10000 - CAST(ROUND(IFNULL(OLD.daen_money, 0) * 10000) AS INTEGER) / 10000),
        fraction = fraction - (CAST(ROUND(IFNULL(OLD.maden_money, 0) * 10000) AS INTEGER) % 10000 - CAST(ROUND(IFNULL(OLD.daen_money, 0) * 10000) AS INTEGER) % 10000)
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0)
        AND abs(IFNULL(OLD.maden_money, 0)) < 1e11 AND abs(IFNULL(OLD.maden_money, 0) * 10000 - ROUND(IFNULL(OLD.maden_money, 0) * 10000)) < 0.25
        AND abs(IFNULL(OLD.daen_money, 0)) < 1e11 AND abs(IFNULL(OLD.daen_money, 0) * 10000 - ROUND(IFNULL(OLD.daen_money, 0) * 10000)) < 0.25;
    UPDATE moneylst_totals SET lines = lines - 1, whole = moneylst_totals.whole - line.whole,
        fraction = moneylst_totals.fraction - line.fraction
    FROM (SELECT account, currency, whole, fraction FROM moneylst_exact WHERE id_money = OLD.id_money) AS line
    WHERE hesab_money = line.account AND umlah_money = line.currency
        AND NOT (abs(IFNULL(OLD.maden_money, 0)) < 1e11 AND abs(IFNULL(OLD.maden_money, 0) * 10000 - ROUND(IFNULL(OLD.maden_money, 0) * 10000)) < 0.25
            AND abs(IFNULL(OLD.daen_money, 0)) < 1e11 AND abs(IFNULL(OLD.daen_money, 0) * 10000 - ROUND(IFNULL(OLD.daen_money, 0) * 10000)) < 0.25);
    DELETE FROM moneylst_totals
    WHERE hesab_money = IFNULL(OLD.hesab_money, 0) AND umlah_money = IFNULL(OLD.umlah_money, 0) AND lines <= 0;
END;
CREATE TRIGGER moneylst_totals_change_to AFTER UPDATE OF hesab_money, umlah_money, maden_money, daen_money ON moneylst
BEGIN
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction)
    SELECT IFNULL(NEW.hesab_money, 0), IFNULL(NEW.umlah_money, 0), 1,
        CAST(ROUND(IFNULL(NEW.maden_money, 0) * 10000) AS INTEGER) / 10000 - CAST(ROUND(IFNULL(NEW.daen_money, 0) * 10000) AS INTEGER) / 10000, CAST(ROUND(IFNULL(NEW.maden_money, 0) * 10000) AS INTEGER) % 10000 - CAST(ROUND(IFNULL(NEW.daen_money, 0) * 10000) AS INTEGER) % 10000
    WHERE abs(IFNULL(NEW.maden_money, 0)) < 1e11 AND abs(IFNULL(NEW.maden_money, 0) * 10000 - ROUND(IFNULL(NEW.maden_money, 0) * 10000)) < 0.25
        AND abs(IFNULL(NEW.daen_money, 0)) < 1e11 AND abs(IFNULL(NEW.daen_money, 0) * 10000 - ROUND(IFNULL(NEW.daen_money, 0) * 10000)) < 0.25
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction;
    INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction)
    SELECT account, currency, 1, whole, fraction FROM moneylst_exact
    WHERE id_money = NEW.id_money
        AND NOT (abs(IFNULL(NEW.maden_money, 0)) < 1e11 AND abs(IFNULL(NEW.maden_money, 0) * 10000 - ROUND(IFNULL(NEW.maden_money, 0) * 10000)) < 0.25
            AND abs(IFNULL(NEW.daen_money, 0)) < 1e11 AND abs(IFNULL(NEW.daen_money, 0) * 10000 - ROUND(IFNULL(NEW.daen_money, 0) * 10000)) < 0.25)
    ON CONFLICT (hesab_money, umlah_money)
    DO UPDATE SET lines = lines + 1, whole = whole + excluded.whole, fraction = fraction + excluded.fraction;
END;
)sql"));
    return result ? storeLinesAgain(db) : result;
}

DbResult UseUnsignedJournalTotals(Connection &db)
{
    // Its triggers read amounts as this version's do; only what they keep differs.
    const QString sql = QStringLiteral(R"sql(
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
)sql");
    DbResult result = db.execScript(QString::fromLatin1(kDropCurrent));
    if (result)
        result = db.execScript(Schema::journalTotalsScript(sql));
    if (result)
        result = db.execScript(QStringLiteral(
            "INSERT INTO moneylst_totals (hesab_money, umlah_money, lines, whole, fraction, odd) "
            "SELECT IFNULL(hesab_money, 0), IFNULL(umlah_money, 0), COUNT(*), kept_whole(maden_money, daen_money), "
            "kept_fraction(maden_money, daen_money), kept_odd(maden_money, daen_money) "
            "FROM moneylst GROUP BY IFNULL(hesab_money, 0), IFNULL(umlah_money, 0)"));
    return result;
}

DbResult UseLaterJournalTotals(Connection &db)
{
    DbResult result = db.execScript(QString::fromLatin1(kDropCurrent));
    if (result)
        result = db.execScript(QStringLiteral(R"sql(
CREATE TABLE moneylst_totals (account INTEGER, currency INTEGER, figure TEXT);
CREATE TABLE moneylst_totals_form (version INTEGER NOT NULL);
INSERT INTO moneylst_totals_form (version) VALUES (99);
INSERT INTO moneylst_totals (account, currency, figure) VALUES (20001, 1, 'not a figure this version reads');
)sql"));
    return result;
}
