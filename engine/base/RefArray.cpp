/*
 * Creates arrays already handed to the autorelease pool, so callers retain what they keep, and
 * appends whole arrays, ignoring null.
 */
#include "base/RefArray.h"

namespace engine {

RefArray* RefArray::create()
{
    auto* array = new RefArray();
    array->autorelease();
    return array;
}

RefArray* RefArray::createWithCapacity(std::size_t capacity)
{
    RefArray* array = create();
    array->m_items.reserve(capacity);
    return array;
}

void RefArray::addObjectsFromArray(const RefArray* other)
{
    if (other)
        m_items.pushBack(other->m_items);
}

} // namespace engine
