/*
 * Draws text made of differently styled runs, with one label per piece of a run. Edits to the runs
 * or the layout settings set a dirty flag; the next visit or formatText() then drops the old
 * labels, forms rows of new ones and places them as protected children. Those live in a list apart
 * from Node's own, so the widget itself passes enter, exit, cleanup, drawing and displayed colour
 * and opacity on to them. The list is kept in local z order, which visit() relies on.
 */
#include "ui/RichText.h"

#include "base/Log.h"
#include "scene/Renderer.h"
#include "ui/Label.h"
#include "ui/TextMetrics.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {

// The bytes of the space at `pos` where lines may break (as TextMetrics breaks them), or 0.
std::size_t breakSpaceAt(const std::string& text, std::size_t pos)
{
    // `pos` must lie inside the text; the row builder tests that before it calls.
    if (text[pos] == ' ' || text[pos] == '\t')
        return 1;
    return text.compare(pos, 3, "\xE3\x80\x80") == 0 ? 3 : 0; // U+3000
}

// The label that draws one piece of a text run. A one-line piece keeps its trailing spaces (a
// label leaves them out of its width), so that the next run starts after them.
Node* createTextRenderer(const RichElementText& element, const std::string& text)
{
    Label* label = Label::createWithSystemFont(text, element.getFontName(), element.getFontSize());
    if (!label)
        return nullptr;
    // "ab " gives a label as wide as "ab", so the label is widened to the measured advance, space
    // included. Text with a "\n" is left alone, as one advance for the whole string is not its
    // width.
    if (text.find('\n') == std::string::npos) {
        const float advance = TextMetrics::forFont(element.getFontSize()).measure(text);
        if (advance > label->getContentSize().width)
            label->setDimensions(advance, 0.f);
    }
    label->setColor(element.getColor());
    label->setOpacity(element.getOpacity());
    return label;
}

// Sets a node's parent link; Node keeps it protected, and the widget links the children it
// keeps apart from Node's own list.
struct ParentLink : Node {
    static void set(Node* child, Node* parent)
    {
        // C++ lets a derived class name a protected member only through itself, hence
        // &ParentLink::setParent. The pointer still has Node's type, so it can be called on a
        // child that is no ParentLink.
        void (Node::*link)(Node*) = &ParentLink::setParent;
        (child->*link)(parent);
    }
};

} // namespace

// ---------------------------------------------------------------- elements

bool RichElement::init(int tag, const Color3B& color, uint8_t opacity)
{
    m_tag = tag;
    m_color = color;
    m_opacity = opacity;
    return true;
}

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize)
{
    RichElementText* element = new (std::nothrow) RichElementText();
    if (element && element->init(tag, color, opacity, text, fontName, fontSize)) {
        // The caller gets no reference of its own: whoever keeps the element past the autorelease
        // has to retain it.
        element->autorelease();
        return element;
    }
    delete element;
    return nullptr;
}

bool RichElementText::init(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                           const std::string& fontName, float fontSize)
{
    if (!RichElement::init(tag, color, opacity))
        return false;
    // An empty text is accepted; both ways of forming rows pass over it without making a label.
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    return true;
}

// ---------------------------------------------------------------- widget

bool RichText::init()
{
    if (!Node::init())
        return false;
    // Called from here and not from a constructor, where a subclass's override would not be
    // reached yet.
    initRenderer();
    return true;
}

RichText::~RichText()
{
    // A label held elsewhere can outlive the widget, and its parent link would then dangle.
    for (Node* child : m_protectedChildren)
        ParentLink::set(child, nullptr);
}

void RichText::initRenderer() {}

void RichText::pushBackElement(RichElement* element)
{
    if (!element)
        return;
    m_elements.pushBack(element);
    markFormatDirty();
}

void RichText::insertElement(RichElement* element, std::size_t index)
{
    if (!element)
        return;
    // An index past the end appends: 9 in a list of 3 becomes 3.
    m_elements.insert(std::min(index, m_elements.size()), element);
    markFormatDirty();
}

void RichText::removeElement(std::size_t index)
{
    if (index >= m_elements.size())
        return;
    m_elements.erase(index);
    markFormatDirty();
}

void RichText::removeElement(RichElement* element)
{
    const long index = m_elements.getIndex(element);
    if (index >= 0)
        removeElement(static_cast<std::size_t>(index));
}

