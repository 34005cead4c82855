#pragma once

#include "SystemMemory.h"

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

// A list of plain values kept in blocks of 1 MiB taken from the system: it
// grows without moving what it holds, and gives every block back when it goes.
template<typename T>
class BlockList
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    static constexpr std::size_t BlockBytes = std::size_t(1) << 20;
    static constexpr std::size_t PerBlock = BlockBytes / sizeof(T);

    BlockList() = default;
    BlockList(const BlockList &) = delete;
    BlockList &operator=(const BlockList &) = delete;
    BlockList(BlockList &&other) noexcept
        : m_blocks(std::move(other.m_blocks)), m_size(std::exchange(other.m_size, 0))
    {
        other.m_blocks.clear();
    }
    BlockList &operator=(BlockList &&other) noexcept
    {
        if (this != &other) {
            clear();
            m_blocks = std::move(other.m_blocks);
            other.m_blocks.clear();
            m_size = std::exchange(other.m_size, 0);
        }
        return *this;
    }
    ~BlockList() { clear(); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void push_back(const T &value)
    {
        if (m_size == m_blocks.size() * PerBlock)
            addBlock();
        m_blocks.back()[m_size % PerBlock] = value;
        ++m_size;
    }

    // Grows to `size` values, the new ones all bytes zero.
    void growTo(std::size_t size)
    {
        while (m_blocks.size() * PerBlock < size)
            addBlock();
        if (size > m_size)
            m_size = size;
    }

    T &operator[](std::size_t i) { return m_blocks[i / PerBlock][i % PerBlock]; }
    const T &operator[](std::size_t i) const { return m_blocks[i / PerBlock][i % PerBlock]; }

    void clear()
    {
        for (T *block : m_blocks)
            SystemMemory::giveBackBlock(block, BlockBytes);
        m_blocks.clear();
        m_blocks.shrink_to_fit();
        m_size = 0;
    }

private:
    void addBlock()
    {
        m_blocks.push_back(static_cast<T *>(SystemMemory::takeBlock(BlockBytes)));
    }

    std::vector<T *> m_blocks;
    std::size_t m_size = 0;
};
