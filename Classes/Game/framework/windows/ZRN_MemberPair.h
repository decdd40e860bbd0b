#pragma once

#include <string>

#include "base/Ref.h"

namespace engine
{
class Node;
}

// One named node of a custom window's layout. The node is not retained: it lives as long as
// the window's node tree.
class ZRN_MemberPair : public engine::Ref
{
public:
    // Autoreleased.
    static ZRN_MemberPair* create(engine::Node* node, const std::string& name);

    engine::Node* getNode() const { return m_pNode; }
    const std::string& getName() const { return m_strName; }

private:
    ZRN_MemberPair(engine::Node* node, const std::string& name);

    engine::Node* m_pNode;
    std::string m_strName;
};
