/*
 * Wraps a RefVector<Ref> in an object that is itself reference counted, so a list can be shared
 * and autoreleased like its elements. Each call forwards to the vector, which does the retaining
 * and releasing and sets the rules for null and out-of-range arguments.
 */
#pragma once

#include "base/Ref.h"
#include "base/RefVector.h"

#include <cstddef>

namespace engine {

// Untyped retaining array of Ref*, itself reference counted.
class RefArray : public Ref {
public:
    using iterator = RefVector<Ref>::iterator;
    using const_iterator = RefVector<Ref>::const_iterator;

    static RefArray* create();
    static RefArray* createWithCapacity(std::size_t capacity);

    std::size_t count() const { return m_items.size(); }
    std::size_t capacity() const { return m_items.capacity(); }
    // Null when the index is out of range; getLastObject likewise gives null on an empty array.
    Ref* objectAtIndex(std::size_t index) const { return m_items.at(index); }
    Ref* getLastObject() const { return m_items.back(); }
    bool containsObject(const Ref* object) const { return m_items.contains(object); }
    // Index of the object, or -1.
    long indexOfObject(const Ref* object) const { return m_items.getIndex(object); }

    void addObject(Ref* object) { m_items.pushBack(object); }
    void addObjectsFromArray(const RefArray* other);
    // An index past the end appends, whereas setObject ignores one.
    void insertObject(Ref* object, std::size_t index) { m_items.insert(index, object); }
    void setObject(Ref* object, std::size_t index) { m_items.replace(index, object); }
    // Removes the first occurrence only; duplicates stay, each with its own retain.
    void removeObject(Ref* object) { m_items.eraseObject(object); }
    void removeObjectAtIndex(std::size_t index) { m_items.erase(index); }
    void removeLastObject() { m_items.popBack(); }
    void removeAllObjects() { m_items.clear(); }
    void exchangeObjectAtIndex(std::size_t a, std::size_t b) { m_items.swap(a, b); }
    void reverseObjects() { m_items.reverse(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    const RefVector<Ref>& items() const { return m_items; }

private:
    // Private, so instances come from the create functions and start out autoreleased.
    RefArray() = default;
    RefVector<Ref> m_items;
};

} // namespace engine