void RichText::removeAllElements()
{
    // The old labels stay in place until the next format, which with content adapt on then reports
    // a size of 0 by 0.
    m_elements.clear();
    markFormatDirty();
}

void RichText::setVerticalSpace(float space)
{
    if (space != m_verticalSpace) {
        m_verticalSpace = space;
        markFormatDirty();
    }
}

void RichText::ignoreContentAdaptWithSize(bool ignore)
{
    if (ignore == m_ignoreSize)
        return;
    m_ignoreSize = ignore;
    markFormatDirty();
    // Has to come after the new mode is stored, since setContentSize() chooses between custom and
    // renderer size by it. Turning adapt on shows the last laid-out size until the next format.
    setContentSize(m_customSize);
}

void RichText::setContentSize(const Size& size)
{
    // Rows depend on the width only.
    if (!m_ignoreSize && size.width != m_customSize.width)
        markFormatDirty();
    // Recorded even while content adapt is on, so that turning it off later wraps at this size.
    m_customSize = size;
    Node::setContentSize(m_ignoreSize ? m_rendererSize : m_customSize);
}

void RichText::updateContentSizeWithTextureSize(const Size& size)
{
    // Node's version is called directly: the override would store the size of the text as the
    // custom size.
    Node::setContentSize(m_ignoreSize ? size : m_customSize);
}

void RichText::formatText()
{
    if (!m_formatDirty)
        return;
    // Cleared before the work, so that a change made while the rows are formed or placed marks the
    // widget again and is not lost.
    m_formatDirty = false;
    formRows();
    formarRenderers();
}

void RichText::formRows()
{
    // This takes out every protected child, those added by other code through addProtectedChild()
    // included.
    removeAllProtectedChildren();
    m_elementRenders.clear();
    if (!m_ignoreSize) {
        formRowsAt(m_customSize.width);
        return;
    }
    // One row is added even when there are no runs, because formarRenderers() takes front()
    // without a test. Here a run stays whole, with any "\n" inside its label.
    m_elementRenders.emplace_back();
    for (RichElement* element : m_elements) {
        if (element->getType() != RichElement::Type::Text)
            continue;
        const auto& run = static_cast<const RichElementText&>(*element);
        if (!run.getText().empty())
            if (Node* renderer = createTextRenderer(run, run.getText()))
                m_elementRenders.back().pushBack(renderer);
    }
}

void RichText::formRowsAt(float width)
{
    // A width of 0 or less leaves the rows unbounded: only "\n" breaks.
    const bool bounded = width > 0.f;
    m_elementRenders.emplace_back();
    // The width still free in the current row. With a width of 100 and characters 10 wide, "Hello
    // " leaves 40. The next run, "big world", is then split: "big" ends this row, the space is
    // dropped, and "world" starts a new row and leaves 50.
    float left = width;
    auto newRow = [&] {
        m_elementRenders.emplace_back();
        left = width;
    };
    for (RichElement* element : m_elements) {
        if (element->getType() != RichElement::Type::Text)
            continue;
        const auto& run = static_cast<const RichElementText&>(*element);
        const TextMetrics metrics = TextMetrics::forFont(run.getFontSize());
        std::string text = run.getText();
        while (!text.empty()) {
            const bool rowUsed = !m_elementRenders.back().empty();
            // When not even the first character fits, the run is tried again on a fresh row. An
            // empty row is exempt, or a character wider than the row would open rows forever. The
            // test for `left` also keeps 0 from reaching layout(), where it stands for no limit.
            if (bounded && rowUsed &&
                (left <= 0.f || metrics.measure(TextMetrics::truncateCharacters(text, 1)) > left)) {
                newRow();
                continue;
            }
            const std::vector<TextLine> lines = metrics.layout(text, bounded ? left : 0.f);
            if (lines.size() <= 1) {
                // The rest of the run fits, trailing spaces included.
                if (Node* renderer = createTextRenderer(run, text))
                    m_elementRenders.back().pushBack(renderer);
                // Trailing spaces count here, so `left` can drop below 0; the next run then opens
                // a new row.
                left -= metrics.measure(text);
                break;
            }
            std::string piece = lines.front().text;
            // The next line starts after the piece, the spaces of the break and one "\n".
            std::size_t next = text.compare(0, piece.size(), piece) == 0 ? piece.size() : 0;
            while (next < text.size() && breakSpaceAt(text, next) > 0)
                next += breakSpaceAt(text, next);
            // Just one "\n" is taken per pass. In "a\n\nb" the second pass finds an empty piece
            // and makes no label, which leaves an empty row between "a" and "b".
            if (next < text.size() && text[next] == '\n')
                ++next;
            if (next == 0) {
                // Never stall: a row takes at least one character.
                piece = TextMetrics::truncateCharacters(text, 1);
                next = piece.size();
            }
            if (!piece.empty())
                if (Node* renderer = createTextRenderer(run, piece))
                    m_elementRenders.back().pushBack(renderer);
            text.erase(0, next);
            // Opened even when the break used up the run, so that a run ending in "\n" sends the
            // next one to a new row.
            newRow();
        }
    }
}

