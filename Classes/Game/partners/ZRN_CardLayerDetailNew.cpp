/*
 * Shows the details of one owned partner or one template as a scrolling stack of panels, and opens
 * further windows from them. A reset takes the bound template, fills the card area and builds the
 * whole stack anew, so scrolling to a panel works only after a reset. Clicks inside the panels
 * come back through callbacks, which push the property window or the culture window as children.
 * Server messages enter at onMsgDeliver; those that change the store go through followStore, which
 * swaps the held records for the store's current ones before the window is marked dirty. The
 * group, the current index and the bound partner must change together, which
 * showPartnerDataWithIndex takes care of.
 */
#include "partners/ZRN_CardLayerDetailNew.h"

#include "partners/ZRN_CardLayerCulture.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "partners/ZRN_CardLayerDetailProperty.h"
#include "partners/ZRN_CardNodeDetailBasic.h"
#include "partners/ZRN_CardNodeDetailDescription.h"
#include "partners/ZRN_CardNodeDetailFate.h"
#include "partners/ZRN_CardNodeDetailJiban.h"
#include "partners/ZRN_CardNodeDetailSkill.h"
#include "partners/ZRN_CardNodeDetailTalents.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "scene/Layer.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"

namespace
{
// Replies and pushes that change the partner store, after the store has read them.
constexpr int kMessages[] = {10423, 10408, 10425, 10405, 10417, 10402, 10430};

// Taken from the culture window so that the gate and switch2Panel get the numbers they switch on.
constexpr int kPanelLevelUp = ZRN_CardLayerCulture::kPanelLevelUp;
constexpr int kPanelRankUp = ZRN_CardLayerCulture::kPanelRankUp;
constexpr int kPanelFate = ZRN_CardLayerCulture::kPanelFate;
} // namespace

ZRN_CardLayerDetailNew::ZRN_CardLayerDetailNew() : m_bVoicePlaying(false), m_nCurrentIndex(0), m_bSingle(false)
{
    m_szResPath = "res/card_layer_detail.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
    for (int number : kMessages)
        msgRegister(number);
}

ZRN_CardLayerDetailNew::~ZRN_CardLayerDetailNew() = default;

bool ZRN_CardLayerDetailNew::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelIntelligent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelType);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pScaleBackground);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeOperat);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelQuality);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelZizhi);
    return false;
}

engine::MenuHandler ZRN_CardLayerDetailNew::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerDetailNew, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerDetailNew, onLeftClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerDetailNew, onRightClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_CardLayerDetailNew, onPartnerClicked);
    return nullptr;
}

// The replace button is a control, not a menu item, so its handler is resolved here, apart from
// the others.
engine::ControlHandler ZRN_CardLayerDetailNew::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_CardLayerDetailNew, onReplaceClicked);
    return nullptr;
}

void ZRN_CardLayerDetailNew::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pScaleBackground.get(), 1.f);
    // The container is adjusted before its size is read below; the other way round, the scroll
    // view would keep the size from before the adjustment.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.f);
    if (m_pNodeContainer)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
        if (m_pScrollView)
        {
            m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
            // The negative order puts the list behind children of the container that have order 0
            // or more.
            m_pNodeContainer->addChild(m_pScrollView.get(), -1);
        }
    }
    NSGameHelper::setLabelOutLineColor(m_pLabelZizhi.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelQuality.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelIntelligent.get(), 0, 2);
}

void ZRN_CardLayerDetailNew::onRefresh()
{
    dirtyWindow();
}

