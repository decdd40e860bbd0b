/*
 * Draws one reward box and answers its click according to its status. The icon follows the status:
 * the locked box shows one item's picture, the other two states share another. setStatus drives
 * the whole look by way of onResetWnd, which creates the picture on first use and afterwards only
 * swaps its frame.
 */
#include "adventure/ZRN_TrainerRoadNodeBox.h"

#include "adventure/ZRN_TrainerRoadProcess.h"
#include "adventure/ZRN_TrainerRoadRewardBox.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

ZRN_TrainerRoadNodeBox::ZRN_TrainerRoadNodeBox(ZRN_TrainerRoadRewardBox* box) : m_pBox(box)
{
    m_szResPath = kLayout;
    m_bForceTutorial = false;
}

ZRN_TrainerRoadNodeBox::~ZRN_TrainerRoadNodeBox() = default;

ZRN_TrainerRoadNodeBox* ZRN_TrainerRoadNodeBox::create(ZRN_TrainerRoadRewardBox* box)
{
    return initialised(new ZRN_TrainerRoadNodeBox(box));
}

bool ZRN_TrainerRoadNodeBox::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMenu);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuImageIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeEffect);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pForTest);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    return false;
}

engine::MenuHandler ZRN_TrainerRoadNodeBox::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TrainerRoadNodeBox, onBoxClicked);
    return nullptr;
}

// The status is still locked here, so the box first appears closed and grey until the map calls
// setStatus.
void ZRN_TrainerRoadNodeBox::onFinishedInitialize()
{
    // The map scrolls under the node.
    if (m_pNodeMenu)
        m_pNodeMenu->setTouchesSwallows(false);
    onResetWnd();
}

void ZRN_TrainerRoadNodeBox::onResetWnd()
{
    if (!m_pBox)
        return;
    // Claimed and openable boxes show the same open picture; only the glow and the grey filter
    // tell them apart.
    const uint16_t item = m_eStatus == ERoadBoxLocked ? m_pBox->getId() : m_pBox->getOpenID();
    const ZRN_ItemTemplate* itemTemplate = ZRN_ItemTemplateData::getInstance()->getItemTemplate(item);
    engine::SpriteFrame* frame = itemTemplate ? NSGameHelper::createSpriteFrame(itemTemplate->getIcon().c_str()) : nullptr;
    // Without a template or a frame the earlier picture and m_nShownItem stay, so the two keep
    // matching.
    if (frame)
    {
        if (m_pPicture)
            m_pPicture->setSpriteFrame(frame);
        else if (m_pNodeIcon)
        {
            m_pPicture = FilterSprite::createWithSpriteFrame(frame);
            if (m_pPicture)
            {
                // A new picture starts grey whatever the status is; setStatus corrects this right
                // after its refresh.
                m_pPicture->setGray(true);
                m_bGray = true;
                m_pNodeIcon->addChild(m_pPicture.get());
            }
        }
        if (m_pPicture)
            m_nShownItem = item;
    }
    setBoxName(m_pBox->getName());
}

// The flag is kept even while there is no picture to filter.
void ZRN_TrainerRoadNodeBox::setGray(bool grey)
{
    m_bGray = grey;
    if (m_pPicture)
        m_pPicture->setGray(grey);
}

void ZRN_TrainerRoadNodeBox::setStatus(ERoadBoxStatus status)
{
    m_eStatus = status;
    // The refresh must come before setGray below: it may create the picture, which starts grey,
    // and an openable box would then stay grey.
    onResetWnd();
    if (m_pNodeEffect)
        m_pNodeEffect->setVisible(status == ERoadBoxOpenable);
    setGray(status != ERoadBoxOpenable);
    if (m_pForTest)
        m_pForTest->setString("");
}

void ZRN_TrainerRoadNodeBox::setBoxName(const std::string& name)
{
    if (m_pLabelName)
        m_pLabelName->setString(name);
}

void ZRN_TrainerRoadNodeBox::onBoxClicked(engine::Ref*)
{
    // A locked box tells the player to pass the previous stage, a claimed one that it was already
    // taken. Only an openable box reaches the callback, and without a process record or callback
    // the click does nothing.
    if (m_eStatus == ERoadBoxLocked)
        showMessage("通关上一关卡后激活该关卡");
    else if (m_eStatus == ERoadBoxClaimed)
        showMessage("已经领取");
    else if (m_pProcess && m_pProcess->m_boxCallback)
        m_pProcess->m_boxCallback(m_pBox);
}
