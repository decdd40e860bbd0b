#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutDocument.h"

namespace engine {

class Node;
class Ref;

// Reads a layout (engine/docs/layout-format.md) into a node graph for an owner: bytes or a file
// in, the root node (autoreleased) and its animation manager out. The owner (may be null) is
// asked for member binding and handler resolving when it implements LayoutMemberAssigner and
// LayoutSelectorResolver. A layout that cannot be read gives null and getLastError().
class LayoutReader {
public:
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner, const Size& parentSize);
    Node* readNodeGraphFromData(const std::shared_ptr<const std::vector<unsigned char>>& data, Ref* owner,
                                const Size& parentSize, const std::string& sourceName = "<memory>");
    Node* readNodeGraphFromDocument(const LayoutDocument& doc, Ref* owner, const Size& parentSize);

    // The animation manager of the last layout read (null after a failure). The root holds it;
    // retain it to use it from elsewhere.
    AnimationManager* getAnimationManager() const { return m_manager.get(); }
    const std::string& getLastError() const { return m_error; }

private:
    Node* fail(const std::string& error);

    RefPtr<AnimationManager> m_manager;
    std::string m_error;
};

}  // namespace engine
