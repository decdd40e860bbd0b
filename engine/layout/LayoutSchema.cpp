/*
 * Holds the rules a layout is checked against: which elements exist, which attributes each
 * accepts, of what type, and what may be nested in it. Small helper functions return lists of
 * attribute rules that several kinds share, and buildKinds() joins them into one table; shapes
 * have a table of their own. Both tables are built on first use and then only read, so the
 * pointers given out by the lookups stay valid. The parser looks up the rule for an element and
 * passes the attribute rules back to checkValue() with the text to test.
 */
#include "layout/LayoutSchema.h"

#include <map>

#include "layout/LayoutValues.h"

namespace engine {
namespace {

using T = LayoutValueType;
using Attrs = std::vector<LayoutAttributeRule>;

LayoutAttributeRule a(const char* name, T type, bool required = false) { return {name, type, {}, required}; }
// Attributes with a fixed set of words are always optional; there is no parameter to require one.
LayoutAttributeRule choice(const char* name, std::vector<std::string> choices) {
    return {name, T::Enum, std::move(choices), false};
}

// Joins rule lists so that a kind can be written as a sum. Nothing removes duplicates: if both
// lists name the same attribute, attribute() finds the one from the left operand.
Attrs operator+(Attrs x, const Attrs& y) {
    x.insert(x.end(), y.begin(), y.end());
    return x;
}

// The attributes that every node kind accepts; add() in buildKinds() puts them in front of the
// kind's own. An entry added here is therefore allowed on all nodes at once, but not on shapes.
const Attrs& common() {
    static const Attrs attrs = {
        a("name", T::String), a("member", T::String), choice("bind", {"owner", "root"}), a("tag", T::Int),
        a("position", T::PairPct), a("anchor", T::Pair), a("scale", T::Scale), a("rotation", T::Float),
        a("visible", T::Bool), a("opacity", T::Opacity), a("color", T::Color3), a("z", T::Int),
        a("ignore-anchor", T::Bool), a("cascade-opacity", T::Bool), a("cascade-color", T::Bool),
    };
    return attrs;
}

// Optional for most kinds; scroll-view, table-view, edit-box and render-texture pass true because
// they cannot go without a size.
Attrs sized(bool required = false) { return {a("size", T::PairPct, required)}; }
// None of the three is required here. A kind that cannot do without an image adds a oneOf group,
// as progress-timer does.
Attrs frameSource() { return {a("frame", T::String), a("file", T::String), a("sheet", T::String)}; }
Attrs handler() { return {a("handler", T::String), choice("handler-target", {"owner", "root"})}; }
Attrs alignment() {
    return {choice("h-align", {"left", "center", "right"}), choice("v-align", {"top", "center", "bottom"})};
}
// Leaves out "font" on purpose of the sum: label takes it as optional, label-ttf requires it, so
// each adds its own rule.
Attrs labelText() {
    return Attrs{a("text", T::String), a("font-size", T::Float), a("dimensions", T::Pair),
                 a("text-color", T::Color4), a("outline-color", T::Color4), a("outline-size", T::Float),
                 a("shadow-color", T::Color4), a("shadow-offset", T::Pair), a("shadow-blur", T::Float),
                 a("max-line-width", T::Float)} +
           alignment();
}

const std::vector<std::string> kButtonStates = {"highlighted", "disabled", "selected"};

// The loop adds three attributes for each of the three states, nine in all, such as
// "title-color-disabled". The names are spelled out in full because the lookup compares whole
// names; the normal state uses the names without a suffix.
Attrs buttonAttrs() {
    Attrs attrs = {a("title", T::String), a("title-color", T::Color3), a("background", T::String),
                   a("sheet", T::String), a("font", T::String), a("font-size", T::Float),
                   a("insets", T::Insets), a("enabled", T::Bool), a("selected", T::Bool),
                   a("zoom-on-touch", T::Bool)};
    for (const std::string& s : kButtonStates) {
        attrs.push_back({"title-" + s, T::String, {}, false});
        attrs.push_back({"title-color-" + s, T::Color3, {}, false});
        attrs.push_back({"background-" + s, T::String, {}, false});
    }
    return attrs + handler() + sized();
}

// Each call of add() makes one entry and returns a reference to it, through which the special
// flags are set afterwards. References into a std::map survive later insertions, so they stay good
// while the table grows. Flags that are not set here keep the defaults of LayoutKindRule.
std::map<std::string, LayoutKindRule> buildKinds() {
    std::map<std::string, LayoutKindRule> k;
    auto add = [&](const char* element, Attrs own) -> LayoutKindRule& {
        LayoutKindRule& rule = k[element];
        rule.element = element;
        rule.attributes = common() + own;
        return rule;
    };
    add("node", sized());
    add("layer", sized());
    add("layer-color", sized());
    add("layer-gradient", sized() + Attrs{a("start-color", T::Color3), a("end-color", T::Color3),
                                            a("start-opacity", T::Opacity), a("end-opacity", T::Opacity),
                                            a("vector", T::Pair)});
    add("sprite", frameSource() + Attrs{a("rect", T::Rect), a("flip-x", T::Bool), a("flip-y", T::Bool)});
    add("nine-slice", frameSource() + sized() + Attrs{a("insets", T::Insets)});
    add("label", labelText() + Attrs{a("font", T::String)});
    add("label-ttf", labelText() + Attrs{a("font", T::String, true)});
    // Does not use labelText(): attributes such as "font-size" or "v-align" are unknown properties
    // here.
    add("label-bmfont", Attrs{a("text", T::String), a("font", T::String, true), a("max-line-width", T::Float),
                              choice("h-align", {"left", "center", "right"})});
    // Everything but the text is required, as the glyphs are cut from an image by cell size and
    // first character.
    add("label-atlas", Attrs{a("text", T::String), a("char-map", T::String, true), a("char-width", T::Float, true),
                             a("char-height", T::Float, true), a("start-char", T::Char, true)});
    // This value and the menuItem flag of the two item kinds belong together: the parser accepts
    // an item only under a kind with this setting, and nothing but items there. A new item kind
    // must set menuItem to be usable at all.
    add("menu", sized() + Attrs{a("enabled", T::Bool), a("swallow", T::Bool)}).children =
        LayoutKindRule::Children::MenuItems;
    {
        LayoutKindRule& s = add("menu-item-image",
                                Attrs{a("normal", T::String), a("selected", T::String), a("disabled", T::String),
                                      a("normal-file", T::String), a("selected-file", T::String),
                                      a("disabled-file", T::String), a("sheet", T::String), a("enabled", T::Bool),
                                      a("style", T::Int)} +
                                    handler());
        s.menuItem = true;
        // One group with two members: the normal image has to come from "normal" or "normal-file",
        // while the selected and disabled images may be left out.
        s.oneOf = {{"normal", "normal-file"}};
    }
    add("menu-item-label", Attrs{a("text", T::String), a("font", T::String), a("font-size", T::Float),
                                 a("disabled-color", T::Color3), a("enabled", T::Bool), a("style", T::Int)} +
                               handler())
        .menuItem = true;
    add("control-button", buttonAttrs());
    {
        LayoutKindRule& s = add("progress-timer",
                                frameSource() + Attrs{choice("type", {"bar", "radial"}), a("percentage", T::Float),
                                                      a("midpoint", T::Pair), a("bar-change-rate", T::Pair),
                                                      a("reverse", T::Bool)});
        // Either attribute satisfies the rule, and giving both is accepted too.
        s.oneOf = {{"frame", "file"}};
    }
    // These two flags decide where the parser accepts a <stencil> and where it accepts shapes; all
    // other kinds refuse them.
    add("clipping-node", sized() + Attrs{a("inverted", T::Bool), a("alpha-threshold", T::Float)}).stencil = true;
    add("draw-node", sized()).primitives = true;
    add("particle", Attrs{a("file", T::String, true), a("auto-remove", T::Bool), a("active", T::Bool)});
    add("scroll-view", sized(true) + Attrs{choice("direction", {"horizontal", "vertical", "both"}),
                                            a("container-size", T::Pair), a("offset", T::Pair),
                                            a("bounce", T::Bool), a("touch-enabled", T::Bool)});
    // With Children::None the parser refuses any child node. Unlike scroll-view, "both" is no
    // valid direction here.
    add("table-view", sized(true) + Attrs{choice("direction", {"horizontal", "vertical"}),
                                           choice("fill-order", {"top-down", "bottom-up"}), a("bounce", T::Bool),
                                           a("touch-enabled", T::Bool)})
        .children = LayoutKindRule::Children::None;
    add("edit-box",
        sized(true) + Attrs{a("background", T::String), a("background-file", T::String), a("sheet", T::String),
                            a("text", T::String), a("placeholder", T::String), a("font", T::String),
                            a("font-size", T::Float), a("font-color", T::Color3), a("placeholder-color", T::Color3),
                            a("max-length", T::Int),
                            choice("input-mode", {"any", "email", "numeric", "phone", "url", "decimal", "single-line"}),
                            choice("input-flag", {"password", "sensitive", "initial-caps-word",
                                                  "initial-caps-sentence", "initial-caps-all-characters"}),
                            choice("return-type", {"default", "done", "send", "search", "go"})});
    add("text-field", alignment() + Attrs{a("text", T::String), a("placeholder", T::String), a("font", T::String),
                                          a("font-size", T::Float), a("dimensions", T::Pair),
                                          a("text-color", T::Color4), a("placeholder-color", T::Color4),
                                          a("max-length", T::Int)});
    add("render-texture", sized(true));
    return k;
}

// The local static is built by the first caller, and the language guarantees that this happens
// once even with several threads.
const std::map<std::string, LayoutKindRule>& kinds() {
    static const std::map<std::string, LayoutKindRule> table = buildKinds();
    return table;
}

// Kept apart from the node kinds so that the parser can tell a misplaced shape from an unknown
// element. The common attributes are not added: "name" or "position" on a <dot> is an unknown
// property.
const std::map<std::string, LayoutKindRule>& shapes() {
    static const std::map<std::string, LayoutKindRule> table = [] {
        std::map<std::string, LayoutKindRule> s;
        auto add = [&](const char* element, Attrs attrs) {
            s[element].element = element;
            s[element].attributes = std::move(attrs);
        };
        add("solid-rect", {a("origin", T::Pair, true), a("dest", T::Pair, true), a("color", T::Color4, true)});
        add("polygon", {a("points", T::Points, true), a("fill", T::Color4, true), a("border-width", T::Float),
                        a("border-color", T::Color4)});
        add("dot", {a("pos", T::Pair, true), a("radius", T::Float, true), a("color", T::Color4, true)});
        add("segment", {a("from", T::Pair, true), a("to", T::Pair, true), a("radius", T::Float, true),
                        a("color", T::Color4, true)});
        return s;
    }();
    return table;
}

}  // namespace

// Null means that the element does not know the attribute, which the parser reports as an unknown
// property. The match is exact and case-sensitive.
const LayoutAttributeRule* LayoutKindRule::attribute(const std::string& name) const {
    for (const auto& s : attributes) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Null for a shape as well as for an unknown name; the caller asks shape() to tell them apart.
const LayoutKindRule* LayoutSchema::kind(const std::string& element) {
    auto it = kinds().find(element);
    return it == kinds().end() ? nullptr : &it->second;
}

const LayoutKindRule* LayoutSchema::shape(const std::string& element) {
    auto it = shapes().find(element);
    return it == shapes().end() ? nullptr : &it->second;
}

// The names come out in sorted order, as the table is a std::map, and shapes are not among them.
std::vector<std::string> LayoutSchema::kindNames() {
    std::vector<std::string> names;
    for (const auto& kv : kinds()) names.push_back(kv.first);
    return names;
}

// Returns the type rule for the values of a track's keys, or null if the property cannot be
// animated on this kind. The first six properties exist on every node and have the same types as
// in common(), so a key takes the same text as the attribute; change both together. "frame" is
// limited to sprites, even though nine-slice and progress-timer have an attribute of that name.
const LayoutAttributeRule* LayoutSchema::animatedProperty(const std::string& property, const std::string& kind) {
    static const Attrs props = {a("position", T::PairPct), a("scale", T::Scale), a("rotation", T::Float),
                                a("opacity", T::Opacity), a("color", T::Color3), a("visible", T::Bool),
                                a("frame", T::String)};
    for (const auto& p : props) {
        if (p.name != property) continue;
        if (property == "frame" && kind != "sprite") return nullptr;
        return &p;
    }
    return nullptr;
}

// Tests whether a text can be read as the rule's type. The parsed results go into locals and are
// dropped; only the yes or no counts. The reason is set before parsing, so it is usually filled on
// success too and means something only when false is returned.
bool LayoutSchema::checkValue(const LayoutAttributeRule& rule, const std::string& v, std::string& why) {
    float f = 0, g = 0, list[4];
    int i = 0;
    bool b = false;
    LayoutPair pair;
    unsigned char rgba[4];
    std::vector<float> points;
    char32_t c = 0;
    switch (rule.type) {
        case T::String:
            return true;
        case T::Int:
            why = "an integer";
            return LayoutValues::parseInt(v, i);
        case T::Float:
            why = "a number";
            return LayoutValues::parseFloat(v, f);
        case T::Bool:
            why = "true or false";
            return LayoutValues::parseBool(v, b);
        case T::Opacity:
            why = "an integer from 0 to 255";
            // The range is looked at only if the text was an integer: 0 and 255 pass, 256 and -1
            // fail.
            return LayoutValues::parseInt(v, i) && i >= 0 && i <= 255;
        case T::Pair:
            why = "two numbers \"x,y\"";
            // Pair and PairPct share one parser; the last argument makes the difference, so
            // "50%,10" is meant for PairPct only.
            return LayoutValues::parsePair(v, pair, false);
        case T::PairPct:
            why = "two numbers or percentages \"x,y\"";
            return LayoutValues::parsePair(v, pair, true);
        case T::Scale:
            why = "a number or two numbers \"sx,sy\"";
            return LayoutValues::parseScale(v, f, g);
        case T::Color3:
            why = "a colour \"#rrggbb\"";
            return LayoutValues::parseColor(v, rgba, false);
        case T::Color4:
            why = "a colour \"#rrggbb\" or \"#rrggbbaa\"";
            return LayoutValues::parseColor(v, rgba, true);
        case T::Rect:
            why = "four numbers \"x,y,w,h\"";
            // Rect and Insets are read the same way, as four numbers; they are separate types for
            // the sake of the message.
            return LayoutValues::parseList(v, list, 4);
        case T::Insets:
            why = "four numbers \"left,top,right,bottom\"";
            return LayoutValues::parseList(v, list, 4);
        case T::Points:
            why = "at least three points \"x,y x,y x,y\"";
            // The last argument is the least number of points, and the message above has to agree
            // with it.
            return LayoutValues::parsePoints(v, points, 3);
        case T::Char:
            why = "exactly one character";
            return LayoutValues::parseChar(v, c);
        case T::Enum: {
            why = "one of";
            for (const std::string& s : rule.choices) {
                // The reason grows while the choices are compared. "one of" is 6 characters long,
                // so the first choice follows a space and later ones a comma: for bar and radial
                // with the value "ring" it becomes "one of bar, radial". A match returns early and
                // leaves the list incomplete, which does no harm as the reason is then unused.
                why += (why.size() > 6 ? ", " : " ") + s;
                if (s == v) return true;
            }
            return false;
        }
    }
    // Reached only by a type without a case above; its values are refused, so a new type needs a
    // case before any attribute can use it.
    return false;
}

}  // namespace engine