void RichText::formarRenderers()
{
    if (m_ignoreSize) {
        const RefVector<Node>& row = m_elementRenders.front();
        setVirtualRendererSize(Size(placeRow(row, 0.f), rowHeight(row)));
    } else {
        // y runs down from the custom height. With height 100, no vertical space and rows 20 and
        // 30 high, the rows land at 80 and 50 and the reported height is 50. Rows that pass the
        // bottom get a negative y; nothing is cut off here.
        float y = m_customSize.height;
        for (const RefVector<Node>& row : m_elementRenders) {
            y -= rowHeight(row) + m_verticalSpace;
            placeRow(row, y);
        }
        setVirtualRendererSize(Size(m_customSize.width, m_customSize.height - y));
    }
    // The placed labels are now held by the protected list, so the rows are no longer needed.
    m_elementRenders.clear();
    updateContentSizeWithTextureSize(m_rendererSize);
}

float RichText::rowHeight(const RefVector<Node>& row)
{
    float height = 0.f;
    for (Node* renderer : row)
        height = std::max(height, renderer->getContentSize().height);
    return height;
}

float RichText::placeRow(const RefVector<Node>& row, float y)
{
    float x = 0.f;
    for (Node* renderer : row) {
        renderer->setAnchorPoint(Vec2(0.f, 0.f));
        renderer->setPosition(x, y);
        addProtectedChild(renderer, 1);
        // The content width includes the trailing spaces added by createTextRenderer(). Widths of
        // 60 and 30 give x = 0 and 60, and a returned width of 90.
        x += renderer->getContentSize().width;
    }
    return x;
}

// ---------------------------------------------------------------- protected children

void RichText::addProtectedChild(Node* child, int localZOrder)
{
    // A node with a parent is refused, so that it never stands in two child lists.
    if (!child || child->getParent() || child == this) {
        ENGINE_ASSERT_LOG(false, "addProtectedChild of a null node or one that has a parent");
        return;
    }
    // Set before the insertion, which sorts by it.
    child->setLocalZOrder(localZOrder);
    insertProtected(child);
    ParentLink::set(child, this);
    if (m_cascadeColorEnabled)
        child->updateDisplayedColor(m_displayedColor);
    if (m_cascadeOpacityEnabled)
        child->updateDisplayedOpacity(m_displayedOpacity);
    // In a running widget the child has missed both enter calls, so it gets them now; otherwise
    // the widget's own onEnter() passes them on later.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void RichText::insertProtected(Node* child)
{
    // Searches from the back and stops at an equal z, which keeps arrival order among equals: a
    // child of z 1 put into -1, 1, 1, 2 goes to index 3.
    std::size_t index = m_protectedChildren.size();
    while (index > 0 && m_protectedChildren.at(index - 1)->getLocalZOrder() > child->getLocalZOrder())
        --index;
    m_protectedChildren.insert(index, child);
}

void RichText::detachProtected(Node* child)
{
    // Alive until the end of the frame, in case it is running the callback that removes it.
    child->retain();
    child->autorelease();
    // The exit and cleanup calls run while the child is still linked and listed, so its callbacks
    // can still reach the widget through getParent().
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    child->cleanup();
    ParentLink::set(child, nullptr);
    m_protectedChildren.eraseObject(child);
}

void RichText::removeAllProtectedChildren()
{
    // Takes the last child anew each time instead of iterating, since detaching erases from the
    // list and runs callbacks that may change it too.
    while (!m_protectedChildren.empty())
        detachProtected(m_protectedChildren.back());
}

void RichText::removeChild(Node* child, bool cleanup)
{
    if (child && m_protectedChildren.contains(child))
        detachProtected(child);
    else
        Node::removeChild(child, cleanup);
}

void RichText::reorderChild(Node* child, int localZOrder)
{
    if (!child || !m_protectedChildren.contains(child)) {
        Node::reorderChild(child, localZOrder);
        return;
    }
    // Erasing drops the list's reference, which may be the last one.
    RefPtr<Node> keep(child);
    m_protectedChildren.eraseObject(child);
    // Without a parent link, setLocalZOrder() cannot call back into this widget through it. The
    // child gets no exit or enter calls, and it ends up last among those of equal z.
    ParentLink::set(child, nullptr);
    child->setLocalZOrder(localZOrder);
    ParentLink::set(child, this);
    insertProtected(child);
}

void RichText::onEnter()
{
    Node::onEnter();
    // Goes over a copy, because a child's callback may add or remove protected children. The other
    // lifecycle calls below do the same.
    RefVector<Node> children = m_protectedChildren;
    for (Node* child : children)
        child->onEnter();
}

void RichText::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    RefVector<Node> children = m_protectedChildren;
    for (Node* child : children)
        child->onEnterTransitionDidFinish();
}

