#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Sprite;
}

// The large item picture of the equipment detail window's stack.
//
// Layout "res/item_node_detail_scrollIcon.ccbi" (no touch blocker):
//   m_pNodeSize   node     its size is the block's size
//   m_pSprIcon    sprite   the picture
//   m_pSprBack    sprite   the quality back under the picture
//   m_pSprFrame   sprite   the quality frame over it
class ZRN_ItemNodeDetailScrollIcon : public ZRN_ResWindow
{
public:
    ZRN_ItemNodeDetailScrollIcon();
    ~ZRN_ItemNodeDetailScrollIcon() override;

    static ZRN_ItemNodeDetailScrollIcon* create();

    // Shows the image file.
    void setIcon(std::string name);
    // The back and frame of the star's quality around the picture.
    void setStar(uint8_t star);

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::Sprite* getIconSprite() const { return m_pSprIcon.get(); }

private:
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSprIcon;
    engine::RefPtr<engine::Sprite> m_pSprBack;
    engine::RefPtr<engine::Sprite> m_pSprFrame;
};
