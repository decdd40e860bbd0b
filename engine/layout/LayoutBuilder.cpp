/*
 * Builds a live node tree from a parsed layout description. build() loads the document's sprite
 * sheets, then buildNode() walks the description depth first: it creates a node, applies shared
 * attributes, then kind-specific ones, resolves its handler, attaches it to its parent and reports
 * it to the owner before going on to its children. Along the way it fills the state the later
 * steps rely on: the root, the root's AnimationManager and a map from names to nodes.
 * buildTimelines() runs last because tracks look up nodes in that map. Problems with art are
 * logged and the build goes on, while an unbuildable node or a track without a node ends it with
 * null and a message in m_error.
 */
#include "layout/LayoutBuilder.h"

#include "base/Log.h"
#include "layout/LayoutMemberAssigner.h"
#include "layout/LayoutSchema.h"
#include "layout/LayoutSelectorResolver.h"
#include "layout/LayoutValues.h"
#include "scene/Layer.h"
#include "scene/LayerColor.h"
#include "scene/LayerGradient.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "ui/ClippingNode.h"
#include "ui/ControlButton.h"
#include "ui/DrawNode.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/MenuItemLabel.h"
#include "ui/ParticleSystem.h"
#include "ui/ProgressTimer.h"
#include "ui/RenderTexture.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