void RichText::onExitTransitionDidStart()
{
    // On the way out the children go before Node's part, the reverse of entering.
    RefVector<Node> children = m_protectedChildren;
    for (Node* child : children)
        child->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void RichText::onExit()
{
    RefVector<Node> children = m_protectedChildren;
    for (Node* child : children)
        child->onExit();
    Node::onExit();
}

void RichText::cleanup()
{
    Node::cleanup();
    RefVector<Node> children = m_protectedChildren;
    for (Node* child : children)
        child->cleanup();
}

void RichText::visit(Renderer* renderer, const Mat4& parentTransform)
{
    if (!m_visible)
        return;
    // Comes before the transform and the loops, so that they use the new layout. A hidden widget
    // returns earlier and stays dirty until it is shown or formatText() is called.
    formatText();
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    std::size_t i = 0;
    std::size_t p = 0;
    // Each of the first two loops stops at the first z of 0 or more, so both lists must be in z
    // order. Ordinary children from z 0 up are drawn last, over the labels, although those have z
    // 1.
    for (; i < m_children.size() && m_children.at(i)->getLocalZOrder() < 0; ++i)
        m_children.at(i)->visit(renderer, transform);
    for (; p < m_protectedChildren.size() && m_protectedChildren.at(p)->getLocalZOrder() < 0; ++p)
        m_protectedChildren.at(p)->visit(renderer, transform);
    renderer->drawNode(this, transform);
    for (; p < m_protectedChildren.size(); ++p)
        m_protectedChildren.at(p)->visit(renderer, transform);
    for (; i < m_children.size(); ++i)
        m_children.at(i)->visit(renderer, transform);
}

void RichText::updateDisplayedOpacity(uint8_t parentOpacity)
{
    Node::updateDisplayedOpacity(parentOpacity);
    // Runs after Node's update, which brings m_displayedOpacity up to date.
    if (m_cascadeOpacityEnabled)
        for (Node* child : m_protectedChildren)
            child->updateDisplayedOpacity(m_displayedOpacity);
}

void RichText::updateDisplayedColor(const Color3B& parentColor)
{
    Node::updateDisplayedColor(parentColor);
    if (m_cascadeColorEnabled)
        for (Node* child : m_protectedChildren)
            child->updateDisplayedColor(m_displayedColor);
}

void RichText::setCascadeOpacityEnabled(bool enabled)
{
    Node::setCascadeOpacityEnabled(enabled);
    // With cascading off, 255 stands for a fully opaque parent, so the widget's opacity no longer
    // dims the labels.
    for (Node* child : m_protectedChildren)
        child->updateDisplayedOpacity(enabled ? m_displayedOpacity : 255);
}

void RichText::setCascadeColorEnabled(bool enabled)
{
    Node::setCascadeColorEnabled(enabled);
    // White is the neutral parent colour, as 255 is for opacity.
    for (Node* child : m_protectedChildren)
        child->updateDisplayedColor(enabled ? m_displayedColor : Color3B::WHITE);
}

} // namespace engine
