/*
 * Sets up a vertical scroll view over an area node, then gives it content.
 */
#include "framework/windows/ZRN_ScrollContent.h"

#include "ui/ScrollView.h"

using namespace engine;

ScrollView* ZRN_ScrollContent::attachTo(Node* area)
{
    if (!area)
        return nullptr;
    ScrollView* view = ScrollView::create(area->getContentSize(), nullptr);
    if (!view)
        return nullptr;
    view->setDirection(ScrollView::Direction::Vertical);
    area->addChild(view);
    return view;
}

void ZRN_ScrollContent::showFromTop(ScrollView* view, Node* content)
{
    if (!view || !content)
        return;
    view->setContainer(content);
    // Content 800 high in a view 300 high gets y = 300 - 800 = -500, which lines up their top
    // edges.
    view->setContentOffset(Vec2(0.f, view->getViewSize().height - content->getContentSize().height), false);
}
