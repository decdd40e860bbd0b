#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine
class FilterSprite;
class ZRN_Road_HeadList;
class ZRN_TrainerRoadDungeon;
struct ZRN_TrainerRoadProcess;

enum ERoadDungeonStatus : uint8_t
{
    ERoadDungeonNotPassed = 0,
    ERoadDungeonPassed = 1,
    ERoadDungeonComplete = 2,
};

// One stage on the trainer road's map: who holds it (name and partner card) and whether it
// is ahead (a placeholder figure, no card), current (the card in colour) or behind (the card
// grey). A click asks the process record to open the stage when it may be fought or looked at.
//
// Layout "res/road_node_pass.ccbi": m_pNodeMenu (menu), m_pMenuItemIcon (menu image item,
// "onDungeonClicked"), m_pName, m_pForTest (labels), m_pNodeCard (card holder), m_pSprRole1,
// m_pSprRole2 (the placeholder figures of even and odd stages).
class ZRN_TrainerRoadNodePass : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/road_node_pass.ccbi";

    // The stage is not owned; null is allowed (the node then shows nothing of a stage).
    static ZRN_TrainerRoadNodePass* create(ZRN_TrainerRoadDungeon* stage);
    ~ZRN_TrainerRoadNodePass() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    // Its menu takes the touches again while the guide points at it.
    void raiseTutroialNodes() override;

    void setProcess(ZRN_TrainerRoadProcess* process) { m_pProcess = process; }
    void setStatus(ERoadDungeonStatus status, bool current, int index);
    // Null: the stage's own name, the card kept.
    void setHeadList(ZRN_Road_HeadList* holder);
    // 0 without a stage.
    uint16_t getDungeonId() const;
    void onDungeonClicked(engine::Ref* sender);

    ZRN_TrainerRoadDungeon* getStage() const { return m_pStage; }
    ERoadDungeonStatus getStatus() const { return m_eStatus; }
    bool isCurrent() const { return m_bCurrent; }
    bool isCardGray() const { return m_bGray; }
    bool isCardVisible() const;
    // The partner whose card is shown; 0 while none is.
    uint16_t getCardPartner() const { return m_nCardPartner; }
    engine::Label* getNameLabel() const { return m_pName.get(); }
    engine::Sprite* getSprRole1() const { return m_pSprRole1.get(); }
    engine::Sprite* getSprRole2() const { return m_pSprRole2.get(); }
    engine::Menu* getNodeMenu() const { return m_pNodeMenu.get(); }

protected:
    explicit ZRN_TrainerRoadNodePass(ZRN_TrainerRoadDungeon* stage);

private:
    void setHolderName(const std::string& name);
    void setCard(uint16_t partner);

    ZRN_TrainerRoadDungeon* m_pStage;
    ZRN_TrainerRoadProcess* m_pProcess = nullptr;
    ERoadDungeonStatus m_eStatus = ERoadDungeonNotPassed;
    bool m_bCurrent = false;
    bool m_bGray = false;
    uint16_t m_nCardPartner = 0;
    engine::RefPtr<FilterSprite> m_pCard;
    engine::RefPtr<engine::Menu> m_pNodeMenu;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemIcon;
    engine::RefPtr<engine::Label> m_pName;
    engine::RefPtr<engine::Label> m_pForTest;
    engine::RefPtr<engine::Node> m_pNodeCard;
    engine::RefPtr<engine::Sprite> m_pSprRole1;
    engine::RefPtr<engine::Sprite> m_pSprRole2;
};
