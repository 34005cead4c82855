-- The export tool's own database: the queue it reads.
CREATE TABLE TblDataS (
    id_TblData    INTEGER PRIMARY KEY AUTOINCREMENT,
    ProNo_TblData INTEGER,
    name_TblData  TEXT,
    Chck_TblData  INTEGER DEFAULT 0
);
