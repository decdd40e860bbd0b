/*
 * Shows one label and one background at a time, chosen by the control's state from maps that fall
 * back to the Normal entry. Setters only store into the maps and then call needsLayout, which
 * swaps the shown children, applies title and colour, and works out the size. The touch methods
 * change the highlight, which runs the same layout again, and then send the matching control
 * event. When zooming is on, the scale saved at touch down is put back when the touch ends or is
 * cancelled.
 */
#include "ui/ControlButton.h"

#include <algorithm>
#include <new>

#include "events/EventDispatcher.h"
#include "scene/Director.h"
#include "sprites/NineSliceSprite.h"
#include "ui/ChildSlot.h"
#include "ui/CreateMacros.h"
#include "ui/Label.h"

namespace engine {

// Looks for the state itself, then for Normal, and gives null when neither is there. The pointer
// leads into the map, so it holds only while that entry stays.
template <class T>
T* ControlButton::forState(const std::map<ControlState, T>& map, ControlState state) const {
    auto it = map.find(state);
    if (it == map.end()) it = map.find(ControlState::Normal);
    return it == map.end() ? nullptr : const_cast<T*>(&it->second);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(Label::createWithSystemFont(title, fontName, fontSize), nullptr);
}

ControlButton* ControlButton::create(Label* title, NineSliceSprite* background) {
    ENGINE_RETURN_CREATED(ControlButton, initWithLabelAndBackgroundSprite(title, background));
}

ControlButton* ControlButton::create(NineSliceSprite* background) { return create(nullptr, background); }

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(nullptr, nullptr); }

bool ControlButton::initWithLabelAndBackgroundSprite(Label* title, NineSliceSprite* background) {
    if (!Control::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // A Normal label is made even without a title, so every state has a label to fall back to and
    // a later setTitleForState has something to show.
    Label* label = title ? title : Label::createWithSystemFont("", "", Label::kDefaultFontSize);
    m_titleLabels[ControlState::Normal] = label;
    // The label's text and colour are copied into the maps because needsLayout writes both back
    // from there on each layout; without this the label would lose them.
    m_titles[ControlState::Normal] = label->getString();
    m_titleColors[ControlState::Normal] = label->getColor();
    if (background) m_backgrounds[ControlState::Normal] = background;
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    m_titles[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
    const std::string* t = forState(m_titles, state);
    return t ? *t : std::string();
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    const Color3B* c = forState(m_titleColors, state);
    return c ? *c : Color3B::WHITE;
}

// A null label is ignored, so a state's label can be replaced but not taken away here.
void ControlButton::setTitleLabelForState(Label* label, ControlState state) {
    if (!label) return;
    m_titleLabels[state] = label;
    m_titles[state] = label->getString();  // a label installed for a state shows its own text
    needsLayout();
}

Label* ControlButton::getTitleLabelForState(ControlState state) const {
    const RefPtr<Label>* l = forState(m_titleLabels, state);
    return l ? l->get() : nullptr;
}

std::string ControlButton::getCurrentTitle() const { return getTitleForState(getState()); }

void ControlButton::setBackgroundSpriteForState(NineSliceSprite* sprite, ControlState state) {
    if (!sprite) return;
    m_backgrounds[state] = sprite;
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state) {
    setBackgroundSpriteForState(NineSliceSprite::createWithSpriteFrame(frame), state);
}

NineSliceSprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    const RefPtr<NineSliceSprite>* b = forState(m_backgrounds, state);
    return b ? b->get() : nullptr;
}

void ControlButton::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    needsLayout();
}

void ControlButton::needsLayout() {
    const ControlState state = getState();
    Label* label = getTitleLabelForState(state);
    NineSliceSprite* bg = getBackgroundSpriteForState(state);
    // The label sits at order 1 and the background at 0, so the title is drawn on top. A slot that
    // already holds the right node is left alone.
    ChildSlot::replace(this, m_shownLabel, label, 1);
    ChildSlot::replace(this, m_shownBackground, bg, 0);
    Size size = m_preferredSize;
    if (label) {
        // Set on each layout because states may share one label: a highlighted button without its
        // own label reuses the Normal one, but with the highlighted title and colour. It must come
        // before the size is read below.
        label->setString(getTitleForState(state));
        label->setColor(getTitleColorForState(state));
    }
    // Both sides of the preferred size must be positive, or the whole size is computed. A title of
    // 80 by 20 over a background of 60 by 40 gives max(80 + 24, 60) by max(20 + 4, 40), which is
    // 104 by 40.
    if (size.width <= 0 || size.height <= 0) {
        const Size text = label ? label->getContentSize() : Size::ZERO;
        const Size original = bg ? bg->getOriginalSize() : Size::ZERO;
        size = Size(std::max(text.width + 2 * kMarginH, original.width), std::max(text.height + 2 * kMarginV, original.height));
    }
    setContentSize(size);
    const Vec2 centre(size.width / 2.f, size.height / 2.f);
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->setPosition(centre);
    }
    if (bg) {
        bg->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        bg->setPosition(centre);
        bg->setPreferredSize(size);
    }
}

bool ControlButton::onTouchBegan(Touch* touch, Event* event) {
    if (!Control::onTouchBegan(touch, event)) return false;
    m_inside = true;
    setHighlighted(true);
    if (m_zoomOnTouchDown) {
        // Saved before scaling, so that unzoom returns to the exact value and repeated touches do
        // not build up.
        m_unzoomedScale = getScale();
        setScale(m_unzoomedScale * 1.1f);
    }
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*) {
    if (!m_enabled) return;
    const bool inside = isTouchInside(touch);
    // Crossing the edge sends DragEnter or DragExit once and updates the highlight; moves that
    // stay on one side send DragInside or DragOutside each time.
    if (inside != m_inside) {
        m_inside = inside;
        setHighlighted(inside);
        sendActionsForControlEvents(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
    } else {
        sendActionsForControlEvents(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*) {
    setHighlighted(false);
    // Restored before the test below, so the release is judged against the normal bounds and not
    // the enlarged ones.
    unzoom();
    if (isTouchInside(touch)) {
        Director::getInstance()->getEventDispatcher()->notifyClick(getTag());
        sendActionsForControlEvents(ControlEvent::TouchUpInside);
    } else {
        sendActionsForControlEvents(ControlEvent::TouchUpOutside);
    }
}

void ControlButton::onTouchCancelled(Touch*, Event*) {
    setHighlighted(false);
    unzoom();
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

void ControlButton::unzoom() {
    if (m_zoomOnTouchDown) setScale(m_unzoomedScale);
}

}  // namespace engine
