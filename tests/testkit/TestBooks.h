#pragma once

#include "Connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh program folder in a temporary directory with a keyed books file
// made from the installer's schema, opened as the program's connection.
// Every test case builds its own; nothing is shared between cases.
class TestBooks
{
public:
    // open=false leaves the file closed, for tests of the start-up itself.
    explicit TestBooks(bool open = true);
    ~TestBooks();

    QString folder() const { return m_dir.path(); }
    QString dbPath() const;
    QString path(const QString &relative) const;   // a path inside the program folder
    Connection &db();
    // A raw 256-bit key, as the installer writes it: it opens without the
    // passphrase key derivation, so fixtures stay quick.
    static QByteArray key() { return QByteArrayLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'"); }

    // Small helpers for arranging rows.
    void setSetting(int code, const QString &column, const QVariant &value);
    qint64 addAccount(qint64 number, const QString &name, int type, const QString &mobile = {}, const QString &code = {});
    int count(const QString &table, const QString &where = {}, const QVariantList &params = {});

    // An export tool folder with its queue file inside the program folder,
    // named in the settings store as the program looks for it.
    QString useExportTool(const QString &relative = QStringLiteral("export"));
    // The records queued so far, unscrambled as the export tool reads them.
    QStringList exportedRecords() const;
    static QString unscramble(const QString &stored);

private:
    QTemporaryDir m_dir;
    QString m_exportFolder;
};
