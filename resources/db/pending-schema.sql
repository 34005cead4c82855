-- Export notices of committed documents not yet in the export tool's file.
-- Kept in the books so that a notice is stored in the same transaction as
-- its document; moved out as soon as the tool's file takes it.
CREATE TABLE IF NOT EXISTS export_pending (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    program_no INTEGER,
    record     TEXT
);
