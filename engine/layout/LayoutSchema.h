#pragma once

#include <string>
#include <vector>

namespace engine {

enum class LayoutValueType {
    String,
    Int,
    Float,
    Bool,
    Opacity,  // integer 0..255
    Pair,     // "x,y"
    PairPct,  // "x,y", each may be a percentage of the parent
    Scale,    // "s" or "sx,sy"
    Color3,   // "#rrggbb"
    Color4,   // "#rrggbb" or "#rrggbbaa"
    Rect,     // "x,y,w,h"
    Insets,   // "left,top,right,bottom"
    Points,   // "x,y x,y x,y ..."
    Char,     // one character
    Enum,
};

struct LayoutAttributeRule {
    std::string name;
    LayoutValueType type = LayoutValueType::String;
    std::vector<std::string> choices;  // Enum only
    bool required = false;
};

// What one element of the format may carry.
struct LayoutKindRule {
    enum class Children { Any, MenuItems, None };

    std::string element;
    std::vector<LayoutAttributeRule> attributes;
    Children children = Children::Any;
    bool menuItem = false;
    bool stencil = false;     // takes one <stencil> child
    bool primitives = false;  // takes shape children
    // Groups of attributes of which at least one must be present.
    std::vector<std::vector<std::string>> oneOf;

    const LayoutAttributeRule* attribute(const std::string& name) const;
};

// The node kinds, shapes and animated properties of the layout format (layout-format.md).
class LayoutSchema {
public:
    static const LayoutKindRule* kind(const std::string& element);
    static const LayoutKindRule* shape(const std::string& element);
    static std::vector<std::string> kindNames();
    // The rule for a property a timeline track may animate on a node of `kind`; null if none.
    static const LayoutAttributeRule* animatedProperty(const std::string& property, const std::string& kind);
    // Checks a value against its type; `why` says what is expected.
    static bool checkValue(const LayoutAttributeRule& rule, const std::string& value, std::string& why);
};

}  // namespace engine
