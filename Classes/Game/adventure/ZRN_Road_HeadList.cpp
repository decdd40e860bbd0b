/*
 * Builds an autoreleased, unchanging pair of a name and a partner id; a caller that keeps it must
 * retain it.
 */
#include "adventure/ZRN_Road_HeadList.h"

ZRN_Road_HeadList::ZRN_Road_HeadList(const std::string& name, uint16_t partnerId)
    : m_strName(name), m_nPartnerId(partnerId)
{
}

ZRN_Road_HeadList::~ZRN_Road_HeadList() = default;

ZRN_Road_HeadList* ZRN_Road_HeadList::create(const std::string& name, uint16_t partnerId)
{
    auto* holder = new ZRN_Road_HeadList(name, partnerId);
    holder->autorelease();
    return holder;
}
