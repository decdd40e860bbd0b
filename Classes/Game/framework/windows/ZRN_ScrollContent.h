#ifndef ZRN_FRAMEWORK_ZRN_SCROLLCONTENT_H
#define ZRN_FRAMEWORK_ZRN_SCROLLCONTENT_H

namespace engine {
class Node;
class ScrollView;
}

// The scrolling content area the dialogs share: a vertical scroll view laid over an area
// node of the layout, whose content is shown from its top.
class ZRN_ScrollContent {
public:
    // A vertical scroll view of the area's size, without a container, added to the area;
    // null without an area.
    static engine::ScrollView* attachTo(engine::Node* area);
    // Makes `content` the container and scrolls to its top: offset (0, view height - content
    // height), without animation.
    static void showFromTop(engine::ScrollView* view, engine::Node* content);
};

#endif