namespace engine {
namespace {

// Value readers for attributes the parser has already checked.
bool flag(const LayoutNodeDesc& d, const char* name, bool fallback) {
    // The readers below start from the fallback and ignore the parse result, so they can't report
    // malformed text. They count on the parser having rejected it.
    bool v = fallback;
    if (const std::string* s = d.find(name)) LayoutValues::parseBool(*s, v);
    return v;
}

float number(const LayoutNodeDesc& d, const char* name, float fallback) {
    float v = fallback;
    if (const std::string* s = d.find(name)) LayoutValues::parseFloat(*s, v);
    return v;
}

int integer(const LayoutNodeDesc& d, const char* name, int fallback) {
    int v = fallback;
    if (const std::string* s = d.find(name)) LayoutValues::parseInt(*s, v);
    return v;
}

Color4B color4(const std::string& text) {
    // Channels start at 255, so one that parseColor leaves untouched, such as an alpha the text
    // doesn't give, comes out as full.
    unsigned char c[4] = {255, 255, 255, 255};
    LayoutValues::parseColor(text, c, true);
    return Color4B(c[0], c[1], c[2], c[3]);
}

Color4B color4(const LayoutNodeDesc& d, const char* name, const Color4B& fallback) {
    const std::string* s = d.find(name);
    return s ? color4(*s) : fallback;
}

Color3B color3(const LayoutNodeDesc& d, const char* name, const Color3B& fallback) {
    const std::string* s = d.find(name);
    // Reads the text as a four-channel colour and then converts, so an alpha written in the layout
    // has no effect on attributes read through here.
    return s ? Color3B(color4(*s)) : fallback;
}

Vec2 pair(const std::string& text, const Size& parent) {
    LayoutPair p;
    LayoutValues::parsePair(text, p, true);
    // Each component is resolved against the parent's extent on its own axis: x against the width,
    // y against the height. Callers for which a parent makes no sense, such as those reading
    // anchors or offsets, pass or default to Size::ZERO.
    return Vec2(p.resolve(0, parent.width), p.resolve(1, parent.height));
}

Vec2 pair(const LayoutNodeDesc& d, const char* name, const Vec2& fallback, const Size& parent = Size::ZERO) {
    const std::string* s = d.find(name);
    return s ? pair(*s, parent) : fallback;
}

TextHAlignment hAlign(const LayoutNodeDesc& d) {
    const std::string v = d.get("h-align", "left");
    // Words other than "center" and "right" give Left; vAlign falls back to Top in the same way.
    return v == "center" ? TextHAlignment::Center : v == "right" ? TextHAlignment::Right : TextHAlignment::Left;
}

TextVAlignment vAlign(const LayoutNodeDesc& d) {
    const std::string v = d.get("v-align", "top");
    return v == "center" ? TextVAlignment::Center : v == "bottom" ? TextVAlignment::Bottom : TextVAlignment::Top;
}

void applyLabelText(Label* l, const LayoutNodeDesc& d) {
    if (d.has("max-line-width")) l->setMaxLineWidth(number(d, "max-line-width", 0));
    if (d.has("text-color")) l->setTextColor(color4(d, "text-color", Color4B::WHITE));
    // Either attribute switches the outline on and the other takes its default. An outline-size of
    // 2 alone gives a black outline of 2, and an outline-color alone gives a size of 1. The size
    // is cut to a whole number, so 2.7 becomes 2.
    if (d.has("outline-color") || d.has("outline-size")) {
        l->enableOutline(color4(d, "outline-color", Color4B::BLACK), static_cast<int>(number(d, "outline-size", 1)));
    }
    // One of the three attributes is enough here too: shadow-blur="3" alone gives a
    // half-transparent black shadow offset by (2, -2) with a blur of 3.
    if (d.has("shadow-color") || d.has("shadow-offset") || d.has("shadow-blur")) {
        const Vec2 off = pair(d, "shadow-offset", Vec2(2, -2));
        l->enableShadow(color4(d, "shadow-color", Color4B(0, 0, 0, 128)), Size(off.x, off.y),
                        static_cast<int>(number(d, "shadow-blur", 0)));
    }
}

AnimationManager::Property propertyOf(const std::string& name) {
    if (name == "position") return AnimationManager::Property::Position;
    if (name == "scale") return AnimationManager::Property::Scale;
    if (name == "rotation") return AnimationManager::Property::Rotation;
    if (name == "opacity") return AnimationManager::Property::Opacity;
    if (name == "color") return AnimationManager::Property::Color;
    if (name == "visible") return AnimationManager::Property::Visible;
    // Frame is the catch-all as well as the match for its own name. A new property needs its own
    // test above this line, or its keys would be read as frame names.
    return AnimationManager::Property::Frame;
}

// Packs one keyframe's text into the Value slots for its property: numbers go in v[] from index 0,
// visibility in flag, a frame name in frame. The layout has to match what AnimationManager's
// read() and apply() use for the same property. Only Position uses the parent size.
AnimationManager::Value keyValue(AnimationManager::Property p, const std::string& text, const Size& parent) {
    AnimationManager::Value v;
    switch (p) {
        case AnimationManager::Property::Position: {
            const Vec2 pos = pair(text, parent);
            v.v[0] = pos.x;
            v.v[1] = pos.y;
            break;
        }
        case AnimationManager::Property::Scale:
            LayoutValues::parseScale(text, v.v[0], v.v[1]);
            break;
        case AnimationManager::Property::Rotation:
            LayoutValues::parseFloat(text, v.v[0]);
            break;
        case AnimationManager::Property::Opacity: {
            int o = 255;
            LayoutValues::parseInt(text, o);
            v.v[0] = static_cast<float>(o);
            break;
        }
        case AnimationManager::Property::Color: {
            // Channels are stored on the 0 to 255 scale and not normalised, so (255, 128, 0)
            // becomes 255.0, 128.0, 0.0. Alpha is dropped; opacity is a property of its own.
            const Color4B c = color4(text);
            v.v[0] = c.r;
            v.v[1] = c.g;
            v.v[2] = c.b;
            break;
        }
        case AnimationManager::Property::Visible:
            LayoutValues::parseBool(text, v.flag);
            break;
        case AnimationManager::Property::Frame:
            v.frame = text;
            break;
    }
    return v;
}

}  // namespace

// Keeps a reference to the document, which must outlive the builder. The owner may implement both
// binding interfaces, one or neither: a failed cast leaves a null pointer, and assignMember(),
// resolveHandler() and buildTimelines() test for it and skip that binding.
LayoutBuilder::LayoutBuilder(const LayoutDocument& doc, Ref* owner, const Size& parentSize)
    : m_doc(doc),
      m_owner(owner),
      m_assigner(dynamic_cast<LayoutMemberAssigner*>(owner)),
      m_resolver(dynamic_cast<LayoutSelectorResolver*>(owner)),
      m_parentSize(parentSize) {}

std::string LayoutBuilder::where(int line) const { return m_doc.source + ":" + std::to_string(line) + ": "; }

// Use one builder for one build: the root, manager, name map and error are never reset, so a
// second call would still treat the first tree's root as the root.
Node* LayoutBuilder::build() {
    // Sheets come first because create() looks frames up in the cache by name, and a frame not
    // loaded by then is replaced with a placeholder.
    for (const std::string& sheet : m_doc.sheets) loadSheet(sheet, 0);
    Node* root = buildNode(m_doc.root, nullptr, m_parentSize, false);
    if (!root) return nullptr;
    if (!buildTimelines()) return nullptr;
    return root;
}

// A sheet that fails to load doesn't stop the build. Nodes that name its frames get placeholders
// from frameFor() instead.
void LayoutBuilder::loadSheet(const std::string& sheet, int line) {
    if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) {
        log(LogLevel::Warning, where(line) + "sprite sheet \"" + sheet + "\" could not be loaded");
    }
}

