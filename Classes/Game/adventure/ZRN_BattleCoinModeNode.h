#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "ui/ControlEvent.h"

class ZRN_BattleCoinCfg;

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// One difficulty of the daily challenges' list: its picture, its reward, and the recommended
// power when the player's level opens it or the level it opens at.
//
// Layout "res/challenge_node_list.ccbi":
//   m_pNodeSize              node    its size is the row's
//   m_pSprIcon               sprite  the difficulty's picture
//   m_pNodeReward            node    holds the reward icon
//   m_pNodeOpen, m_pNodeClose nodes  shown when the level is / is not reached
//   m_pLabelFight            label   recommended power
//   m_pLabelLimit            label   "%d级开启"
// Control button: onEnterClicked.
class ZRN_BattleCoinModeNode : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/challenge_node_list.ccbi";
    using EnterCallback = std::function<void(ZRN_BattleCoinModeNode*)>;

    static ZRN_BattleCoinModeNode* create();
    ~ZRN_BattleCoinModeNode() override;
    // One size for every row, measured on a first row; (-1, -1) until one could be made.
    static engine::Size getNodeSize();

    // Fills the row; null does nothing. Not redone when the player's level changes.
    void setBattleCfg(ZRN_BattleCoinCfg* cfg);
    void setEnterCallback(const EnterCallback& callback) { m_enterCallback = callback; }
    engine::Node* getNodeOpen() const { return m_pNodeOpen.get(); }
    engine::Node* getNodeClose() const { return m_pNodeClose.get(); }
    engine::Node* getNodeReward() const { return m_pNodeReward.get(); }
    engine::Label* getLabelFight() const { return m_pLabelFight.get(); }
    engine::Label* getLabelLimit() const { return m_pLabelLimit.get(); }

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onEnterClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_BattleCoinModeNode();

private:
    EnterCallback m_enterCallback;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSprIcon;
    engine::RefPtr<engine::Node> m_pNodeReward;
    engine::RefPtr<engine::Node> m_pNodeOpen;
    engine::RefPtr<engine::Node> m_pNodeClose;
    engine::RefPtr<engine::Label> m_pLabelFight;
    engine::RefPtr<engine::Label> m_pLabelLimit;
};
