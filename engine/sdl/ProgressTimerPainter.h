#pragma once

namespace engine {

class PaintContext;
class ProgressTimer;

// The shown part of a progress timer's sprite: the visible rectangle of a bar, or the sector
// a radial timer has swept from twelve o'clock around its midpoint.
class ProgressTimerPainter {
public:
    static void paint(const ProgressTimer& timer, const PaintContext& ctx);
};

} // namespace engine