Ref* LayoutBuilder::targetFor(const std::string& which) const {
    // Only the exact word "root" selects the root; other words mean the owner. buildNode() sets
    // m_root before it binds anything, so even the root's own handler or member can target the
    // root.
    return which == "root" ? static_cast<Ref*>(m_root) : m_owner;
}

// Builds one description and everything below it. The parent is null for the root. A null result
// from any depth is passed straight up, so m_error keeps the message of the node that failed.
Node* LayoutBuilder::buildNode(const LayoutNodeDesc& d, Node* parent, const Size& parentSize, bool isStencil) {
    // A node's own sheet must be loaded before create(), which may already need a frame from it.
    if (const std::string* sheet = d.find("sheet")) loadSheet(*sheet, d.line);
    Node* node = create(d);
    if (!node) {
        m_error = where(d.line) + "node kind <" + d.kind + "> cannot be built";
        return nullptr;
    }
    // The first node created is the root. This has to happen before the binding calls below and
    // before the recursion, since both may ask targetFor() for the root.
    if (!m_root) {
        m_root = node;
        m_manager = AnimationManager::create(node);
    }
    applyCommon(node, d, parentSize);
    applyKind(node, d);
    resolveHandler(node, d);
    // A stencil isn't added as a child; it is handed to its ClippingNode further down. Its name,
    // member and handler are still registered like those of other nodes.
    if (parent && !isStencil) parent->addChild(node, integer(d, "z", 0));
    // If a name occurs twice, the node later in reading order replaces the earlier one, and
    // timeline tracks with that name animate the later one.
    if (const std::string* name = d.find("name")) m_named[*name] = node;
    // The owner receives the node with its attributes set but before its stencil and children
    // exist, so code reacting to the assignment can't look for descendants yet.
    assignMember(node, d);

    // Read only after applyCommon() and applyKind() have run, because both can change the size
    // that the stencil's relative values are resolved against.
    const Size own = node->getContentSize();
    if (d.stencil) {
        Node* stencil = buildNode(*d.stencil, node, own, true);
        if (!stencil) return nullptr;
        if (auto* clip = dynamic_cast<ClippingNode*>(node)) clip->setStencil(stencil);
    }
    // Children of a scroll view go into its container, and their relative sizes and positions use
    // the container's size, not the visible window's.
    auto* scroll = dynamic_cast<ScrollView*>(node);
    Node* container = scroll ? scroll->getContainer() : node;
    for (const LayoutNodeDesc& c : d.children) {
        if (!buildNode(c, container, container->getContentSize(), false)) return nullptr;
    }
    return node;
}

// Sets only the attributes that are present, so a node keeps its class's own defaults for the
// rest. Size and position may be relative to the parent; the anchor is a plain pair.
void LayoutBuilder::applyCommon(Node* node, const LayoutNodeDesc& d, const Size& parentSize) {
    if (const std::string* size = d.find("size")) {
        const Vec2 s = pair(*size, parentSize);
        // These classes take their outer size through setters of their own. For a ScrollView,
        // "size" is the visible window; setContentSize() is used for "container-size" in
        // applyKind().
        if (auto* nine = dynamic_cast<NineSliceSprite*>(node)) {
            nine->setPreferredSize(Size(s.x, s.y));
        } else if (auto* scroll = dynamic_cast<ScrollView*>(node)) {
            scroll->setViewSize(Size(s.x, s.y));
        } else if (auto* button = dynamic_cast<ControlButton*>(node)) {
            button->setPreferredSize(Size(s.x, s.y));
        } else {
            node->setContentSize(Size(s.x, s.y));
        }
    }
    if (d.has("anchor")) node->setAnchorPoint(pair(d, "anchor", Vec2::ZERO));
    if (d.has("ignore-anchor")) node->ignoreAnchorPointForPosition(flag(d, "ignore-anchor", false));
    if (d.has("position")) node->setPosition(pair(d, "position", Vec2::ZERO, parentSize));
    if (const std::string* scale = d.find("scale")) {
        float sx = 1, sy = 1;
        LayoutValues::parseScale(*scale, sx, sy);
        node->setScale(sx, sy);
    }
    if (d.has("rotation")) node->setRotation(number(d, "rotation", 0));
    if (d.has("visible")) node->setVisible(flag(d, "visible", true));
    if (d.has("cascade-opacity")) node->setCascadeOpacityEnabled(flag(d, "cascade-opacity", false));
    if (d.has("cascade-color")) node->setCascadeColorEnabled(flag(d, "cascade-color", false));
    // The cast keeps only the low eight bits (300 would turn into 44), so the number must already
    // lie between 0 and 255.
    if (d.has("opacity")) node->setOpacity(static_cast<uint8_t>(integer(d, "opacity", 255)));
    if (d.has("color")) node->setColor(color3(d, "color", Color3B::WHITE));
    if (d.has("tag")) node->setTag(integer(d, "tag", Node::INVALID_TAG));
    if (const std::string* name = d.find("name")) node->setName(*name);
}

