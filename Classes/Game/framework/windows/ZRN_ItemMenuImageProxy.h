#pragma once

#include "base/RefPtr.h"
#include "ui/MenuItem.h"

namespace engine
{
class Sprite;
class SpriteFrame;
} // namespace engine

// A menu item of two centred pictures: the show picture while released, the select picture
// while pressed. An optional effect node (not owned) is hidden while the item is pressed.
class ZRN_ItemMenuImageProxy : public engine::MenuItem
{
public:
    // Built released, showing `show`; either frame may be null.
    static ZRN_ItemMenuImageProxy* createWithImage(engine::SpriteFrame* show, engine::SpriteFrame* select);

    void selected() override;
    void unselected() override;
    // Also centres both pictures.
    void setContentSize(const engine::Size& size) override;

    void setShowSpriteFrame(engine::SpriteFrame* frame);
    // A null frame is ignored.
    void setSelectSpriteFrame(engine::SpriteFrame* frame);
    void setSpriteFrame(engine::SpriteFrame* frame);
    // Whether the show picture appears while released.
    void setShowNormalImage(bool show);
    void setEffectNode(engine::Node* node) { m_pEffectNode = node; }

    engine::Sprite* getShowSprite() const { return m_pShowSprite.get(); }
    engine::Sprite* getSelectSprite() const { return m_pSelectSprite.get(); }

protected:
    ZRN_ItemMenuImageProxy() = default;
    bool initWithImage(engine::SpriteFrame* show, engine::SpriteFrame* select);

private:
    void centreSprites();

    engine::RefPtr<engine::Sprite> m_pShowSprite;
    engine::RefPtr<engine::Sprite> m_pSelectSprite;
    engine::Node* m_pEffectNode = nullptr;
    bool m_bShowNormalImage = true;
};
