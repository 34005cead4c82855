#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

// A thread that takes a little memory, as any does, and lives until it is
// let go: while it lives the C library keeps its memory pool in use.
class IdleThread
{
public:
    IdleThread()
        : m_thread([this] {
              void *volatile block = std::malloc(64);
              while (!m_stop)
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              std::free(block);
          })
    {
    }
    ~IdleThread()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
