#pragma once

#include <cstddef>
#include <vector>

#include "base/RefPtr.h"
#include "scene/Renderer.h"
#include "ui/RenderCommand.h"

namespace engine {

class ProgramState;
class Texture;

// A headless renderer that takes the render commands of widgets: at the end of each frame it
// runs them in global z order (custom commands call their function, triangles are counted) and
// keeps a record of what was drawn. Install it with Director::setRenderer.
class RecordingRenderer : public Renderer {
public:
    struct Record {
        RenderCommand::Type type;
        float globalZOrder = 0.0f;
        RefPtr<Texture> texture;
        RefPtr<ProgramState> programState;
        size_t vertexCount = 0;
    };

    // `renderer` as a recording renderer, or null.
    static RecordingRenderer* from(Renderer* renderer);

    void beginFrame() override;
    void endFrame() override;

    // Queues a command for this frame; the command must outlive the frame.
    void addCommand(RenderCommand* command);
    // Runs the queued commands now (endFrame does it too).
    void render();

    // Statistics of the last rendered frame.
    void addDrawnBatches(size_t n) { m_batches += n; }
    void addDrawnVertices(size_t n) { m_vertices += n; }
    size_t getDrawnBatches() const { return m_batches; }
    size_t getDrawnVertices() const { return m_vertices; }
    const std::vector<Record>& getRecords() const { return m_records; }

private:
    std::vector<RenderCommand*> m_queue;
    std::vector<Record> m_records;
    size_t m_batches = 0;
    size_t m_vertices = 0;
};

}  // namespace engine