void ZRN_CardLayerDetailNew::onResetWnd()
{
    // With no template there is nothing to draw, and the window keeps what it showed before.
    ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate)
        return;
    ZRN_PartnerData* partner = getPartnerData();
    const uint8_t star = partnerTemplate->getStar();
    // Replacing makes sense only for an owned partner in the team; for a template the pointer is
    // null and the button's node is hidden.
    if (m_pNodeOperat)
        m_pNodeOperat->setVisible(partner && partner->getIsInTeam());
    if (m_pSpCard)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpCard.get(), partnerTemplate->getPartnerCard(0).c_str());
    const std::string typePicture =
        ZRN_PartnerTemplateData::getInstance()->getPartnerTypeRes(partnerTemplate->getPartnerType());
    // A type without a picture leaves the sprite unchanged.
    if (m_pLabelType && !typePicture.empty())
        NSGameHelper::setSpriteFrameWithFrameCache(m_pLabelType.get(), typePicture.c_str());
    if (m_pLabelQuality)
    {
        m_pLabelQuality->setString(ZRN_IconDecorationData::getCardTypeByStar(star));
        NSGameHelper::setLabelColor(m_pLabelQuality.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
    }
    if (m_pLabelIntelligent)
        m_pLabelIntelligent->setString(formatString("%d", partnerTemplate->getAptitude()));

    engine::Node* stack = buildPanelStack(partnerTemplate);
    if (!stack || !m_pScrollView)
        return;
    // Kept for showType, which searches this stack by tag and measures its panels.
    m_pPanelStack = stack;
    m_pScrollView->setContainer(stack);
    const float viewHeight = m_pScrollView->getViewSize().height;
    // The offset places the bottom edge of the stack, so the top is lined up by subtracting the
    // heights. A view of 600 and a stack of 1500 give -900, which puts the top of the stack at
    // 600, the top of the view. A stack of 400 gives 200 and also starts at the top.
    m_pScrollView->setContentOffset(engine::Vec2(0.f, viewHeight - stack->getContentSize().height));
}

// Creates the panels in display order, binds each to the owned partner or else to the template,
// and then stacks them by height. A panel that cannot be created is left out and the others close
// up. The name label is filled here too, because the name depends on the same choice between
// partner and template.
engine::Node* ZRN_CardLayerDetailNew::buildPanelStack(ZRN_PartnerTemplate* partnerTemplate)
{
    ZRN_PartnerData* partner = getPartnerData();
    if (partner && !partner->getPartnerTemplate())
        return nullptr;
    engine::Layer* stack = engine::Layer::create();
    if (!stack)
        return nullptr;
    // The basic, skill and bond panels show the bound level and rank; the talents and the
    // description of a template only the template.
    auto bind = [&](ZRN_PartnerAblity* panel, uint16_t level, uint16_t rank) {
        // The owned partner wins when there is one, and the level and rank passed in then go
        // unused.
        if (partner)
            panel->setPartnerData(partner);
        else
            panel->setPartnerTemplate(partnerTemplate, level, rank);
    };
    auto add = [&](engine::Node* panel, int tag) { stack->addChild(panel, 0, tag); };

    if (ZRN_CardNodeDetailBasic* basic = ZRN_CardNodeDetailBasic::create())
    {
        // These lambdas bring the panel's clicks back to this window's handlers, which receive the
        // partner or template from the panel.
        basic->setUpdateCallBack([this](ZRN_PartnerData* p) { onUpdateClicked(p); });
        basic->setEnhanceCallBack([this](ZRN_PartnerData* p) { onEnhanceClicked(p); });
        basic->setPropertyCallBack([this](ZRN_PartnerData* p, ZRN_PartnerTemplate* t) { onDetailClicked(p, t); });
        bind(basic, m_nLevel, m_nRank);
        add(basic, kDetailBasic);
    }
    if (m_pLabelName)
    {
        m_pLabelName->setString(partner ? partner->getName() : partnerTemplate->getPartnerName(0));
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM,
                                    partnerTemplate->getStar());
    }
    if (ZRN_CardNodeDetailSkill* skill = ZRN_CardNodeDetailSkill::create())
    {
        skill->setTitleType("技能");
        bind(skill, m_nLevel, m_nRank);
        add(skill, kDetailSkill);
    }
    // A template has no fate level, so this panel appears only for an owned partner whose level is
    // not 0. Without it the stack has no kDetailFate tag, and showType does nothing for that type.
    if (partner && partner->getFateLevel() != 0)
        if (ZRN_CardNodeDetailFate* fate = ZRN_CardNodeDetailFate::create())
        {
            fate->setFateCallBack([this](ZRN_PartnerData* p) { onFateClicked(p); });
            fate->setPartnerData(partner);
            add(fate, kDetailFate);
        }
    if (partnerTemplate->hasDestiny())
        if (ZRN_CardNodeDetailJiban* bonds = ZRN_CardNodeDetailJiban::create())
        {
            bonds->setTitleType("羁绊");
            bind(bonds, m_nLevel, m_nRank);
            add(bonds, kDetailJiban);
        }
    if (partnerTemplate->hasTalents())
        if (ZRN_CardNodeDetailTalents* talents = ZRN_CardNodeDetailTalents::create())
        {
            talents->setTitleType("天赋");
            bind(talents, 1, 0);
            add(talents, kDetailTalents);
        }
    if (ZRN_CardNodeDetailDescription* description = ZRN_CardNodeDetailDescription::create())
    {
        description->setTitleType("伙伴说明");
        bind(description, 1, 0);
        add(description, kDetailDescription);
    }

    // Top to bottom without gaps, each panel drawn below its origin.
    float below = 0.f;
    // The first pass places the panels downwards from 0 and adds up the height; the second lifts
    // them by the total, which is not known until the first is done. Heights of 300, 200 and 100
    // give 0, -300 and -500, then 600, 300 and 100, so the last panel ends at 0.
    for (engine::Node* panel : stack->getChildren())
    {
        const engine::Size size = panel->getContentSize();
        panel->setPosition(engine::Vec2(size.width / 2, -below));
        below += size.height;
    }
    for (engine::Node* panel : stack->getChildren())
        panel->setPositionY(panel->getPosition().y + below);
    const float width = m_pScrollView ? m_pScrollView->getViewSize().width : 0.f;
    // The height must be the full sum, since onResetWnd and showType both work out their scroll
    // offsets from it.
    stack->setContentSize(engine::Size(width, below));
    return stack;
}

