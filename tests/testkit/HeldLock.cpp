#include "HeldLock.h"

#include "Connection.h"

#include <future>

HeldLock::HeldLock(const QString &path, const QByteArray &key, std::chrono::milliseconds hold)
{
    std::promise<bool> locked;
    std::future<bool> answer = locked.get_future();
    m_thread = std::thread([path, key, hold, locked = std::move(locked)]() mutable {
        Connection holder;
        const bool ok = holder.open(path, key) && holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        locked.set_value(ok);
        if (!ok)
            return;
        std::this_thread::sleep_for(hold);
        holder.exec(QStringLiteral("COMMIT"));
    });
    m_taken = answer.get();
}

HeldLock::~HeldLock()
{
    release();
}

void HeldLock::release()
{
    if (m_thread.joinable())
        m_thread.join();
}
