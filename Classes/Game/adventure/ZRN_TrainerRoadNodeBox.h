#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
} // namespace engine
class FilterSprite;
class ZRN_TrainerRoadRewardBox;
struct ZRN_TrainerRoadProcess;

enum ERoadBoxStatus : uint8_t
{
    ERoadBoxOpenable = 0,
    ERoadBoxLocked = 1,
    ERoadBoxClaimed = 2,
};

// One reward box on the trainer road's map: closed and grey while locked, open with its glow
// while it may be opened, open and grey once claimed. A click on an openable box asks the
// process record to open it.
//
// Layout "res/road_node_box.ccbi": m_pNodeMenu (menu), m_pMenuImageIcon (menu image item,
// "onBoxClicked"), m_pNodeEffect (the glow), m_pNodeIcon (picture holder), m_pForTest,
// m_pLabelName (labels).
class ZRN_TrainerRoadNodeBox : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/road_node_box.ccbi";

    // The box is not owned; null is allowed.
    static ZRN_TrainerRoadNodeBox* create(ZRN_TrainerRoadRewardBox* box);
    ~ZRN_TrainerRoadNodeBox() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    // The picture of the status and the box's name.
    void onResetWnd() override;

    void setProcess(ZRN_TrainerRoadProcess* process) { m_pProcess = process; }
    void setStatus(ERoadBoxStatus status);
    void setBoxName(const std::string& name);
    void onBoxClicked(engine::Ref* sender);

    ZRN_TrainerRoadRewardBox* getBox() const { return m_pBox; }
    ERoadBoxStatus getStatus() const { return m_eStatus; }
    bool isPictureGray() const { return m_bGray; }
    // The item whose icon the picture shows; 0 while none.
    uint16_t getShownItem() const { return m_nShownItem; }
    engine::Node* getNodeEffect() const { return m_pNodeEffect.get(); }

protected:
    explicit ZRN_TrainerRoadNodeBox(ZRN_TrainerRoadRewardBox* box);

private:
    void setGray(bool grey);

    ZRN_TrainerRoadRewardBox* m_pBox;
    ZRN_TrainerRoadProcess* m_pProcess = nullptr;
    ERoadBoxStatus m_eStatus = ERoadBoxLocked;
    bool m_bGray = true;
    uint16_t m_nShownItem = 0;
    engine::RefPtr<FilterSprite> m_pPicture;
    engine::RefPtr<engine::Menu> m_pNodeMenu;
    engine::RefPtr<engine::MenuItemImage> m_pMenuImageIcon;
    engine::RefPtr<engine::Node> m_pNodeEffect;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pForTest;
    engine::RefPtr<engine::Label> m_pLabelName;
};
