#ifndef ZRN_FRAMEWORK_ZRN_QUADDRAW_H
#define ZRN_FRAMEWORK_ZRN_QUADDRAW_H

namespace engine
{
class Texture;
}

// Draws a sprite's quad straight through GL: binds the texture, points the position, colour
// and texture-coordinate attributes at the quad's 24-byte vertices (position three floats at
// byte 0, colour four bytes at 12, texture coordinates two floats at 16) and draws a 4-vertex
// triangle strip.
void drawSpriteQuad(const engine::Texture* texture);

#endif
