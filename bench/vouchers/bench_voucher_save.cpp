// A voucher's save on large books, with and without the export tool, beside
// the bare SQL of the same work: the two lines inserted in one transaction,
// and with the tool also the two notices kept and then moved into the
// tool's file in a second transaction over both files.
//
// bench_voucher_save [books file]: the benchmarks' large books (a named
// file is kept for the next run); the export tool's folder is made beside
// it. The disk's flush time is most of each figure: name a file on the disk
// the books will live on.

#include "BenchBooks.h"
#include "BenchReceipt.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "ExportQueue.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "Schema.h"
#include "Transaction.h"
#include "UserSettingsStore.h"
#include "VoucherSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Runs = 301;

const QString kInsertLine = QStringLiteral(
    "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
    "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
    "hoaleh2_money, hoaleh3_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");

// The tool's message, when it is not set up, answers itself.
struct Silent : PromptBackend
{
    PromptAnswer ask(QWidget *, const PromptRequest &) override { return {}; }
};

using BenchTiming::elapsedMs;
using BenchTiming::medianOf;

template<typename F>
double medianMs(F f)
{
    return BenchTiming::medianMs(Runs, f);
}

qint64 nextNumber = 1;

VoucherBoxes voucher()
{
    VoucherBoxes b = BenchReceipt(20002, 60001);   // the first customer the bench books hold
    b.number = QString::number(nextNumber++);
    return b;
}

int stored = 0;

bool save(Connection &db)
{
    const bool ok = VoucherSave(db, ReceiptVoucher).save(voucher(), {}).outcome == VoucherSaveResult::Stored;
    stored += ok;
    return ok;
}

// The two lines of a receipt, as the save writes them.
bool bareLines(Connection &db, bool withNotices, bool withMove = true)
{
    const qint64 number = nextNumber++;
    Transaction t(db);
    for (int line = 0; line < 2; ++line) {
        if (!db.exec(kInsertLine, {QStringLiteral("2026/03/14"), number, 1, line ? 60001 : 20002, line ? 100.0 : 0.0,
                                   line ? 0.0 : 100.0, line ? 100.0 : 0.0, line ? 0.0 : 100.0, 1, 1.0, 0,
                                   QStringLiteral("_"), 1}))
            return false;
        if (withNotices && !db.exec(QStringLiteral("INSERT INTO export_pending (program_no, record) VALUES (101, ?)"),
                                    {QStringLiteral("scrambled notice text of some forty characters")}))
            return false;
    }
    if (!t.commit())
        return false;
    if (!withNotices || !withMove)
        return true;
    // The move attaches the tool's file for its own transaction only.
    if (!db.exec(QStringLiteral("ATTACH DATABASE ? AS export KEY ?"),
                 {Program().ExportDbFilePath, QString::fromUtf8(Program().DatabaseKey)}))
        return false;
    bool moved;
    {
        Transaction move(db);
        moved = db.exec(QStringLiteral("INSERT INTO export.TblDataS (ProNo_TblData, name_TblData, Chck_TblData) "
                                       "SELECT program_no, record, 0 FROM main.export_pending ORDER BY id"))
            && db.exec(QStringLiteral("DELETE FROM main.export_pending")) && move.commit();
    }
    return db.exec(QStringLiteral("DETACH DATABASE export")) && moved;
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Vasks.sam"));
    const QByteArray key = BenchBooks::key();
    ProgramState &p = Program();
    p.DatabaseKey = key;
    p.ProgramNo = 101;
    p.CurrentUserNo = 1;
    if (!BenchBooks::open(path, p.DbConnection) || !Schema::addPendingTable(p.DbConnection)) {
        std::fprintf(stderr, "books file not opened\n");
        return 1;
    }
    Connection &db = p.DbConnection;
    nextNumber = db.scalar(QStringLiteral("SELECT MAX(no_money) FROM moneylst")).toLongLong() + 1;
    const qint64 lines = db.scalar(QStringLiteral("SELECT COUNT(*) FROM moneylst")).toLongLong();
    Silent silent;
    Prompts::setBackend(&silent);

    UserSettingsStore::setRoot(dir.filePath(QStringLiteral("settings")));
    const double bare = medianMs([&] { bareLines(db, false); });
    const double plain = medianMs([&] { save(db); });

    // The tool's file lies beside the books, on the same disk.
    const QString tool = QFileInfo(path).dir().filePath(QStringLiteral("export-tool"));
    QDir(tool).removeRecursively();
    QDir().mkpath(tool + QStringLiteral("/ab"));
    if (!Schema::createExportDatabase(tool + QStringLiteral("/ab/Vasks.sam"), key)) {
        std::fprintf(stderr, "export tool's file not made\n");
        return 1;
    }
    UserSettingsStore::write(QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"), tool);
    // One save and its move first, as at the start of a day's work.
    if (!save(db) || MovePendingNotices(db) != 2 || !bareLines(db, true)) {
        std::fprintf(stderr, "bare SQL of the move failed\n");
        return 1;
    }
    const double bareTool = medianMs([&] { bareLines(db, true); });
    // The program's saves: each keeps its notices and leaves their move to
    // the event loop a moment later, which takes every document saved meanwhile.
    ExportNotices::setMoveDelay(1000);
    const double withTool = medianMs([&] {
        save(db);
        MovePendingNotices(db);
    });
    std::vector<double> saves, moves, batchMoves, kept;
    for (int i = 0; i < Runs; ++i) {
        saves.push_back(elapsedMs([&] { save(db); }));
        moves.push_back(elapsedMs([&] { MovePendingNotices(db); }));
        // Beside each save, the same inserts and notices in one transaction
        // (their notices cleared untimed), so that both meet the same disk.
        kept.push_back(elapsedMs([&] { bareLines(db, true, false); }));
        db.exec(QStringLiteral("DELETE FROM export_pending"));
    }
    std::vector<double> burstSaves;
    for (int i = 0; i < Runs / 10; ++i) {
        for (int d = 0; d < 10; ++d)
            burstSaves.push_back(elapsedMs([&] { save(db); }));
        batchMoves.push_back(elapsedMs([&] { MovePendingNotices(db); }));
    }
    const double saveAlone = medianOf(saves);
    const double bareKept = medianOf(kept);
    if (stored != 3 * Runs + 1 + Runs / 10 * 10
        || db.scalar(QStringLiteral("SELECT COUNT(*) FROM export_pending")).toInt() != 0) {
        std::fprintf(stderr, "a save was not stored or its notices did not move\n");
        return 1;
    }
    Prompts::setBackend(nullptr);

    std::printf("%lld journal lines; medians of %d saves\n", lines, Runs);
    std::printf("no export tool: bare SQL %.2f ms, voucher save %.2f ms, ratio %.2f\n", bare, plain, plain / bare);
    std::printf("export tool set: voucher save %.2f ms p50 (%.2f ms with its own move right after);\n"
                "  the move after it %.2f ms, after ten documents %.2f ms;\n"
                "  bare SQL of the two inserts and their notices %.2f ms, with their move in a second "
                "transaction %.2f ms; ratio %.2f\n",
                saveAlone, withTool, medianOf(moves), medianOf(batchMoves), bareKept, bareTool, saveAlone / bareKept);
    std::printf("  saves of a burst (ten documents, then their move): p50 %.2f ms\n", medianOf(burstSaves));
    std::printf("voucher save with the export tool under 2 ms: %s\n", saveAlone < 2 ? "yes" : "no");
    return saveAlone < 2 ? 0 : 2;
}
