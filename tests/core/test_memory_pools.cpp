#include "MemoryPools.h"

#include <QTest>

#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The C library's own accounting: blocks mapped on their own, and the free
// bytes its pools keep.
class TestMemoryPools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
        QSKIP("the pools counted here are glibc's own");
#endif
        KeepLargeBlocksOutOfPools();
    }

    // A page image rendered in a thread of its own after a larger block was
    // freed: left to itself, glibc would take it from that thread's pool and
    // keep it there once freed.
    void aLargeBlockOfAnotherThreadGoesBackWhenFreed_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("a page image") << 3700 * 1024;
        QTest::newRow("a megabyte") << 1024 * 1024;
    }
    void aLargeBlockOfAnotherThreadGoesBackWhenFreed()
    {
#ifdef __GLIBC__
        QFETCH(int, bytes);
        // A larger block freed before, and a pool left by a thread that ended
        // after an image of its own, as a program that has run a while has them.
        void *volatile larger = std::malloc(16 * 1024 * 1024);
        std::free(larger);
        void *earlier = nullptr;
        std::thread([&] { earlier = std::malloc(size_t(bytes)); }).join();
        std::free(earlier);
        const struct mallinfo2 before = mallinfo2();
        void *block = nullptr;
        struct mallinfo2 held{};
        std::thread render([&] {
            block = std::malloc(size_t(bytes));
            static_cast<char *>(block)[0] = 1;
            held = mallinfo2();
        });
        render.join();
        QCOMPARE(held.hblks, before.hblks + 1);
        std::free(block);
        const struct mallinfo2 after = mallinfo2();
        QCOMPARE(after.hblks, before.hblks);
        QVERIFY(after.fordblks < before.fordblks + size_t(bytes) / 2);
#endif
    }
};

QTEST_APPLESS_MAIN(TestMemoryPools)
#include "test_memory_pools.moc"
