#pragma once

#include <string>
#include <vector>

namespace engine {

class Texture;

// The few raw GL calls widgets make while drawing, recorded in call order (there is no GPU).
// Main thread only.
class GLCalls {
public:
    struct Call {
        std::string name;
        std::vector<float> args;
    };

    static void blendFunc(unsigned src, unsigned dst);
    static void colorMask(bool r, bool g, bool b, bool a);
    static void bindTexture2D(const Texture* texture);
    static void enableVertexAttribs(unsigned flags);
    static void vertexAttribPointer(unsigned index, int size, int stride, int offset);
    static void drawArrays(unsigned mode, int first, int count);

    static const std::vector<Call>& getCalls();
    static void clear();
};

}  // namespace engine
