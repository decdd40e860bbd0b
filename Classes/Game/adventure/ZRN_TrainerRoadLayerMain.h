#pragma once

#include <cstdint>
#include <string>

#include "adventure/ZRN_TrainerRoadProcess.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Label;
class MenuItemImage;
class ScrollView;
} // namespace engine
class ZRN_FunctionTrainerRoad;
class ZRN_TrainerRoadDungeon;
class ZRN_TrainerRoadLayerMap;
class ZRN_TrainerRoadRewardBox;

// The trainer road's main window: the road map in a vertical scroll view, scrolled to the
// active node; the resets left with the reset button; the mysterious-stage, sweep, rule and
// close buttons. It opens the stage info window, sends the stage, mysterious and box requests,
// shows their results and plays their battles. The controller has read every reply before it
// arrives here.
//
// Layout "res/road_layer_background.ccbi": m_pNodeMysterious, m_pNodeMap (the map's place),
// m_pNodeExt, m_pMenuReset (menu image item), m_pNodeFreeReset, m_pResetTimes (label),
// m_pNodeItemReset, m_pLabelCost (label), m_pNodeUnReset, m_pMenuSweep (menu image item),
// m_pNodeVip; "onRuleClicked", "onCloseClicked", "onResetClicked", "onExtClicked",
// "onSweepClick" (menu items).
//
// Messages: 14102 (the road again after a reset or a new day), 14104, 14106, 14108, 14110,
// 14111; each first removes the loading overlay.
class ZRN_TrainerRoadLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/road_layer_background.ccbi";
    static constexpr const char* kExtTitle = "神秘关卡";

    // Null road: a window bound to no controller, which shows the layout alone.
    static ZRN_TrainerRoadLayerMain* create(ZRN_FunctionTrainerRoad* road);
    ~ZRN_TrainerRoadLayerMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onEnter() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // The map's clicks.
    void RoadDungeonClicked(ZRN_TrainerRoadDungeon* stage);
    void RoadBoxClicked(ZRN_TrainerRoadRewardBox* box);

    void onRuleClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);
    void onResetClicked(engine::Ref* sender);
    void onExtClicked(engine::Ref* sender);
    void onSweepClick(engine::Ref* sender);

    ZRN_TrainerRoadLayerMap* getMap() const { return m_pMap.get(); }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    const std::string& getBattleTitle() const { return m_strBattleTitle; }
    engine::MenuItemImage* getMenuReset() const { return m_pMenuReset.get(); }
    engine::Label* getResetTimes() const { return m_pResetTimes.get(); }
    engine::Node* getNodeFreeReset() const { return m_pNodeFreeReset.get(); }
    engine::Node* getNodeUnReset() const { return m_pNodeUnReset.get(); }

protected:
    ZRN_TrainerRoadLayerMain();

private:
    ZRN_FunctionTrainerRoad* road() const;
    void scrollToActiveNode();
    void recv_road_reset(ZRN_MsgBuffer& body);
    void recv_road_fight(ZRN_MsgBuffer& body);
    void recv_road_fight_ext(ZRN_MsgBuffer& body);
    void recv_road_box(ZRN_MsgBuffer& body);
    // The rest of a fight reply after its result and won bytes: the record flag, the record,
    // the reward flag and the mail reward; plays the battle when there is a record.
    void recv_fight_reward(ZRN_MsgBuffer& body);

    ZRN_FunctionTrainerRoad* m_pRoad = nullptr;
    ZRN_TrainerRoadProcess m_process;
    std::string m_strBattleTitle;
    engine::RefPtr<ZRN_TrainerRoadLayerMap> m_pMap;
    engine::RefPtr<engine::ScrollView> m_pScrollView;

    engine::RefPtr<engine::Node> m_pNodeMysterious;
    engine::RefPtr<engine::Node> m_pNodeMap;
    engine::RefPtr<engine::Node> m_pNodeExt;
    engine::RefPtr<engine::MenuItemImage> m_pMenuReset;
    engine::RefPtr<engine::Node> m_pNodeFreeReset;
    engine::RefPtr<engine::Label> m_pResetTimes;
    engine::RefPtr<engine::Node> m_pNodeItemReset;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Node> m_pNodeUnReset;
    engine::RefPtr<engine::MenuItemImage> m_pMenuSweep;
    engine::RefPtr<engine::Node> m_pNodeVip;
};
