#pragma once

#include "base/RefPtr.h"
#include "scene/Node.h"

namespace engine {

// Shows its children only where its stencil node draws (or only where it does not, inverted),
// counting stencil pixels whose alpha exceeds the threshold. Headless: the settings are kept;
// the stencil enters and leaves the scene with the clipping node.
class ClippingNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    // 1 (the default) draws the children wherever the stencil draws at all.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const Mat4& parentTransform) override;

protected:
    ClippingNode() = default;

    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

}  // namespace engine
