#ifndef ZRN_PLAYER_ZRN_TUTORIALMASKPOINTER_H
#define ZRN_PLAYER_ZRN_TUTORIALMASKPOINTER_H

#include "scene/Layer.h"

#include "base/RefPtr.h"

class ZRN_LayerTutorialUnTouchable;

namespace engine
{
class ClippingNode;
}

// The guide's click highlight: a dark veil with a hole over the bound target and the pointer
// animation ("res/VQ_XinShouYinDao.ccbi") on it, following the target every frame. init makes
// a round hole (the frame "guid_yigeyuan.png" of "public_effective.plist"), initWithSize a
// rectangle of that size. Its touch blocker claims every touch outside the hole, so only the
// highlighted target can be pressed.
class ZRN_TutorialMaskPointer : public engine::Layer
{
public:
    static constexpr const char* kPointerLayout = "res/VQ_XinShouYinDao.ccbi";
    static constexpr const char* kSheet = "public_effective.plist";
    static constexpr const char* kHoleFrame = "guid_yigeyuan.png";

    static ZRN_TutorialMaskPointer* create();
    static ZRN_TutorialMaskPointer* createWithSize(const engine::Size& size);

    bool init() override;
    virtual bool initWithSize(const engine::Size& size);

    // Binds (retains) the target and moves the highlight onto it at once.
    void bindPointNode(engine::Node* node);
    void unBind();
    // Follows the bound target while it has a parent.
    void updatePostion(float dt);
    void setPointerByWorldPos(const engine::Vec2& world);

    engine::Node* getBoundNode() const { return m_pBindNode.get(); }
    engine::Node* getStencil() const { return m_pStencil.get(); }
    engine::ClippingNode* getClippingNode() const { return m_pClipping.get(); }
    engine::Node* getPointer() const { return m_pPointer.get(); }
    ZRN_LayerTutorialUnTouchable* getBlocker() const { return m_pBlocker.get(); }

protected:
    ZRN_TutorialMaskPointer();
    ~ZRN_TutorialMaskPointer() override;

private:
    // The veil, the pointer and the per-frame follow around a given stencil.
    bool build(engine::Node* stencil, float alphaThreshold, unsigned char veilAlpha,
               ZRN_LayerTutorialUnTouchable* blocker);

    engine::RefPtr<engine::Node> m_pBindNode;
    engine::RefPtr<engine::Node> m_pStencil;
    engine::RefPtr<engine::ClippingNode> m_pClipping;
    engine::RefPtr<engine::Node> m_pPointer;
    engine::RefPtr<ZRN_LayerTutorialUnTouchable> m_pBlocker;
};

#endif
