#pragma once

#include <map>
#include <string>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutDocument.h"

namespace engine {

class ControlButton;
class EditBox;
class LayoutMemberAssigner;
class LayoutSelectorResolver;
class Node;
class Ref;
class SpriteFrame;

// Turns a checked description tree into nodes, in reading order, binding members and handlers
// through the owner; then builds the timelines and starts the one that plays on load.
class LayoutBuilder {
public:
    LayoutBuilder(const LayoutDocument& doc, Ref* owner, const Size& parentSize);

    // The root (autoreleased), or null with error().
    Node* build();
    AnimationManager* animationManager() const { return m_manager.get(); }
    const std::string& error() const { return m_error; }

private:
    Node* buildNode(const LayoutNodeDesc& d, Node* parent, const Size& parentSize, bool isStencil);
    Node* create(const LayoutNodeDesc& d);
    void applyCommon(Node* node, const LayoutNodeDesc& d, const Size& parentSize);
    void applyKind(Node* node, const LayoutNodeDesc& d);
    void addPrimitives(Node* node, const LayoutNodeDesc& d);
    void resolveHandler(Node* node, const LayoutNodeDesc& d);
    void applyButtonStates(ControlButton* button, const LayoutNodeDesc& d);
    void applyEditBox(EditBox* box, const LayoutNodeDesc& d);
    void assignMember(Node* node, const LayoutNodeDesc& d);
    Ref* targetFor(const std::string& which) const;
    // The frame named by `frameAttr` or the image named by `fileAttr`; a placeholder (logged)
    // when neither can be found, null when the node names neither.
    SpriteFrame* frameFor(const LayoutNodeDesc& d, const char* frameAttr, const char* fileAttr);
    void loadSheet(const std::string& sheet, int line);
    bool buildTimelines();
    std::string where(int line) const;

    const LayoutDocument& m_doc;
    Ref* m_owner;
    LayoutMemberAssigner* m_assigner;
    LayoutSelectorResolver* m_resolver;
    Size m_parentSize;
    Node* m_root = nullptr;
    RefPtr<AnimationManager> m_manager;
    std::map<std::string, Node*> m_named;
    std::string m_error;
};

}  // namespace engine
