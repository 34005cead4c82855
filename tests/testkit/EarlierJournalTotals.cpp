#include "EarlierJournalTotals.h"

#include "Connection.h"

namespace {

// This version's totals, taken away before an earlier form is put in their place.
const char *const kDropCurrent =
    "DROP TRIGGER IF EXISTS moneylst_totals_add; DROP TRIGGER IF EXISTS moneylst_totals_remove; "
    "DROP TRIGGER IF EXISTS moneylst_totals_change; DROP TRIGGER IF EXISTS moneylst_totals_change_from; "
    "DROP TRIGGER IF EXISTS moneylst_totals_change_to; DROP VIEW IF EXISTS moneylst_exact; "
    "DROP TABLE IF EXISTS moneylst_totals;";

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
