// The journal entry's recompute and save, and a voucher's save, on books of
// 10,000 accounts and 1,200,000 journal lines with the export tool set.
// Each save is timed next to the bare inserts of the same lines in one
// transaction on the same connection; the ratio is printed at the end.

#include "BenchReceipt.h"
#include "BenchTiming.h"
#include "Connection.h"
#include "EntrySave.h"
#include "ExportQueue.h"
#include "EntrySheet.h"
#include "ProgramStart.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestBooks.h"
#include "Transaction.h"
#include "UserSettingsStore.h"
#include "VoucherSave.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Accounts = 10000;
constexpr int Lines = 1200000;
constexpr int Runs = 31;

const QString kInsertLine = QStringLiteral(
    "INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, maden_money, daen_money, "
    "maden2_money, daen2_money, umlah_money, sarf_money, hoaleh_money, notes_money, user_money, "
    "hoaleh2_money, hoaleh3_money) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)");

const QString kKeepNotice = QStringLiteral("INSERT INTO export_pending (program_no, record) VALUES (101, ?)");

bool fill(Connection &db)
{
    QRandomGenerator random(20261216);
    Transaction t(db);
    const QString addAccount = QStringLiteral(
        "INSERT INTO hesabat (no_hesabat, nam_hesabat, type_hesabat, tel_hesabat, code_hesabat) VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < Accounts; ++i) {
        const int type = 1 + i % 30;
        const qint64 number = type * 10000LL + 1 + i / 30;
        if (!db.exec(addAccount, {number, QStringLiteral("حساب رقم %1 عميل").arg(i), type, QString(), QString()}))
            return false;
    }
    for (int i = 0; i < Lines; ++i) {
        const int a = random.bounded(Accounts);
        const qint64 account = (1 + a % 30) * 10000LL + 1 + a / 30;
        const double amount = random.bounded(100000) / 100.0;
        const bool debit = i % 2 == 0;
        if (!db.exec(kInsertLine, {QStringLiteral("2026/01/01"), i / 2 + 1, 1 + i % 3, account, debit ? amount : 0.0,
                                   debit ? 0.0 : amount, debit ? amount : 0.0, debit ? 0.0 : amount, 1, 1, 0,
                                   QStringLiteral("بيان"), 1}))
            return false;
    }
    return t.commit().ok;
}

using BenchTiming::medianOf;

template<typename F>
double median(F run)
{
    return BenchTiming::medianMs(Runs, run);
}

QString accountName(int i)
{
    return QStringLiteral("حساب رقم %1 عميل").arg(i);
}

qint64 accountNumber(int i)
{
    return (1 + i % 30) * 10000LL + 1 + i / 30;
}

