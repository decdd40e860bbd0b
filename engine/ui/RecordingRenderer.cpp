/*
 * Collects render commands during a frame and runs them in order at its end, keeping a record of
 * each. beginFrame drops the queue, records and counts of the frame before, so results can be read
 * from endFrame until the next beginFrame.
 */
#include "ui/RecordingRenderer.h"

#include <algorithm>

#include "textures/Texture.h"
#include "ui/CustomCommand.h"
#include "ui/ProgramState.h"
#include "ui/TrianglesCommand.h"

namespace engine {

RecordingRenderer* RecordingRenderer::from(Renderer* renderer) { return dynamic_cast<RecordingRenderer*>(renderer); }

void RecordingRenderer::beginFrame() {
    Renderer::beginFrame();
    m_queue.clear();
    m_records.clear();
    m_batches = 0;
    m_vertices = 0;
}

void RecordingRenderer::endFrame() {
    render();
    Renderer::endFrame();
}

void RecordingRenderer::addCommand(RenderCommand* command) {
    if (command) m_queue.push_back(command);
}

void RecordingRenderer::render() {
    std::vector<RenderCommand*> queue;
    // Custom functions may queue commands while the loop runs; those land in the emptied m_queue
    // and wait for the next render, so the loop's iterators stay valid.
    queue.swap(m_queue);
    // Equal z keeps queue order: A(0), B(-1), C(0) run as B, A, C.
    std::stable_sort(queue.begin(), queue.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    for (RenderCommand* c : queue) {
        Record r{c->getType(), c->getGlobalZOrder(), nullptr, nullptr, 0};
        if (c->getType() == RenderCommand::Type::Custom) {
            auto* custom = static_cast<CustomCommand*>(c);
            if (custom->func) custom->func();
        } else {
            // Any type but Custom is cast to triangles, so a new command type needs its own
            // branch.
            auto* tri = static_cast<TrianglesCommand*>(c);
            r.texture = tri->getTexture();
            r.programState = tri->getProgramState();
            r.vertexCount = tri->getTriangles().vertCount;
            ++m_batches;
            m_vertices += r.vertexCount;
        }
        m_records.push_back(r);
    }
}

}  // namespace engine