// Adds the heights of the panels before the tagged one to the offset that shows the top of the
// list. With a view of 600, a stack of 1500 and 500 above the panel, y is 600 - 1500 + 500 = -400,
// and the panel starts at the top of the view.
void ZRN_CardLayerDetailNew::showType(CardDetailType type)
{
    if (!m_pScrollView || !m_pPanelStack)
        return;
    engine::Node* tagged = m_pPanelStack->getChildByTag(type);
    if (!tagged)
        return;
    float above = 0.f;
    for (engine::Node* panel : m_pPanelStack->getChildren())
    {
        if (panel == tagged)
            break;
        above += panel->getContentSize().height;
    }
    float y = m_pScrollView->getViewSize().height - m_pPanelStack->getContentSize().height + above;
    // Near the end of the list the panel cannot reach the top without leaving a gap below. With
    // 1200 above it in the same example, y would be 300, so it is held at 0, where the stack's
    // last panel rests on the bottom of the view.
    if (y > 0.f)
        y = 0.f;
    m_pScrollView->setContentOffset(engine::Vec2(0.f, y), false);
}

// Nulls are dropped, so later loops can use members without a test. The binding, the index and the
// arrows stay as they were until showPartnerDataWithIndex is called.
void ZRN_CardLayerDetailNew::setShowContainer(const std::vector<ZRN_PartnerData*>& group)
{
    m_vGroup.clear();
    for (ZRN_PartnerData* partner : group)
        if (partner)
            m_vGroup.pushBack(partner);
}

