#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <thread>

// A second connection that holds the write lock on a books file for a
// moment from a thread of its own, as another copy of the program saving.
// The lock is taken when the constructor returns and let go after `hold`.
class HeldLock
{
public:
    HeldLock(const QString &path, const QByteArray &key, std::chrono::milliseconds hold);
    ~HeldLock();
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    bool taken() const { return m_taken; }
    // Waits until the lock is let go.
    void release();

private:
    std::thread m_thread;
    bool m_taken = false;
};