// An entry of n lines in two currencies, the accounts picked.
EntrySheet entrySheet(int n)
{
    EntrySheet sheet;
    sheet.setExchangeRateMethod(2);
    sheet.setBaseCurrencySymbol(QStringLiteral("محلي"));
    sheet.setLineCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        sheet.setText(i, EntrySheet::AccountNumberColumn, QString::number(accountNumber(i * 7)));
        sheet.setText(i, EntrySheet::AccountNameColumn, accountName(i * 7));
        const bool debit = i % 2 == 1;
        sheet.setText(i, debit ? EntrySheet::DebitColumn : EntrySheet::CreditColumn, QStringLiteral("1,234.5"));
        sheet.setText(i, EntrySheet::CurrencyColumn, i % 4 < 2 ? QStringLiteral("$") : QString());
        sheet.setText(i, EntrySheet::RateColumn, i % 4 < 2 ? QStringLiteral("3.75") : QString());
        sheet.setText(i, EntrySheet::DescriptionColumn, QStringLiteral("بيان السطر %1").arg(i));
    }
    sheet.RenumberRows();
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    PrepareProcess();
    QCoreApplication app(argc, argv);
    TestBooks books;
    Connection &db = books.db();
    books.useExportTool();
    ScriptedPrompts prompts;
    db.exec(QStringLiteral("INSERT INTO umlaat (id_umlat, name_umlat, sarf_umlat, rmz_umlat) VALUES (2, 'دولار', 3.75, '$')"));
    Program().CurrentUserNo = 1;
    std::printf("filling %d accounts and %d lines...\n", Accounts, Lines);
    if (!fill(db)) {
        std::printf("fill failed\n");
        return 1;
    }

    // The program opens its books with a cache sized to them; so do these.
    db.close();
    if (!db.open(books.dbPath(), TestBooks::key())) {
        std::printf("books not opened again\n");
        return 1;
    }

    EntrySheet big = entrySheet(1000);
    const double recompute = median([&] { big.RecomputeEntry(); });
    std::printf("RecomputeEntry, 1000 lines: p50 %.3f ms\n", recompute);

    // Entries of 100 lines, each under a new number.
    EntrySheet sheet = entrySheet(100);
    EntryDocument doc;
    doc.date = QStringLiteral("2026/03/14");
    doc.lines = sheet.lines();
    doc.totalDebit = sheet.totalDebitText();
    doc.totalCredit = sheet.totalCreditText();
    doc.differenceAccount = ExchangeDifferenceRow::LoadExchangeDifferenceAccount(db);
    doc.user = 1;
    qint64 number = 900000;
    bool allStored = true;
    // The program's saves: the notices wait in the books for a move from the
    // event loop a moment later; each move is timed apart, after its save.
    ExportNotices::setMoveDelay(1000);
    std::vector<double> entryMoves, voucherMoves;
    const auto move = [&](std::vector<double> &into) {
        into.push_back(BenchTiming::elapsedMs([&] { MovePendingNotices(db); }));
    };
    // The bare SQL of the same inserts (the sheet's accounts) in one transaction.
    const auto bareEntry = [&](bool notices) {
        Transaction t(db);
        const qint64 n = number++;
        for (int i = 1; i <= 100; ++i) {
            db.exec(kInsertLine, {doc.date, n, 3, accountNumber(i * 7), 1234.5, 0.0, 329.2, 0.0, 2, 3.75, 0,
                                  QStringLiteral("بيان"), 1});
            if (notices)
                db.exec(kKeepNotice, {QStringLiteral("a scrambled notice of some ninety characters, as an entry line's notice is")});
        }
        t.commit();
    };
    // Each save, then its move, then the bare SQL beside it, so that all meet the same disk.
    std::vector<double> entrySaves, bareKept;
    for (int i = 0; i < Runs; ++i) {
        doc.number = QString::number(number++);
        entrySaves.push_back(BenchTiming::elapsedMs([&] {
            allStored = EntrySave(db).SaveEntry(doc, {}).outcome == EntrySaveResult::Stored && allStored;
        }));
        move(entryMoves);
        bareKept.push_back(BenchTiming::elapsedMs([&] { bareEntry(true); }));
        db.exec(QStringLiteral("DELETE FROM export_pending"));
    }
    const double entryBare = median([&] { bareEntry(false); });
    const double entryBareKept = medianOf(bareKept);
    MovePendingNotices(db);
    const double entrySave = medianOf(entrySaves);
    std::printf("SaveEntry, 100 lines: p50 %.3f ms; bare inserts %.3f ms (ratio %.1f), with their notices kept %.3f ms "
                "(ratio %.1f)%s\n",
                entrySave, entryBare, entrySave / entryBare, entryBareKept, entrySave / entryBareKept,
                allStored ? "" : " (NOT ALL STORED)");
    std::printf("  its notices' move after it: p50 %.3f ms\n", medianOf(entryMoves));

    VoucherBoxes b = BenchReceipt(accountNumber(3), 60001);
    qint64 voucher = 900000;
    std::vector<double> voucherSaves;
    for (int i = 0; i < Runs; ++i) {
        b.number = QString::number(voucher++);
        voucherSaves.push_back(BenchTiming::elapsedMs([&] { VoucherSave(db, 1).save(b, {}); }));
        move(voucherMoves);
    }
    const double voucherSave = medianOf(voucherSaves);
    const double voucherBare = median([&] {
        Transaction t(db);
        const qint64 n = voucher++;
        db.exec(kInsertLine, {b.date, n, 1, accountNumber(3), 0.0, 100.0, 0.0, 100.0, 1, 1.0, 0, QStringLiteral("_"), 1});
        db.exec(kInsertLine, {b.date, n, 1, 60001, 100.0, 0.0, 100.0, 0.0, 1, 1.0, 0, QStringLiteral("_"), 1});
        t.commit();
    });
    std::printf("voucher save: p50 %.3f ms; bare inserts %.3f ms; ratio %.1f; its notices' move after it: p50 %.3f ms\n",
                voucherSave, voucherBare, voucherSave / voucherBare, medianOf(voucherMoves));
    std::printf("notices queued: %lld, pending: %d\n", qlonglong(books.exportedRecords().size()),
                books.count(QStringLiteral("export_pending")));

    // The same saves with the export tool's folder not set.
    UserSettingsStore::write(QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"), QStringLiteral("Tarvex101"), QString());
    const double entryAlone = median([&] {
        doc.number = QString::number(number++);
        EntrySave(db).SaveEntry(doc, {});
        prompts.clear();
    });
    const double voucherAlone = median([&] {
        b.number = QString::number(voucher++);
        VoucherSave(db, 1).save(b, {});
        prompts.clear();
    });
    std::printf("without the export tool: SaveEntry p50 %.3f ms (ratio %.1f), voucher save p50 %.3f ms (ratio %.1f)\n",
                entryAlone, entryAlone / entryBare, voucherAlone, voucherAlone / voucherBare);
    return 0;
}