void ZRN_CardLayerDetailNew::showPartnerDataWithIndex(int index)
{
    // An index outside the group changes nothing, so the arrow handlers can pass the current index
    // minus or plus one without checking it. An empty group refuses every index.
    if (index < 0 || index >= static_cast<int>(m_vGroup.size()))
        return;
    setPartnerData(m_vGroup.at(static_cast<std::size_t>(index)));
    m_nCurrentIndex = index;
    if (m_pMenuLeft)
        m_pMenuLeft->setVisible(index > 0);
    // The size is made signed before 1 is taken off, to match the signed index. In a group of
    // three the right arrow shows for 0 and 1 and is hidden for 2.
    if (m_pMenuRight)
        m_pMenuRight->setVisible(index < static_cast<int>(m_vGroup.size()) - 1);
}

void ZRN_CardLayerDetailNew::onLeftClicked(engine::Ref*)
{
    showPartnerDataWithIndex(m_nCurrentIndex - 1);
}

void ZRN_CardLayerDetailNew::onRightClicked(engine::Ref*)
{
    showPartnerDataWithIndex(m_nCurrentIndex + 1);
}

void ZRN_CardLayerDetailNew::onPartnerClicked(engine::Ref*)
{
    ZRN_PartnerTemplate* partnerTemplate = getUsefulTemplate();
    if (!partnerTemplate || m_bVoicePlaying)
        return;
    ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playFunctionSound(partnerTemplate->getTypeID());
    // Blocks further taps until the delayed call below clears it. The wait is the fixed
    // kVoiceSeconds, not the length of the sound.
    m_bVoicePlaying = true;
    // An action of this window: it goes with the window.
    runAction(engine::Sequence::create(engine::DelayTime::create(kVoiceSeconds),
                                       engine::CallFunc::create([this] { m_bVoicePlaying = false; })));
}

void ZRN_CardLayerDetailNew::onDetailClicked(ZRN_PartnerData* partner, ZRN_PartnerTemplate* partnerTemplate)
{
    // One of the two is enough; when both are given, the partner is the one shown.
    if (!partner && !partnerTemplate)
        return;
    ZRN_CardLayerDetailProperty* property = ZRN_CardLayerDetailProperty::create();
    if (!property)
        return;
    if (partner)
        property->setPartnerData(partner);
    else
        property->setPartnerTemplate(partnerTemplate, 1, 0);
    pushWindow(property);
}

bool ZRN_CardLayerDetailNew::passCultureGate(int panel) const
{
    return ZRN_CardLayerCulture::passPanelGate(panel);
}

// The culture window on the panel, over the group when there is one, as a child window.
void ZRN_CardLayerDetailNew::openCulture(ZRN_PartnerData* partner, int panel)
{
    // Asked before anything is created, so a refused click costs only the message.
    if (!passCultureGate(panel))
        return;
    ZRN_CardLayerCulture* culture = ZRN_CardLayerCulture::create();
    if (!culture)
        return;
    if (m_vGroup.size() == 0)
    {
        // A null argument falls back to the partner this window is bound to.
        culture->pushCard(partner ? partner : getPartnerData());
        culture->showCard(0);
    }
    else
    {
        // A local vector is needed because setGroupCards takes a non-const reference.
        std::vector<ZRN_PartnerData*> group = m_vGroup.data();
        culture->setGroupCards(group);
        // The group held here has no nulls, so the culture window drops none and the same index
        // means the same partner. With a group the index picks the partner, not the argument.
        culture->showCard(m_nCurrentIndex);
    }
    // Records the panel type only; the panel itself is built at the culture window's reset, when
    // its current partner is already set.
    culture->switch2Panel(panel);
    pushWindow(culture);
}

void ZRN_CardLayerDetailNew::onUpdateClicked(ZRN_PartnerData* partner)
{
    openCulture(partner, kPanelLevelUp);
}

void ZRN_CardLayerDetailNew::onEnhanceClicked(ZRN_PartnerData* partner)
{
    openCulture(partner, kPanelRankUp);
}

void ZRN_CardLayerDetailNew::onFateClicked(ZRN_PartnerData* partner)
{
    openCulture(partner, kPanelFate);
}

void ZRN_CardLayerDetailNew::onReplaceClicked(engine::Ref*, engine::ControlEvent)
{
    // A window on a template has no partner to replace, so the click is ignored.
    if (ZRN_PartnerData* partner = getPartnerData())
        onExchangeClicked(partner);
}

