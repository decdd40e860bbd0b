/*
 * Records one indexed, textured draw for later execution: init() fills in the whole state and the
 * getters hand it back unchanged. Texture, program state and geometry are held as plain pointers,
 * so the command neither owns them nor extends their life.
 */
#pragma once

#include <cstddef>

#include "base/Types.h"
#include "ui/RenderCommand.h"
#include "ui/VertexTypes.h"

namespace engine {

class ProgramState;
class Texture;

// Textured triangles with a program state, a blend function and a transform.
class TrianglesCommand : public RenderCommand {
public:
    struct Triangles {
        const V3F_C4B_T2F* verts = nullptr;
        // Sixteen-bit indices reach vertices 0 to 65535, so one command can address at most 65536
        // vertices.
        const unsigned short* indices = nullptr;
        size_t vertCount = 0;
        size_t indexCount = 0;
    };

    TrianglesCommand() : RenderCommand(Type::Triangles) {}
    void init(float globalZOrder, Texture* texture, ProgramState* programState, const BlendFunc& blend,
              const Triangles& triangles, const Mat4& transform) {
        m_globalZOrder = globalZOrder;
        m_texture = texture;
        m_programState = programState;
        m_blend = blend;
        // Copies the two pointers and the counts, not the arrays, which must outlive the command's
        // last use.
        m_triangles = triangles;
        m_transform = transform;
    }

    Texture* getTexture() const { return m_texture; }
    ProgramState* getProgramState() const { return m_programState; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    const Triangles& getTriangles() const { return m_triangles; }
    const Mat4& getTransform() const { return m_transform; }

private:
    Texture* m_texture = nullptr;
    ProgramState* m_programState = nullptr;
    BlendFunc m_blend;
    Triangles m_triangles;
    Mat4 m_transform;
};

}  // namespace engine
