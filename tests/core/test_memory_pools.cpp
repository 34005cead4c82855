#include "IdleThread.h"
#include "ProgramStart.h"
#include "SystemMemory.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "AddressSanitizer.h"

namespace {

long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

#ifdef __GLIBC__
// What the C library holds from the system, in all its pools and mapped on its own.
std::size_t heldFromSystem()
{
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}
#endif

} // namespace

// The C library's own accounting, in a process started as the program starts.
class TestMemoryPools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if !defined(__GLIBC__) || defined(DAFTAR_ASAN)
        QSKIP("the pools counted here are glibc's own");
#endif
        PrepareProcess();
    }

    // A statement built again, a grid's rows listed again: the block freed
    // comes back already in memory, not as fresh pages faulted in one by one.
    void aLargeBlockTakenAgainIsNotFaultedInAgain_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("a statement's lines") << 22500 * 1024;
        QTest::newRow("a page image") << 3700 * 1024;
        QTest::newRow("a megabyte") << 1024 * 1024;
    }
    void aLargeBlockTakenAgainIsNotFaultedInAgain()
    {
        QFETCH(int, bytes);
        const auto build = [bytes] {
            char *block = static_cast<char *>(std::malloc(size_t(bytes)));
            QVERIFY(block);
            std::memset(block, 1, size_t(bytes));
            asm volatile("" : : "r"(block) : "memory");   // the pages are written, not left out
            std::free(block);
        };
        // The first builds of a run, while the library learns the size.
        build();
        build();
        const long before = minorFaults();
        build();
        const long pages = bytes / 4096;
        QVERIFY2(minorFaults() - before < pages / 10,
                 qPrintable(QStringLiteral("%1 faults for %2 pages").arg(minorFaults() - before).arg(pages)));
    }

    // A report clicked again lists its lines in the blocks the last click
    // took, already in memory and zeroed; once handed back, they are gone.
    void aBlockGivenBackServesTheNextListingUntilHandedBack()
    {
        const std::size_t bytes = std::size_t(1) << 20;
        char *first = static_cast<char *>(SystemMemory::takeBlock(bytes));
        std::memset(first, 1, bytes);
        SystemMemory::giveBackBlock(first, bytes);
        long before = minorFaults();
        char *again = static_cast<char *>(SystemMemory::takeBlock(bytes));
        QCOMPARE(std::count(again, again + bytes, 0), qsizetype(bytes));
        QVERIFY(minorFaults() - before < 16);
        SystemMemory::giveBackBlock(again, bytes);
        SystemMemory::handBackFreed();
        before = minorFaults();
        char *fresh = static_cast<char *>(SystemMemory::takeBlock(bytes));
        std::memset(fresh, 1, bytes);
        QVERIFY(minorFaults() - before > 128);
        SystemMemory::giveBackBlock(fresh, bytes);
        SystemMemory::handBackFreed();
    }

    // Page images rendered each in a thread of its own while other threads
    // come and go, as print previews opened one after another render them:
    // what one freed serves the next, wherever it was rendered.
    void pageImagesOfThreadsOfTheirOwnLeaveTheMemoryFlat()
    {
#ifdef __GLIBC__
        // A larger block freed before, as a program that has run a while has one.
        void *volatile larger = std::malloc(16 * 1024 * 1024);
        std::free(larger);
        const std::size_t image = 3700 * 1024;
        std::deque<std::unique_ptr<IdleThread>> others;
        std::size_t before = 0;
        for (int i = 0; i < 40; ++i) {
            others.push_back(std::make_unique<IdleThread>());
            if (others.size() > 12)
                others.pop_front();
            std::thread([&] {
                char *block = static_cast<char *>(std::malloc(image + size_t(i % 4) * 80 * 1024));
                std::memset(block, 1, image);
                asm volatile("" : : "r"(block) : "memory");
                std::free(block);
            }).join();
            if (i == 0)
                before = heldFromSystem();
        }
        others.clear();
        const std::size_t after = heldFromSystem();
        // One image more at most, where the next did not fit the hole the last left.
        QVERIFY2(after < before + 2 * image,
                 qPrintable(QStringLiteral("%1 MiB more held after 40 images")
                                .arg(double(after - before) / (1024 * 1024), 0, 'f', 1)));
#endif
    }
};

QTEST_APPLESS_MAIN(TestMemoryPools)
#include "test_memory_pools.moc"