// The formation's partner picker that this opens for the partner's position comes with the
// formation pickers; until then only the refusal is shown.
void ZRN_CardLayerDetailNew::onExchangeClicked(ZRN_PartnerData*)
{
    if (!ZRN_FunctionFormation::haveFriendOutOfTeam())
        showMessage("暂无可更换伙伴");
}

void ZRN_CardLayerDetailNew::close()
{
    // Keeps the window until the frame ends: a handler of its own may be running.
    callThenClose(std::function<void()>());
}

// Rebuilds the group from the store's current records, then rebinds the shown partner or closes
// the window if its uid is gone. A false result tells the caller not to mark the closing window
// dirty.
bool ZRN_CardLayerDetailNew::followStore()
{
    ZRN_PartnerDataCenter* store = ZRN_PartnerDataCenter::getInstance();
    // Group members by uid: the store's current record, or out of the group.
    engine::RefPtr<ZRN_PartnerData> shown = getPartnerData();
    // Built aside because the loop still reads the old group. The new index starts at -1, meaning
    // that the shown partner has not been found among the members kept.
    engine::RefVector<ZRN_PartnerData> group;
    int index = -1;
    for (ZRN_PartnerData* member : m_vGroup)
        if (ZRN_PartnerData* current = store->getPartnerDataByUid(member->getUid()))
        {
            // The old member is compared, since the store may hold a different object for the same
            // uid. The size before the push is the partner's new position: with A, B and C, C
            // shown and B gone, C moves from index 2 to 1.
            if (member == shown.get())
                index = static_cast<int>(group.size());
            group.pushBack(current);
        }
    // Noted before the group is overwritten, as the new one may have lost its members.
    const bool grouped = !m_vGroup.empty();
    m_vGroup = group;
    // Records made for display (uid 0) are no store's.
    if (!shown || shown->getUid() == 0)
        return true;
    ZRN_PartnerData* current = store->getPartnerDataByUid(shown->getUid());
    if (!current)
    {
        close();
        return false;
    }
    // Goes through the index even when the record is the same, because members lost on either side
    // change the index and which arrows show. A partner shown outside the group is bound again
    // only if its record was replaced.
    if (grouped && index >= 0)
        showPartnerDataWithIndex(index);
    else if (current != shown.get())
        setPartnerData(current);
    return true;
}

void ZRN_CardLayerDetailNew::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Runs ahead of the switch, so the loading overlay goes for each message delivered here,
    // whatever its result.
    removeLoading();
    switch (number)
    {
    case 10402:
    case 10405:
    case 10423:
    case 10425:
    case 10430:
        // The window is redrawn only if it stays open; otherwise followStore has already started
        // closing it.
        if (followStore())
            dirtyWindow();
        break;
    case 10408:
        // Without a body there is no result to read, and the reply ends with the overlay removed.
        if (body)
            recv_put_on(*body);
        break;
    default: // 10417: the overlay only.
        break;
    }
}

// 10408: u8 result (1 done, 2 bad request, 3 no such partner, 4 the same partner).
void ZRN_CardLayerDetailNew::recv_put_on(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    // A body too short for the result byte ends here, before the picker is closed or a message
    // shown.
    if (!body.readU8(result))
        return;
    // The picker is closed for refusals as well as success, so the messages below appear with it
    // gone.
    popChildWindow(kPickerTag);
    switch (result)
    {
    // Only success closes this window. The listed refusals show their message and leave it open,
    // and a code outside 1 to 4 shows nothing.
    case 1:
        showMessage("已更换");
        close();
        break;
    case 2:
        showMessage("请求数据错误");
        break;
    case 3:
        showMessage("伙伴不存在");
        break;
    case 4:
        showMessage("无法上阵相同的伙伴");
        break;
    default:
        break;
    }
}

void ZRN_CardLayerDetailNew::onCloseClicked(engine::Ref*)
{
    close();
}
