#pragma once

namespace engine {

class Node;
class Ref;

// Implemented by the owner of a layout: receives every node that carries a member name, in
// reading order. `target` is the owner, or the layout's root for document-root bindings.
class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    virtual bool onAssignCCBMemberVariable(Ref* target, const char* memberName, Node* node) = 0;
};

}  // namespace engine
