#pragma once

#include <functional>
#include <memory>

#include "adventure/ZRN_DungeonData.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine
class FilterSprite;
class ZRN_Dungeon;

// One dungeon on a chapter map: its card, name, stars of the best win and, while it is the
// current dungeon without stars, the current-dungeon effect.
//
// Layout "res/adventure_node_dungeon.ccbi": m_pNodeCard, m_pNodeCardBoss (card holders),
// m_pNodeStar (star group), m_pNodeStar1..3 (sprites), m_pLabelName (label), m_pMenuRoot
// (menu item, "onDungeonClicked"), m_pNodeActive (effect holder), m_pSprBG, m_pSprBossBG.
class ZRN_AdventureNoderDungeon : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/adventure_node_dungeon.ccbi";
    static constexpr const char* kCurrentEffect = "res/UI_GuanQia_Tx_X.ccbi";
    using ClickCallback = std::function<void(const std::shared_ptr<ZRN_DungeonData>&)>;

    static ZRN_AdventureNoderDungeon* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override {}
    void onResetWnd() override;

    // Both at once, then a refresh.
    void setDetail(const std::shared_ptr<ZRN_DungeonData>& row, ZRN_Dungeon* record);
    void setData(const std::shared_ptr<ZRN_DungeonData>& row) { m_pRow = row; }
    void setDungeonInfo(ZRN_Dungeon* record) { m_pRecord = record; }
    void setClickedCallBack(ClickCallback callback) { m_clickCallback = std::move(callback); }
    void active(bool current);
    void setGray(bool grey);
    void setSwallows(bool swallow);
    void showStar(bool show);
    void onDungeonClicked(engine::Ref* sender);

    const std::shared_ptr<ZRN_DungeonData>& getRow() const { return m_pRow; }
    bool isGray() const { return m_bGray; }
    bool isActive() const;
    int getShownStars() const;
    engine::MenuItem* getMenuItem() const { return m_pMenuRoot.get(); }

protected:
    ZRN_AdventureNoderDungeon();

private:
    std::shared_ptr<ZRN_DungeonData> m_pRow;
    ZRN_Dungeon* m_pRecord = nullptr;
    ClickCallback m_clickCallback;
    bool m_bGray = false;
    engine::RefPtr<engine::Node> m_pNodeCard;
    engine::RefPtr<engine::Node> m_pNodeCardBoss;
    engine::RefPtr<engine::Node> m_pNodeStar;
    engine::RefPtr<engine::Node> m_pNodeStar1;
    engine::RefPtr<engine::Node> m_pNodeStar2;
    engine::RefPtr<engine::Node> m_pNodeStar3;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::MenuItem> m_pMenuRoot;
    engine::RefPtr<engine::Node> m_pNodeActive;
    engine::RefPtr<engine::Node> m_pSprBG;
    engine::RefPtr<engine::Node> m_pSprBossBG;
    engine::RefPtr<FilterSprite> m_pCard;
    engine::RefPtr<FilterSprite> m_pCardBoss;
};
