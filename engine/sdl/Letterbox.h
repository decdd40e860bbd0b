#pragma once

#include "base/Vec2.h"

namespace engine {

// A frame fitted into an area (a window) at the largest scale that shows all of it, centred,
// with bars on the two sides the aspect ratios leave over.
struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0; // the frame's place in the area
    float scale = 1.f;

    static Letterbox fit(int frameWidth, int frameHeight, int areaWidth, int areaHeight);
    // The largest size of the frame's aspect ratio, never larger than the frame, that fits in
    // the area (the window a frame opens in on a smaller screen).
    static Letterbox shrinkToFit(int frameWidth, int frameHeight, int areaWidth, int areaHeight);

    // An area point in frame pixels, clamped to the frame; false when it lies on a bar.
    bool toFrame(float areaX, float areaY, Vec2& framePixel) const;
};

} // namespace engine
