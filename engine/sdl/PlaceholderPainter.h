#pragma once

#include "base/Rect.h"

#include <string_view>

namespace engine {

class Node;
class PaintContext;

// What stands for an image that is missing: a tinted box with a border and the name of the
// frame or file it should show, written small enough to fit the box.
class PlaceholderPainter {
public:
    static constexpr int kNameSize = 10; // pixels

    static void paint(const Node& node, const Rect& box, std::string_view name, const PaintContext& ctx);
};

} // namespace engine