SpriteFrame* LayoutBuilder::frameFor(const LayoutNodeDesc& d, const char* frameAttr, const char* fileAttr) {
    // A frame name decides alone: when it is given but not in the cache, the result is a
    // placeholder built from that name, and the file attribute isn't tried. Either attribute name
    // may be null to rule that source out, as applyButtonStates() does for files.
    if (const std::string* name = frameAttr ? d.find(frameAttr) : nullptr) {
        if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(*name)) return f;
        log(LogLevel::Warning, where(d.line) + "no sprite frame named \"" + *name + "\"; showing a placeholder");
        Texture* placeholder = Texture::createPlaceholder(*name);
        return SpriteFrame::createWithTexture(placeholder, Rect(Vec2::ZERO, placeholder->getContentSize()));
    }
    if (const std::string* file = fileAttr ? d.find(fileAttr) : nullptr) {
        Texture* t = TextureCache::getInstance()->addImage(*file);
        return SpriteFrame::createWithTexture(t, Rect(Vec2::ZERO, t->getContentSize()));
    }
    return nullptr;
}

// Maps a kind to its factory and reads just the attributes the factory takes as arguments, plus a
// few set right after it; the rest follow in applyCommon() and applyKind(). An unknown kind gives
// null, which buildNode() turns into an error. A new kind needs a branch here, and one in
// applyKind() if it has attributes of its own.
Node* LayoutBuilder::create(const LayoutNodeDesc& d) {
    const std::string& k = d.kind;
    if (k == "node") return Node::create();
    if (k == "layer") return Layer::create();
    if (k == "layer-color") return LayerColor::create();
    if (k == "layer-gradient") {
        // Both colours are created opaque. Their alpha is set separately from start-opacity and
        // end-opacity in applyKind().
        return LayerGradient::create(Color4B(color3(d, "start-color", Color3B::BLACK), 255),
                                     Color4B(color3(d, "end-color", Color3B::BLACK), 255));
    }
    if (k == "sprite") {
        // The rectangle (x, y, width, height) counts only together with "file". With a frame name
        // alone it is ignored and the whole frame is shown.
        if (d.has("rect") && d.has("file")) {
            float r[4];
            LayoutValues::parseList(d.get("rect"), r, 4);
            return Sprite::create(d.get("file"), Rect(r[0], r[1], r[2], r[3]));
        }
        SpriteFrame* frame = frameFor(d, "frame", "file");
        Sprite* s = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create();
        if (s && d.has("frame")) s->setSpriteFrame(d.get("frame"));
        return s;
    }
    if (k == "nine-slice") {
        SpriteFrame* frame = frameFor(d, "frame", "file");
        return frame ? NineSliceSprite::createWithSpriteFrame(frame) : NineSliceSprite::create();
    }
    if (k == "label" || k == "label-ttf") {
        const Vec2 dims = pair(d, "dimensions", Vec2::ZERO);
        const float size = number(d, "font-size", Label::kDefaultFontSize);
        Label* l = k == "label"
                       ? Label::createWithSystemFont(d.get("text"), d.get("font"), size, Size(dims.x, dims.y), hAlign(d), vAlign(d))
                       : Label::createWithTTF(d.get("text"), d.get("font"), size, Size(dims.x, dims.y), hAlign(d), vAlign(d));
        applyLabelText(l, d);
        return l;
    }
    if (k == "label-bmfont") {
        return Label::createWithBMFont(d.get("font"), d.get("text"), hAlign(d), number(d, "max-line-width", 0));
    }
    if (k == "label-atlas") {
        // The character map is taken to begin at '0' unless start-char says otherwise.
        char32_t start = '0';
        LayoutValues::parseChar(d.get("start-char"), start);
        Label* l = Label::createWithCharMap(d.get("char-map"), number(d, "char-width", 0), number(d, "char-height", 0), start);
        l->setString(d.get("text"));
        return l;
    }
    if (k == "progress-timer") return ProgressTimer::create(Sprite::createWithSpriteFrame(frameFor(d, "frame", "file")));
    if (k == "clipping-node") return ClippingNode::create();
    if (k == "draw-node") return DrawNode::create();
    if (k == "particle") return ParticleSystem::create(d.get("file"));
    if (k == "menu") return Menu::create();
    if (k == "menu-item-image") {
        MenuItemImage* item = MenuItemImage::create();
        // A state the layout doesn't name is passed a null frame.
        item->setNormalSpriteFrame(frameFor(d, "normal", "normal-file"));
        item->setSelectedSpriteFrame(frameFor(d, "selected", "selected-file"));
        item->setDisabledSpriteFrame(frameFor(d, "disabled", "disabled-file"));
        return item;
    }
    if (k == "menu-item-label") {
        return MenuItemLabel::create(
            Label::createWithSystemFont(d.get("text"), d.get("font"), number(d, "font-size", Label::kDefaultFontSize)));
    }
    if (k == "control-button") {
        // The button starts without a background; backgrounds, titles and title colours for each
        // state are filled in by applyButtonStates().
        ControlButton* b = ControlButton::create(
            Label::createWithSystemFont(d.get("title"), d.get("font"), number(d, "font-size", Label::kDefaultFontSize)),
            nullptr);
        applyButtonStates(b, d);
        return b;
    }
    // Scroll views, tables and edit boxes start at zero size and get their real one from "size" in
    // applyCommon().
    if (k == "scroll-view") return ScrollView::create(Size::ZERO);
    if (k == "table-view") return TableView::create(nullptr, Size::ZERO);
    if (k == "edit-box") {
        SpriteFrame* bg = frameFor(d, "background", "background-file");
        return EditBox::create(Size::ZERO, bg ? NineSliceSprite::createWithSpriteFrame(bg) : nullptr);
    }
    if (k == "text-field") return TextField::create(d.get("placeholder"), d.get("font"), number(d, "font-size", Label::kDefaultFontSize));
    if (k == "render-texture") {
        // The dimensions are arguments of create(), so "size" is read here ahead of applyCommon().
        // Fractions are cut off: 100.8 becomes 100.
        const Vec2 s = pair(d, "size", Vec2::ZERO);
        return RenderTexture::create(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    return nullptr;
}

// The first matching cast wins, so a class must be tested before any class it derives from;
// TableView stands before ScrollView for that reason. Setters called without a has() test write
// the layout's default, such as flip-x false, while the guarded ones leave the class's default in
// place.
void LayoutBuilder::applyKind(Node* node, const LayoutNodeDesc& d) {
    if (auto* g = dynamic_cast<LayerGradient*>(node)) {
        if (d.has("start-opacity")) g->setStartOpacity(static_cast<uint8_t>(integer(d, "start-opacity", 255)));
        if (d.has("end-opacity")) g->setEndOpacity(static_cast<uint8_t>(integer(d, "end-opacity", 255)));
        if (d.has("vector")) g->setVector(pair(d, "vector", Vec2(0, -1)));
    } else if (auto* s = dynamic_cast<Sprite*>(node)) {
        s->setFlippedX(flag(d, "flip-x", false));
        s->setFlippedY(flag(d, "flip-y", false));
    } else if (auto* n = dynamic_cast<NineSliceSprite*>(node)) {
        if (d.has("insets")) {
            float in[4];
            LayoutValues::parseList(d.get("insets"), in, 4);
            n->setInsets({in[0], in[1], in[2], in[3]});
        }
    } else if (auto* p = dynamic_cast<ProgressTimer*>(node)) {
        p->setType(d.get("type", "radial") == "bar" ? ProgressTimer::Type::Bar : ProgressTimer::Type::Radial);
        p->setPercentage(number(d, "percentage", 0));
        if (d.has("midpoint")) p->setMidpoint(pair(d, "midpoint", Vec2(0.5f, 0.5f)));
        if (d.has("bar-change-rate")) p->setBarChangeRate(pair(d, "bar-change-rate", Vec2(1, 1)));
        p->setReverseDirection(flag(d, "reverse", false));
    } else if (auto* c = dynamic_cast<ClippingNode*>(node)) {
        c->setInverted(flag(d, "inverted", false));
        c->setAlphaThreshold(number(d, "alpha-threshold", 1));
    } else if (auto* menu = dynamic_cast<Menu*>(node)) {
        menu->setEnabled(flag(d, "enabled", true));
        // Touch swallowing is touched only when the layout mentions it, unlike "enabled", which is
        // set on each menu.
        if (d.has("swallow")) menu->setTouchesSwallows(flag(d, "swallow", true));
    } else if (auto* item = dynamic_cast<MenuItem*>(node)) {
        item->setEnabled(flag(d, "enabled", true));
        if (d.has("style")) item->setActivationStyle(integer(d, "style", MenuItem::kDefaultActivationStyle));
        if (auto* label = dynamic_cast<MenuItemLabel*>(item)) {
            if (d.has("disabled-color")) label->setDisabledColor(color3(d, "disabled-color", Color3B::GRAY));
        }
    } else if (auto* button = dynamic_cast<ControlButton*>(node)) {
        button->setEnabled(flag(d, "enabled", true));
        button->setSelected(flag(d, "selected", false));
        button->setZoomOnTouchDown(flag(d, "zoom-on-touch", false));
    } else if (auto* table = dynamic_cast<TableView*>(node)) {
        table->setDirection(d.get("direction", "vertical") == "horizontal" ? ScrollView::Direction::Horizontal
                                                                            : ScrollView::Direction::Vertical);
        table->setVerticalFillOrder(d.get("fill-order", "bottom-up") == "top-down" ? TableView::VerticalFillOrder::TopDown
                                                                                   : TableView::VerticalFillOrder::BottomUp);
        table->setBounceable(flag(d, "bounce", true));
        table->setTouchEnabled(flag(d, "touch-enabled", true));
    } else if (auto* scroll = dynamic_cast<ScrollView*>(node)) {
        const std::string dir = d.get("direction", "both");
        scroll->setDirection(dir == "horizontal" ? ScrollView::Direction::Horizontal
                             : dir == "vertical" ? ScrollView::Direction::Vertical
                                                 : ScrollView::Direction::Both);
        // This has to be done before buildNode() goes on to the children, which are laid out
        // against the container's size.
        if (d.has("container-size")) {
            const Vec2 c = pair(d, "container-size", Vec2::ZERO);
            scroll->setContentSize(Size(c.x, c.y));
        }
        if (d.has("offset")) scroll->setContentOffset(pair(d, "offset", Vec2::ZERO));
        scroll->setBounceable(flag(d, "bounce", true));
        scroll->setTouchEnabled(flag(d, "touch-enabled", true));
    } else if (auto* box = dynamic_cast<EditBox*>(node)) {
        applyEditBox(box, d);
    } else if (auto* field = dynamic_cast<TextField*>(node)) {
        field->setString(d.get("text"));
        if (d.has("dimensions")) {
            const Vec2 dims = pair(d, "dimensions", Vec2::ZERO);
            field->ignoreContentAdaptWithSize(false);
            field->setTextAreaSize(Size(dims.x, dims.y));
        }
        field->setTextHorizontalAlignment(hAlign(d));
        field->setTextVerticalAlignment(vAlign(d));
        if (d.has("text-color")) field->setTextColor(color4(d, "text-color", Color4B::WHITE));
        if (d.has("placeholder-color")) field->setPlaceHolderColor(color4(d, "placeholder-color", Color4B::GRAY));
        if (d.has("max-length")) {
            field->setMaxLengthEnabled(true);
            field->setMaxLength(integer(d, "max-length", 0));
        }
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(node)) {
        ps->setAutoRemoveOnFinish(flag(d, "auto-remove", false));
        // Only an explicit active="false" stops the system; otherwise it stays as create() left
        // it.
        if (!flag(d, "active", true)) ps->stopSystem();
    }
    addPrimitives(node, d);
}

// Issues the draw calls in description order; for a node that isn't a DrawNode it does nothing.
// Coordinates are resolved without a parent size. A shape word not listed here draws nothing.
void LayoutBuilder::addPrimitives(Node* node, const LayoutNodeDesc& d) {
    auto* draw = dynamic_cast<DrawNode*>(node);
    if (!draw) return;
    for (const LayoutPrimitiveDesc& p : d.primitives) {
        // Positions are required: find() is dereferenced without a test, so the parser must have
        // made sure the attribute exists. The two readers below accept absence, giving a fully
        // transparent colour and 0.
        auto vec = [&](const char* name) { return pair(*p.find(name), Size::ZERO); };
        auto col = [&](const char* name) {
            const std::string* s = p.find(name);
            return s ? Color4F(color4(*s)) : Color4F(0, 0, 0, 0);
        };
        auto num = [&](const char* name) {
            float v = 0;
            if (const std::string* s = p.find(name)) LayoutValues::parseFloat(*s, v);
            return v;
        };
        if (p.shape == "solid-rect") {
            draw->drawSolidRect(vec("origin"), vec("dest"), col("color"));
        } else if (p.shape == "polygon") {
            std::vector<float> xy;
            LayoutValues::parsePoints(*p.find("points"), xy, 3);
            std::vector<Vec2> pts;
            // Takes the flat list two numbers at a time: six numbers give points at indices 0, 2
            // and 4. The i + 1 bound keeps a leftover odd number from being read as half a point.
            for (size_t i = 0; i + 1 < xy.size(); i += 2) pts.emplace_back(xy[i], xy[i + 1]);
            draw->drawPolygon(pts.data(), static_cast<int>(pts.size()), col("fill"), num("border-width"), col("border-color"));
        } else if (p.shape == "dot") {
            draw->drawDot(vec("pos"), num("radius"), col("color"));
        } else if (p.shape == "segment") {
            draw->drawSegment(vec("from"), vec("to"), num("radius"), col("color"));
        }
    }
}

// The owner does the resolving even when handler-target is "root"; the target is only passed along
// to it. A null result leaves the node without a handler and isn't logged. Nodes that are neither
// a MenuItem nor a Control ignore the attribute.
void LayoutBuilder::resolveHandler(Node* node, const LayoutNodeDesc& d) {
    const std::string* name = d.find("handler");
    if (!name || !m_resolver) return;
    Ref* target = targetFor(d.get("handler-target", "owner"));
    if (auto* item = dynamic_cast<MenuItem*>(node)) {
        if (MenuHandler h = m_resolver->onResolveCCBCCMenuItemSelector(target, name->c_str())) item->setCallback(h);
    } else if (auto* button = dynamic_cast<Control*>(node)) {
        if (ControlHandler h = m_resolver->onResolveCCBCCControlSelector(target, name->c_str())) {
            // Controls are bound to this one event only; other control events have to be connected
            // in code.
            button->addHandlerForControlEvents(h, ControlEvent::TouchUpInside);
        }
    }
}

void LayoutBuilder::applyButtonStates(ControlButton* b, const LayoutNodeDesc& d) {
    // The suffix is added to each attribute's base name, so "-disabled" reads title-disabled,
    // title-color-disabled and background-disabled, while the empty one reads the plain names for
    // the normal state. States the layout doesn't mention aren't set.
    const std::pair<const char*, ControlState> states[] = {{"", ControlState::Normal},
                                                          {"-highlighted", ControlState::Highlighted},
                                                          {"-disabled", ControlState::Disabled},
                                                          {"-selected", ControlState::Selected}};
    for (const auto& st : states) {
        const std::string suffix = st.first;
        if (const std::string* title = d.find("title" + suffix)) b->setTitleForState(*title, st.second);
        if (d.has("title-color" + suffix)) {
            b->setTitleColorForState(color3(d, ("title-color" + suffix).c_str(), Color3B::WHITE), st.second);
        }
        const std::string bgAttr = "background" + suffix;
        if (SpriteFrame* frame = frameFor(d, bgAttr.c_str(), nullptr)) {
            // Each state gets a sprite of its own, but all of them share the one "insets"
            // attribute.
            NineSliceSprite* bg = NineSliceSprite::createWithSpriteFrame(frame);
            if (d.has("insets")) {
                float in[4];
                LayoutValues::parseList(d.get("insets"), in, 4);
                bg->setInsets({in[0], in[1], in[2], in[3]});
            }
            b->setBackgroundSpriteForState(bg, st.second);
        }
    }
}

void LayoutBuilder::applyEditBox(EditBox* box, const LayoutNodeDesc& d) {
    // These tables are built once, on the first call. Lookups use at(), which throws
    // std::out_of_range for an unknown word, so the words here must cover what the parser accepts;
    // extend both together.
    static const std::map<std::string, EditBox::InputMode> modes = {
        {"any", EditBox::InputMode::Any},          {"email", EditBox::InputMode::EmailAddress},
        {"numeric", EditBox::InputMode::Numeric},  {"phone", EditBox::InputMode::PhoneNumber},
        {"url", EditBox::InputMode::Url},          {"decimal", EditBox::InputMode::Decimal},
        {"single-line", EditBox::InputMode::SingleLine}};
    static const std::map<std::string, EditBox::InputFlag> flags = {
        {"password", EditBox::InputFlag::Password},
        {"sensitive", EditBox::InputFlag::Sensitive},
        {"initial-caps-word", EditBox::InputFlag::InitialCapsWord},
        {"initial-caps-sentence", EditBox::InputFlag::InitialCapsSentence},
        {"initial-caps-all-characters", EditBox::InputFlag::InitialCapsAllCharacters}};
    static const std::map<std::string, EditBox::KeyboardReturnType> returns = {
        {"default", EditBox::KeyboardReturnType::Default}, {"done", EditBox::KeyboardReturnType::Done},
        {"send", EditBox::KeyboardReturnType::Send},       {"search", EditBox::KeyboardReturnType::Search},
        {"go", EditBox::KeyboardReturnType::Go}};
    if (d.has("input-mode")) box->setInputMode(modes.at(d.get("input-mode")));
    if (d.has("input-flag")) box->setInputFlag(flags.at(d.get("input-flag")));
    if (d.has("return-type")) box->setReturnType(returns.at(d.get("return-type")));
    if (d.has("font")) box->setFontName(d.get("font").c_str());
    if (d.has("font-size")) box->setFontSize(static_cast<int>(number(d, "font-size", Label::kDefaultFontSize)));
    if (d.has("font-color")) box->setFontColor(color3(d, "font-color", Color3B::WHITE));
    if (d.has("placeholder-color")) box->setPlaceholderFontColor(color3(d, "placeholder-color", Color3B::GRAY));
    if (d.has("max-length")) box->setMaxLength(integer(d, "max-length", 0));
    // Placeholder and text are set even when the layout leaves them out.
    box->setPlaceHolder(d.get("placeholder").c_str());
    box->setText(d.get("text").c_str());
}

void LayoutBuilder::assignMember(Node* node, const LayoutNodeDesc& d) {
    const std::string* member = d.find("member");
    if (!member || !m_assigner) return;
    // "bind" chooses the object whose member is meant, but the call always goes to the owner, as
    // the one implementing the assigner.
    m_assigner->onAssignCCBMemberVariable(targetFor(d.get("bind", "owner")), member->c_str(), node);
}

// Converts each timeline description into AnimationManager's form, with node names, key texts and
// handler names resolved once, here. It needs the finished tree; an unknown node name makes the
// whole build fail.
bool LayoutBuilder::buildTimelines() {
    for (const LayoutTimelineDesc& td : m_doc.timelines) {
        AnimationManager::Timeline t;
        t.name = td.name;
        t.duration = td.duration;
        t.next = td.next;
        for (const LayoutTrackDesc& tr : td.tracks) {
            AnimationManager::Track track;
            // An empty name means the root. For an unknown name the map's operator[] yields a null
            // pointer, which the test below turns into an error.
            Node* node = tr.node.empty() ? m_root : m_named[tr.node];
            if (!node) {
                m_error = where(tr.line) + "the track names no node called \"" + tr.node + "\"";
                return false;
            }
            track.node = node;
            track.property = propertyOf(tr.property);
            // Position keys use the same reference size as the node's own position: the parent's
            // content size, or the size given to the constructor for the root, which has no parent
            // yet.
            const Size parent = node->getParent() ? node->getParent()->getContentSize() : m_parentSize;
            for (const LayoutKeyframeDesc& k : tr.keys) {
                track.keys.push_back({k.time, keyValue(track.property, k.value, parent), k.easing, k.rate});
            }
            t.tracks.push_back(std::move(track));
        }
        for (const LayoutCallbackDesc& cb : td.callbacks) {
            CallFuncHandler handler =
                m_resolver ? m_resolver->onResolveCCBCCCallFuncSelector(targetFor(cb.target), cb.handler.c_str()) : nullptr;
            // Callbacks that don't resolve are dropped. The rest keep the description's order
            // without sorting, and AnimationManager expects them in time order, so the description
            // must already be sorted.
            if (handler) t.callbacks.push_back({cb.time, handler});
        }
        m_manager->addTimeline(std::move(t));
        // If several timelines are marked autoplay, the last one wins. It is only noted here and
        // started after the loop, when a timeline named by "next" has been added too, even if it
        // is declared later.
        if (td.autoplay) m_manager->setAutoPlaySequenceName(td.name);
    }
    // Must come before anything plays: it records the values nodes return to, and a running
    // timeline would already have changed them.
    m_manager->captureBaseValues();
    if (!m_manager->getAutoPlaySequenceName().empty()) {
        m_manager->runAnimationsForSequenceNamed(m_manager->getAutoPlaySequenceName());
    }
    return true;
}

}  // namespace engine
