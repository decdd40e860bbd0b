/*
 * Pairs a node pointer with its name; a caller that keeps the pair beyond the autorelease pool
 * must retain it.
 */
#include "framework/windows/ZRN_MemberPair.h"

ZRN_MemberPair* ZRN_MemberPair::create(engine::Node* node, const std::string& name)
{
    auto* pair = new ZRN_MemberPair(node, name);
    pair->autorelease();
    return pair;
}

ZRN_MemberPair::ZRN_MemberPair(engine::Node* node, const std::string& name)
    : m_pNode(node)
    , m_strName(name)
{
}
