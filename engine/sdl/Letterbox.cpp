/*
 * Scales a frame to fit an area, centres it and maps area points back to frame pixels. Both
 * fitting methods place their box through one helper, and toFrame undoes its offset and scale.
 */
#include "sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Letterbox place(int frameWidth, int frameHeight, int areaWidth, int areaHeight, float scale)
{
    Letterbox box;
    box.scale = scale;
    box.w = std::max(1, static_cast<int>(std::lround(frameWidth * scale)));
    box.h = std::max(1, static_cast<int>(std::lround(frameHeight * scale)));
    box.x = (areaWidth - box.w) / 2;
    box.y = (areaHeight - box.h) / 2;
    return box;
}

} // namespace

Letterbox Letterbox::fit(int frameWidth, int frameHeight, int areaWidth, int areaHeight)
{
    // The default box has no width or height, so toFrame rejects every point on it.
    if (frameWidth <= 0 || frameHeight <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return Letterbox{};
    // The tighter side decides: 1600 by 900 in 800 by 600 takes 0.5 over 0.67, giving 800 by 450
    // at y 75.
    const float scale = std::min(static_cast<float>(areaWidth) / frameWidth, static_cast<float>(areaHeight) / frameHeight);
    return place(frameWidth, frameHeight, areaWidth, areaHeight, scale);
}

Letterbox Letterbox::shrinkToFit(int frameWidth, int frameHeight, int areaWidth, int areaHeight)
{
    Letterbox box = fit(frameWidth, frameHeight, areaWidth, areaHeight);
    if (box.scale >= 1.f || frameWidth <= 0 || frameHeight <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return place(frameWidth, frameHeight, std::max(areaWidth, 0), std::max(areaHeight, 0), 1.f);
    return box;
}

bool Letterbox::toFrame(float areaX, float areaY, Vec2& framePixel) const
{
    if (w <= 0 || h <= 0 || scale <= 0.f)
        return false;
    const float fw = w / scale, fh = h / scale;
    const float fx = (areaX - static_cast<float>(x)) / scale, fy = (areaY - static_cast<float>(y)) / scale;
    framePixel = Vec2(std::clamp(fx, 0.f, fw), std::clamp(fy, 0.f, fh));
    // The right and bottom edges are outside, though a clamped point may lie exactly on them.
    return fx >= 0.f && fy >= 0.f && fx < fw && fy < fh;
}

} // namespace engine
