#pragma once

#include <string>

#include "framework/app/CcbProperty.h"

namespace engine
{
class Node;
}

// A named member of a layout and the engine class of its node.
class CcbAssignedMember : public CcbProperty
{
public:
    // Null for an unnamed member.
    static CcbAssignedMember* create(const char* name, engine::Node* node);

    // The engine class of the node ("engine::Label", ...), tested from the most derived kind
    // the layout format knows; "engine::Node" for anything else.
    static const char* getNodeType(engine::Node* node);
    // The engine header that declares that class.
    static const char* getNodeHeader(const std::string& type);

    const std::string& getType() const { return m_strType; }
    // The member's declaration line.
    std::string generalCode(const std::string& indent) const;

private:
    std::string m_strType;
};
