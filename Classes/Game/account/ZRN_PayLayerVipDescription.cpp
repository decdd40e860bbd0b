/*
 * Shows the privileges of one VIP level at a time below a line with the player's own VIP progress.
 * The layout loader first fills the pointers and handlers by name; onFinishedInitialize then adds
 * the digits, scroll view and progress bar and binds the VIP line to them. The arrow handlers both
 * go through direct, which stores the level and marks the window dirty, while the drawing itself
 * is done in onResetWnd. The level shown is independent of the player's level and starts at 1.
 */
#include "account/ZRN_PayLayerVipDescription.h"

#include <string>

#include "account/ZRN_FunctionRechargeShop.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

namespace
{
constexpr float kRichTextFontSize = 20.f;
} // namespace

ZRN_PayLayerVipDescription::ZRN_PayLayerVipDescription()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_PayLayerVipDescription::~ZRN_PayLayerVipDescription() = default;

ZRN_PayLayerVipDescription* ZRN_PayLayerVipDescription::create()
{
    return initialised(new ZRN_PayLayerVipDescription());
}

bool ZRN_PayLayerVipDescription::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // Layout nodes are matched by field name, so a field renamed here must be renamed in the
    // layout too.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeVipLabel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRichText);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpVipProgress);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelVip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelVipTQ);
    return false;
}

engine::MenuHandler ZRN_PayLayerVipDescription::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_PayLayerVipDescription, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_PayLayerVipDescription, onPreClicked);
    ZRN_RESOLVE_MENU(name, ZRN_PayLayerVipDescription, onNextClicked);
    return nullptr;
}

engine::ControlHandler ZRN_PayLayerVipDescription::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_PayLayerVipDescription, onVipDescriptionClicked);
    return nullptr;
}

void ZRN_PayLayerVipDescription::onFinishedInitialize()
{
    engine::Label* digits = NSGameHelper::creatVipLevelLabelAtlas();
    if (digits && m_pNodeVipLabel)
    {
        // A placeholder until ZRN_PayVipLine::show writes the player's level; it stays if that
        // call returns false.
        digits->setString("1");
        m_pNodeVipLabel->addChild(digits);
    }
    if (m_pNodeDescription)
    {
        // The view takes the size of its node, and resetVipDescription later reads that size back
        // to lay out the text.
        m_pScrollView = engine::ScrollView::create(m_pNodeDescription->getContentSize());
        if (m_pScrollView)
        {
            m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeDescription->addChild(m_pScrollView.get());
        }
    }
    // Comes after the digits are made, because the line keeps the pointers given here; digits may
    // be null, which show allows for.
    m_vipLine.bind(NSGameHelper::makeProgressBar(m_pSpVipProgress.get()), m_pNodeRichText.get(), digits);
    dirtyWindow();
}

bool ZRN_PayLayerVipDescription::direct(uint8_t level)
{
    // The level is unsigned, so one upper bound is enough: 0 and 12 are accepted, 13 is refused.
    // On a new window direct(1) returns false, as 1 is already the level.
    if (level == m_nLevel || level > kMaxLevel)
        return false;
    m_nLevel = level;
    dirtyWindow();
    return true;
}

void ZRN_PayLayerVipDescription::onResetWnd()
{
    resetVipInfo();
    resetVipDescription();
}

void ZRN_PayLayerVipDescription::resetVipInfo()
{
    m_vipLine.show(ZRN_FunctionRechargeShop::VipAmount::BetweenLevels, "ff0000");
    // Names the level being read, not the player's own, so it is set whether or not show
    // succeeded.
    if (m_pLabelVip)
        m_pLabelVip->setString("VIP " + std::to_string(m_nLevel));
}

void ZRN_PayLayerVipDescription::resetVipDescription()
{
    const auto& texts = ZRN_ShopTemplateData::getInstance()->getVipContent();
    const size_t count = texts.size();
    // The level is the index into the texts, so the first text belongs to level 0. Past the end of
    // the list the title, text and arrows stay as they were.
    if (m_nLevel >= count)
        return;
    if (m_pLabelVipTQ)
        m_pLabelVipTQ->setString("VIP" + std::to_string(m_nLevel) + "特权");
    if (m_pScrollView)
    {
        const engine::Size view = m_pScrollView->getViewSize();
        if (ZRN_RichText* text = ZRN_RichText::create())
        {
            text->setFontSize(kRichTextFontSize);
            text->ignoreContentAdaptWithSize(false);
            text->setContentSize(view);
            text->setRichText(texts[m_nLevel]);
            text->setAnchorPoint(engine::Vec2(0.f, 0.f));
            m_pScrollView->setContainer(text);
            m_pScrollView->setContentSize(text->getContentSize());
            // With the text anchored at its bottom left, this offset puts its top edge at the top
            // of the view. A view 300 high with a text of 500 gives -200, and a text of 120 gives
            // 180.
            m_pScrollView->setContentOffset(engine::Vec2(0.f, view.height - text->getContentSize().height));
        }
    }
    // Level 1 still has the left arrow, since level 0 can be shown as well.
    if (m_pMenuLeft)
        m_pMenuLeft->setVisible(m_nLevel >= 1);
    // The list's length decides here, not kMaxLevel: with 13 texts the arrow shows at level 11 (12
    // < 13) and is hidden at level 12.
    if (m_pMenuRight)
        m_pMenuRight->setVisible(m_nLevel + 1u < count);
}

void ZRN_PayLayerVipDescription::onPreClicked(engine::Ref*)
{
    // An 8-bit level: below 0 wraps past 12 and is refused.
    direct(static_cast<uint8_t>(m_nLevel - 1));
}

void ZRN_PayLayerVipDescription::onNextClicked(engine::Ref*)
{
    direct(static_cast<uint8_t>(m_nLevel + 1));
}

void ZRN_PayLayerVipDescription::onVipDescriptionClicked(engine::Ref*, engine::ControlEvent)
{
    // Holds the window until the handler returns: enterFunction is given this pointer, and
    // removeFromParent may drop the last other reference.
    engine::RefPtr<ZRN_PayLayerVipDescription> keep(this);
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionRechargeShop::kFunctionType, this, nullptr, nullptr,
                                                      true);
    removeFromParent();
}

void ZRN_PayLayerVipDescription::onCloseClicked(engine::Ref*)
{
    engine::RefPtr<ZRN_PayLayerVipDescription> keep(this);
    removeFromParent();
}
