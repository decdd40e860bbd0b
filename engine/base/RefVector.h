/*
 * Keeps a list of reference-counted objects alive by holding one retain for each slot, so an
 * object stored twice is retained twice. Every method that adds or drops a slot adjusts the count;
 * reordering and moving leave counts alone. Removal takes the pointer out of the vector before
 * releasing it, because a release can run a destructor that reaches back into this container.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// A std::vector of T* that retains every element it holds (T derives from Ref).
// Null pointers are never stored.
template <class T>
class RefVector {
public:
    using iterator = typename std::vector<T*>::iterator;
    using const_iterator = typename std::vector<T*>::const_iterator;
    using reverse_iterator = typename std::vector<T*>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T*>::const_reverse_iterator;

    RefVector() = default;
    explicit RefVector(std::size_t capacity) { m_data.reserve(capacity); }
    RefVector(std::initializer_list<T*> items)
    {
        for (T* item : items)
            pushBack(item);
    }
    // Copies the pointers, not the objects: both vectors then share them, each with its own
    // retains.
    RefVector(const RefVector& other) : m_data(other.m_data) { retainAll(); }
    // The retains travel with the pointers; the source is emptied so that its destructor does not
    // release them again.
    RefVector(RefVector&& other) noexcept : m_data(std::move(other.m_data)) { other.m_data.clear(); }
    ~RefVector() { clear(); }

    RefVector& operator=(const RefVector& other)
    {
        if (this != &other) {
            // The old elements are released last, so an object present in both lists never drops
            // to 0 in between.
            std::vector<T*> old;
            old.swap(m_data);
            m_data = other.m_data;
            retainAll();
            for (T* item : old)
                item->release();
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept
    {
        if (this != &other) {
            // The elements held so far must be released here, since the move overwrites their
            // pointers.
            clear();
            m_data = std::move(other.m_data);
            other.m_data.clear();
        }
        return *this;
    }

    // Element order may be permuted through mutable iterators (e.g. std::sort); the
    // retains stay with the elements.
    iterator begin() { return m_data.begin(); }
    iterator end() { return m_data.end(); }
    const_iterator begin() const { return m_data.begin(); }
    const_iterator end() const { return m_data.end(); }
    reverse_iterator rbegin() { return m_data.rbegin(); }
    reverse_iterator rend() { return m_data.rend(); }
    const_reverse_iterator rbegin() const { return m_data.rbegin(); }
    const_reverse_iterator rend() const { return m_data.rend(); }

    std::size_t size() const { return m_data.size(); }
    bool empty() const { return m_data.empty(); }
    std::size_t capacity() const { return m_data.capacity(); }
    void reserve(std::size_t n) { m_data.reserve(n); }

    // An index out of range gives null, which is unambiguous because null is never stored.
    T* at(std::size_t index) const { return index < m_data.size() ? m_data[index] : nullptr; }
    T* operator[](std::size_t index) const { return at(index); }
    T* front() const { return m_data.empty() ? nullptr : m_data.front(); }
    T* back() const { return m_data.empty() ? nullptr : m_data.back(); }
    // The raw pointers carry no retain of their own; they are good only while something still
    // holds the objects.
    const std::vector<T*>& data() const { return m_data; }

    bool contains(const T* item) const { return std::find(m_data.begin(), m_data.end(), item) != m_data.end(); }
    // Index of the first occurrence, or -1.
    long getIndex(const T* item) const
    {
        auto it = std::find(m_data.begin(), m_data.end(), item);
        return it == m_data.end() ? -1 : static_cast<long>(it - m_data.begin());
    }
    const_iterator find(const T* item) const { return std::find(m_data.begin(), m_data.end(), item); }

    void pushBack(T* item)
    {
        // Null is dropped silently, so the size may not grow after a call.
        if (!item)
            return;
        item->retain();
        m_data.push_back(item);
    }
    void pushBack(const RefVector& other)
    {
        // Works on a copy because other may be this vector: growing it while iterating would
        // invalidate the loop. Appending [a, b] to itself gives [a, b, a, b].
        std::vector<T*> items = other.m_data;
        for (T* item : items)
            pushBack(item);
    }
    // Inserts before index (clamped to the end).
    void insert(std::size_t index, T* item)
    {
        if (!item)
            return;
        item->retain();
        // With two elements, index 9 is clamped to 2 and the item goes last.
        m_data.insert(m_data.begin() + static_cast<long>(std::min(index, m_data.size())), item);
    }
    void replace(std::size_t index, T* item)
    {
        if (!item || index >= m_data.size())
            return;
        // Retain before release, so replacing an item by itself cannot delete it.
        item->retain();
        T* old = m_data[index];
        m_data[index] = item;
        old->release();
    }
    void popBack()
    {
        if (m_data.empty())
            return;
        // The pointer is saved first, as it is still needed for the release after the slot is
        // gone.
        T* last = m_data.back();
        m_data.pop_back();
        last->release();
    }
    void erase(std::size_t index)
    {
        // An index out of range is ignored, as in replace and swap.
        if (index >= m_data.size())
            return;
        T* item = m_data[index];
        m_data.erase(m_data.begin() + static_cast<long>(index));
        item->release();
    }
    // Removes the first occurrence, or every occurrence when removeAll is set.
    void eraseObject(T* item, bool removeAll = false)
    {
        for (std::size_t i = 0; i < m_data.size();) {
            // After an erase the next element slides into slot i, so i stays put: removing every a
            // from [a, a, b] tests slot 0 three times. Each removed slot gives back one retain.
            if (m_data[i] == item) {
                m_data.erase(m_data.begin() + static_cast<long>(i));
                item->release();
                if (!removeAll)
                    return;
            } else {
                ++i;
            }
        }
    }
    void swap(std::size_t a, std::size_t b)
    {
        if (a < m_data.size() && b < m_data.size())
            std::swap(m_data[a], m_data[b]);
    }
    void reverse() { std::reverse(m_data.begin(), m_data.end()); }
    void clear()
    {
        // Swapping leaves this vector empty before the first release, so code run by a destructor
        // sees no half-released list.
        std::vector<T*> old;
        old.swap(m_data);
        for (T* item : old)
            item->release();
    }

    // Compares pointers slot by slot, so equal contents in different objects do not match.
    bool operator==(const RefVector& other) const { return m_data == other.m_data; }
    bool operator!=(const RefVector& other) const { return m_data != other.m_data; }

private:
    // For use right after m_data was copied from another vector, when the new slots have no
    // retains yet; elsewhere it would count them twice.
    void retainAll()
    {
        for (T* item : m_data)
            item->retain();
    }

    std::vector<T*> m_data;
};

} // namespace engine
