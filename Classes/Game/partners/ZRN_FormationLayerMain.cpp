/*
 * Drives the formation screen: a scrolling strip of partner seats, a pager of card pictures, and
 * the equipment, attributes and bonds of the partner on show. Data comes in through setPartners
 * or, for the player's own team, through syncData, and lands in m_pSlots, which is indexed by
 * position, while m_pSeats is indexed by stand index. Seat clicks and card swipes both end in
 * setShowPartner, which changes m_pShown and redraws through onResetWnd. Server messages reach
 * onMsgDeliver, which copies the slots again where needed and then runs the reset methods for the
 * affected parts. Guest mode shows a team read-only, so the handlers that would change something
 * or open details return early.
 */
#include "partners/ZRN_FormationLayerMain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LastFirstRows.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_OnekeyNodeStrengthen.h"
#include "items/ZRN_OnekeyStrengthenData.h"
#include "items/ZRN_ItemTemplate.h"
#include "partners/ZRN_CardLayerDetail.h"
#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FormationNodeEntrance.h"
#include "partners/ZRN_FormationNodeSelect.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerDestiny.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "partners/ZRN_TeamPartner.h"
#include "player/ZRN_RoleSoundSystem.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Layer.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
constexpr float kIconScrollDuration = 0.1f;
// Passed to showLoading with both one-key requests. A registered message that arrives earlier
// takes the indicator down at the top of onMsgDeliver.
constexpr int kLoadingSeconds = 15;

// Bond kinds.
constexpr uint8_t kPartnerBond = 1;
constexpr uint8_t kEquipBond = 2;

// Attribute types of the two defences.
constexpr uint8_t kPhysicalDefence = 4;
constexpr uint8_t kMagicDefence = 6;

// Indexed by the result byte of message 10641. Entry 0 is null because result 0 is the success
// case and is handled before the table is read.
const char* const kOnekeyEquipTexts[] = {nullptr, "无可穿戴装备", "装备已佩戴齐全", "当前伙伴未上阵"};
// Results 2 and 3 of the one-key strengthen.
const char* const kOnekeyStrengthenTexts[] = {nullptr, nullptr, "找不到该武将", "暂无可强化装备"};
// The tag of a strengthen-result row in its cell.
constexpr int kStrengthenRowTag = 99;

// Lets the reset methods write to labels that the layout did not supply: a null label is skipped.
void setText(engine::Label* label, const std::string& text)
{
    if (label)
        label->setString(text);
}

// "m_pNodeEquip3" with prefix "m_pNodeEquip" gives 3; 0 for anything else.
int numbered(const char* name, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    // The checks must stay in this order. A matching prefix proves that name[n] exists, and name[n
    // + 1] is read only once name[n] is a digit, so the terminator is not passed. "m_pNodeEquip12"
    // fails on its second digit and gives 0.
    if (std::strncmp(name, prefix, n) != 0 || name[n] < '1' || name[n] > '6' || name[n + 1] != '\0')
        return 0;
    return name[n] - '0';
}
} // namespace

// With the role level at 1, seats that unlock at a higher level stay locked unless the level is
// set before onFinishedInitialize runs.
ZRN_FormationLayerMain::ZRN_FormationLayerMain()
    : m_pFormation(nullptr)
    , m_nLastVoiceType(0)
    , m_bGuestMode(false)
    , m_nRoleLevel(1)
    , m_bSnapping(false)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // Each number here has a case in onMsgDeliver. A new message needs both: the registration to
    // be delivered and the case to have an effect.
    for (int number : {10641, 10410, 10408, 10612, 10624, 10623, 10621, 10425, 10423, 10417, 10610, 10651})
        msgRegister(number);
}

// The card view keeps this layer as its delegate and could still be referenced elsewhere, so the
// link is cut before the layer goes away.
ZRN_FormationLayerMain::~ZRN_FormationLayerMain()
{
    if (m_pCardView)
        m_pCardView->setDelegate(nullptr);
}

// Returns false when the function is of another type. m_pFormation is then null, and the paths
// that need the player's own team check for that.
bool ZRN_FormationLayerMain::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pFormation = dynamic_cast<ZRN_FunctionFormation*>(function);
    return m_pFormation != nullptr;
}

// Stores the layout's nodes in the members of the same name. Numbered names go to arrays, with the
// digit as the index, so "m_pLabelEquipName3" lands in entry 3. numbered gives 0 for a name that
// does not match, which lets the search move on to the next prefix.
bool ZRN_FormationLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    if (int p = numbered(memberName, "m_pNodeEquip"))
        return assignMember(m_pNodeEquip[p], node, memberName, __FILE__, __func__, __LINE__);
    if (int p = numbered(memberName, "m_pLabelEquipName"))
        return assignMember(m_pLabelEquipName[p], node, memberName, __FILE__, __func__, __LINE__);
    if (int p = numbered(memberName, "m_pNodeNew"))
        return assignMember(m_pNodeNew[p], node, memberName, __FILE__, __func__, __LINE__);
    if (int p = numbered(memberName, "m_pLabelCombineSkill"))
        return assignMember(m_pLabelCombineSkill[p], node, memberName, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRoleName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelAtk);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPhysicDefine);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMagicDefine);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnAdjustFormation);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnekeyEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnekeyStrength);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnReplace);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeGuestClose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprType);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitleJB);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitleJCSX);
    return false;
}

// The layout refers to its click handlers by these method names, so renaming a handler here has to
// go together with the same rename in the layout.
engine::MenuHandler ZRN_FormationLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onEquipClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onCardClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onCardTeamSkillClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onAdjustFormationClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onCardBasicClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onPartnerReplaceClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onOnekeyEquipClicked);
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerMain, onOnekeyStrengthed);
    return nullptr;
}

engine::ControlHandler ZRN_FormationLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FormationLayerMain, onEnhanceClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_FormationLayerMain, onLevelUpClicked);
    return nullptr;
}

// Builds the parts that the layout does not hold: the card pager and the seat strip. The locks are
// computed once here from m_nRoleLevel, so the role level has to be set beforehand.
void ZRN_FormationLayerMain::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitleJB.get(), 1, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelTitleJCSX.get(), 1, 2);

    if (m_pNodeCard)
    {
        // The page is as large as the card node, so one card width is one page. scrollToPos and
        // scrollViewDidScroll both count on that.
        m_pCardView = engine::ScrollView::create(m_pNodeCard->getContentSize());
        m_pCardView->setDirection(engine::ScrollView::Direction::Horizontal);
        m_pCardView->setDelegate(this);
        m_pNodeCard->addChild(m_pCardView.get());
    }
    if (m_pSprType)
        m_pSprType->setLocalZOrder(1);

    const engine::Size icon = ZRN_FormationNodeSelect::getNodeSize();
    // A zero icon width would give a strip without extent, so no strip and no seats are made then.
    // getSeat returns null in that case, and its callers check for it.
    if (m_pNodeContainer && icon.width > 0)
    {
        engine::Layer* strip = engine::Layer::create();
        strip->setContentSize(engine::Size(icon.width * kSeats, icon.height));
        m_pIconView = engine::ScrollView::create(m_pNodeContainer->getContentSize(), strip);
        m_pIconView->setDirection(engine::ScrollView::Direction::Horizontal);
        m_pNodeContainer->addChild(m_pIconView.get());
        const ZRN_FormationConfigure* unlocks = ZRN_FormationConfigure::getInstance();
        for (uint8_t i = 0; i < kSeats; ++i)
        {
            ZRN_FormationNodeSelect* seat = ZRN_FormationNodeSelect::create();
            if (!seat)
                continue;
            // The tag is the 1-based stand index, and onPartnerIconClicked reads it back to learn
            // which seat was clicked.
            seat->setTag(i + 1);
            seat->setClickCallback([this](ZRN_FormationNodeSelect* clicked) { onPartnerIconClicked(clicked); });
            // Seats are placed by their centres. With an icon width of 100, the first one sits at
            // x = 50, the second at 150 and the third at 250.
            seat->setPosition(engine::Vec2(icon.width * 0.5f + icon.width * i, icon.height * 0.5f));
            const uint16_t unlock = unlocks->getUnlockLevel(i + 1);
            // A seat opens as soon as the role level equals its unlock level. A locked seat shows
            // the level it needs as its title.
            seat->setEnable(m_nRoleLevel >= unlock);
            if (m_nRoleLevel < unlock)
                seat->setTitle(std::to_string(unlock));
            strip->addChild(seat);
            m_pSeats[i + 1] = seat;
        }
    }
    // A where-to-obtain trip that led here is over.
    if (ZRN_ItemCollection::hasInstance() && ZRN_ItemCollection::getInstance()->getfunctionID() != 0)
    {
        ZRN_ItemCollection::getInstance()->setfunctionID(0);
        ZRN_ItemCollection::getInstance()->setItemData(nullptr);
    }
}

// Takes a stand index, not a position. Index 0 and values above kSeats give null, as does a seat
// that could not be created.
ZRN_FormationNodeSelect* ZRN_FormationLayerMain::getSeat(uint8_t standIndex) const
{
    return standIndex >= 1 && standIndex <= kSeats ? m_pSeats[standIndex].get() : nullptr;
}

// Null both when nobody is on show and when the shown slot has no partner data, so callers need
// one check for the two cases.
ZRN_PartnerData* ZRN_FormationLayerMain::shownPartner() const
{
    return m_pShown ? m_pShown->getPartnerData() : nullptr;
}

// Both arrays are indexed by position from 1, and entry 0 is not touched. A null array empties the
// slots.
void ZRN_FormationLayerMain::copySlots(ZRN_TeamPartner* const* slots)
{
    for (uint8_t position = 1; position <= kSeats; ++position)
        m_pSlots[position] = slots ? slots[position] : nullptr;
}

// Copies the player's own team from the function again and rebuilds the cards. Guest slots come
// from setPartners and must not be overwritten with the player's team, hence the early return.
// m_pShown is left as it is, and the text and icon parts are for the caller to refresh.
void ZRN_FormationLayerMain::syncData()
{
    if (m_bGuestMode || !m_pFormation)
        return;
    m_pFormation->copySlots(m_pSlots);
    resetCardContainer();
}

void ZRN_FormationLayerMain::setPartners(ZRN_TeamPartner* const* slots)
{
    copySlots(slots);
    m_pShown = nullptr;
    // The occupied slot with the lowest position becomes the shown one, whatever its stand index.
    // An empty team leaves m_pShown null.
    for (uint8_t position = 1; position <= kSeats && !m_pShown; ++position)
        m_pShown = m_pSlots[position];
    onResetWnd();
    resetCardContainer();
}

// The buttons are looked up at the time of the call, so the layout has to be loaded first. Before
// that, the call only stores the flag.
void ZRN_FormationLayerMain::setGuestMode(bool guest)
{
    m_bGuestMode = guest;
    for (engine::MenuItemImage* button :
         {m_pBtnAdjustFormation.get(), m_pBtnOnekeyEquip.get(), m_pBtnOnekeyStrength.get(), m_pBtnReplace.get()})
        if (button)
            button->setVisible(!guest);
    // The guest close node is the counterpart of the adjust button: one is visible when the other
    // is not. Without that button, the flag itself decides.
    if (m_pNodeGuestClose)
        m_pNodeGuestClose->setVisible(m_pBtnAdjustFormation ? !m_pBtnAdjustFormation->isVisible() : guest);
}

// The player's own team is counted by the formation function. In guest mode that function does not
// describe the team on screen, so the occupied slots are counted instead.
uint8_t ZRN_FormationLayerMain::getPartnerCount() const
{
    if (!m_bGuestMode && m_pFormation)
        return m_pFormation->getPartnerCount();
    uint8_t count = 0;
    for (uint8_t position = 1; position <= kSeats; ++position)
        if (m_pSlots[position])
            ++count;
    return count;
}

// Translates a position into a stand index. Position 0, a position out of range or an empty slot
// falls back to stand index 1, which the 10408 case relies on when the message carries no
// position.
uint8_t ZRN_FormationLayerMain::getStandIndexByPos(uint8_t position) const
{
    if (position < 1 || position > kSeats || !m_pSlots[position])
        return 1;
    return m_pSlots[position]->getStandIndex();
}

// Rebuilds the pager with one card per occupied slot, ordered by stand index. scrollToPos reaches
// a card by its stand index alone, so page and partner agree as long as the stand indexes run from
// 1 without gaps.
void ZRN_FormationLayerMain::resetCardContainer()
{
    if (!m_pCardView || !m_pNodeCard)
        return;
    std::vector<ZRN_TeamPartner*> slots;
    for (uint8_t position = 1; position <= kSeats; ++position)
        if (m_pSlots[position])
            slots.push_back(m_pSlots[position].get());
    std::stable_sort(slots.begin(), slots.end(), [](const ZRN_TeamPartner* a, const ZRN_TeamPartner* b) {
        return a->getStandIndex() < b->getStandIndex();
    });
    const engine::Size card = m_pNodeCard->getContentSize();
    engine::Layer* cards = engine::Layer::create();
    cards->setContentSize(engine::Size(card.width * static_cast<float>(slots.size()), card.height));
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const ZRN_PartnerData* partner = slots[i]->getPartnerData();
        const std::string picture = partner ? partner->getCard() : std::string();
        // A partner without a picture still gets an empty sprite, because scrollViewDidScroll
        // takes the number of children as the number of pages.
        engine::Sprite* sprite = picture.empty() ? nullptr : engine::Sprite::create(picture);
        if (!sprite)
            sprite = engine::Sprite::create();
        sprite->setTag(slots[i]->getStandIndex());
        sprite->setPosition(engine::Vec2(card.width * i + card.width * 0.5f, card.height * 0.5f));
        cards->addChild(sprite);
    }
    m_pCardView->setContainer(cards);
    // A new container does not keep the old scroll position, so the pager is moved back to the
    // shown partner.
    if (m_pShown)
        scrollToPos(m_pShown->getStandIndex());
}

// Makes the partner at this stand index the shown one, marks its seat and scrolls both views to
// it. The walk over the slots clears the marks of the other occupied seats on the way. A stand
// index that nobody holds leaves m_pShown unchanged.
void ZRN_FormationLayerMain::setShowPartner(uint8_t standIndex)
{
    for (uint8_t position = 1; position <= kSeats; ++position)
    {
        ZRN_TeamPartner* slot = m_pSlots[position].get();
        if (!slot)
            continue;
        if (ZRN_FormationNodeSelect* seat = getSeat(slot->getStandIndex()))
            seat->setActivated(false);
        if (slot->getStandIndex() != standIndex)
            continue;
        if (ZRN_FormationNodeSelect* seat = getSeat(standIndex))
            seat->setActivated(true);
        scrollToPos(standIndex);
        // The partner was on show already, so scrolling was enough. Returning here spares a full
        // redraw each time a swipe settles on the same card.
        if (slot == m_pShown.get())
            return;
        m_pShown = slot;
        // The loop continues after the redraw so that seats of later positions lose their mark as
        // well.
        onResetWnd();
    }
}

void ZRN_FormationLayerMain::setShowPartnerPos(uint8_t position)
{
    if (position >= 1 && position <= kSeats && m_pSlots[position])
        setShowPartner(m_pSlots[position]->getStandIndex());
}

void ZRN_FormationLayerMain::scrollToPartner(ZRN_TeamPartner* slot)
{
    if (slot)
        scrollToPos(slot->getStandIndex());
}

// Moves the pager to the card at once, slides the seat strip if the seat is outside the view, and
// plays the partner's voice when the partner type differs from the last one voiced.
void ZRN_FormationLayerMain::scrollToPos(uint8_t standIndex)
{
    if (m_pCardView && m_pNodeCard)
    {
        const float width = m_pNodeCard->getContentSize().width;
        // Running actions and inertia would go on moving the container after the offset is set, so
        // both are stopped first.
        if (engine::Node* container = m_pCardView->getContainer())
            container->stopAllActions();
        m_pCardView->stopInertia();
        // Offsets go negative to the right. With a card width of 300, stand index 1 is at 0 and
        // stand index 3 at -600.
        m_pCardView->setContentOffset(engine::Vec2(-width * (standIndex - 1), 0));
    }
    if (standIndex > kSeats)
        return;
    if (m_pIconView)
    {
        const engine::Vec2 offset = m_pIconView->getContentOffset();
        const float view = m_pIconView->getViewSize().width;
        const float content = m_pIconView->getContentSize().width;
        const float w = ZRN_FormationNodeSelect::getNodeSize().width;
        // view - offset.x is the right edge of the visible part, measured in the strip. With a
        // view of 400, icons of 100, a strip of 600 and offset 0, seat 5 ends at 500, beyond 400,
        // so the offset becomes max(-100, -200) = -100. The clamp keeps the strip from moving past
        // its end.
        if (view - offset.x < standIndex * w)
            m_pIconView->setContentOffsetInDuration(engine::Vec2(std::max(offset.x - w, view - content), offset.y),
                                                   kIconScrollDuration);
        else if (-offset.x > w * (standIndex - 1))
            m_pIconView->setContentOffsetInDuration(engine::Vec2(std::min(offset.x + w, 0.0f), offset.y),
                                                   kIconScrollDuration);
    }
    ZRN_TeamPartner* slot = nullptr;
    for (uint8_t position = 1; position <= kSeats && !slot; ++position)
        if (m_pSlots[position] && m_pSlots[position]->getStandIndex() == standIndex)
            slot = m_pSlots[position].get();
    const ZRN_PartnerData* partner = slot ? slot->getPartnerData() : nullptr;
    // Refreshes also pass through here, by way of resetCardContainer. Remembering the last type
    // keeps the same voice from being played again on each of them.
    if (partner && partner->getTypeId() != m_nLastVoiceType)
    {
        m_nLastVoiceType = partner->getTypeId();
        if (ZRN_Singleton<ZRN_RoleSoundSystem>::hasInstance())
            ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->playFunctionSound(m_nLastVoiceType);
    }
}

// Turns a pager offset into a 1-based page, rounding to the nearest card. With cards 300 wide,
// offset -400 gives 400 / 300 = 1 with a rest of 100, so page 2. Offset -500 leaves a rest of 200,
// more than half a card, so page 3. A rest of exactly half stays on the lower page.
uint8_t ZRN_FormationLayerMain::pageOfOffset(float offsetX, float cardWidth, float containerWidth, uint8_t cards)
{
    // Pulled beyond the first card, the view settles on page 1; pulled beyond the container's
    // width, it settles on the last page.
    if (offsetX > 0)
        return 1;
    if (offsetX < -containerWidth)
        return cards;
    const int n = static_cast<int>(-offsetX);
    const int whole = static_cast<int>(cardWidth);
    // A card narrower than one unit would make the division below divide by zero.
    if (whole < 1)
        return 1;
    return static_cast<uint8_t>(n / whole + (n % whole > cardWidth * 0.5f ? 1 : 0) + 1);
}

// Snaps the pager to the nearest card once the finger is up, and makes that card's partner the
// shown one. The page number is handed on as a stand index, which matches because the cards are
// laid out in stand index order.
void ZRN_FormationLayerMain::scrollViewDidScroll(engine::ScrollView* view)
{
    if (view != m_pCardView.get() || view->isDragging() || !m_pNodeCard || m_bSnapping)
        return;
    // Settling moves the view again: that move lands on the page already.
    m_bSnapping = true;
    // The view's own motion after a swipe would otherwise carry on and pull the card off the page
    // it has just settled on.
    view->stopInertia();
    view->unscheduleAllCallbacks();
    const engine::Node* container = view->getContainer();
    const uint8_t cards = container ? static_cast<uint8_t>(container->getChildrenCount()) : 0;
    setShowPartner(pageOfOffset(view->getContentOffset().x, m_pNodeCard->getContentSize().width,
                                view->getContentSize().width, cards));
    m_bSnapping = false;
}

// Redraws everything that depends on the shown partner. resetRemain comes last because it reads
// the partner types from the seats, which resetPartnerIcons fills. Guests get no hints about
// better partners or equipment.
void ZRN_FormationLayerMain::onResetWnd()
{
    // A guide step that waits for a click in the strip: the strip holds still and the seat of
    // that index offers its guide anchors.
    const int clickIndex = ZRN_Singleton<ZRN_TutorialSystem>::hasInstance()
                               ? ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex()
                               : -1;
    if (m_pIconView)
        m_pIconView->setTouchEnabled(clickIndex == -1);
    // The guide counts seats from 0 and the strip from 1, so click index 2 means seat 3. The value
    // -1 stands for no waiting step.
    if (clickIndex >= 0 && clickIndex < kSeats)
        if (ZRN_FormationNodeSelect* seat = getSeat(static_cast<uint8_t>(clickIndex + 1)))
            seat->raiseTutroialNodes();
    resetPartner();
    resetPartnerIcons();
    resetEquips();
    resetDetail();
    if (!m_bGuestMode)
        resetRemain();
}

// Shows the partner's name, coloured by star, and the icon of its attack type. Without a partner
// the name is cleared.
void ZRN_FormationLayerMain::resetPartner()
{
    const ZRN_PartnerData* partner = shownPartner();
    const ZRN_PartnerTemplate* partnerTemplate = partner ? partner->getPartnerTemplate() : nullptr;
    setText(m_pLabelRoleName.get(), partner ? partner->getName() : std::string());
    if (partnerTemplate)
        NSGameHelper::setLabelColor(m_pLabelRoleName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM,
                                    partnerTemplate->getStar());
    if (m_pSprType && partnerTemplate && ZRN_PartnerTemplateData::hasInstance())
    {
        const std::string frame =
            ZRN_PartnerTemplateData::getInstance()->getPartnerTypeRes(partnerTemplate->getAttackType());
        if (!frame.empty())
        {
            // A frame of the partners' sheet, drawn at its own size (the layout's empty icon is scaled).
            if (NSGameHelper::setSpriteFrameWithFrameCache(m_pSprType.get(), frame.c_str()))
                m_pSprType->setScale(1.f);
        }
    }
}

// Seats are found by stand index, not by position, so a partner in position 4 with stand index 2
// appears on the second seat.
void ZRN_FormationLayerMain::resetPartnerIcons()
{
    for (uint8_t position = 1; position <= kSeats; ++position)
        if (m_pSlots[position])
            if (ZRN_FormationNodeSelect* seat = getSeat(m_pSlots[position]->getStandIndex()))
                seat->setPartnerData(m_pSlots[position]->getPartnerData());
}

// Tells whether the shown team meets a bond's needs. The six entries of needs are type IDs, and 0
// marks an unused entry: {12, 0, 34, 0, 0, 0} asks for 12 and 34 together. A bond of neither known
// kind counts as active.
bool ZRN_FormationLayerMain::isBondActive(uint8_t type, const uint16_t needs[6], uint16_t shownType) const
{
    if (type == kEquipBond)
    {
        // An equipment bond concerns the partner that has it, so the wearer is looked up by
        // partner type, and the pieces of other team members do not count.
        const ZRN_TeamPartner* wearer = nullptr;
        for (uint8_t position = 1; position <= kSeats && !wearer; ++position)
        {
            const ZRN_TeamPartner* slot = m_pSlots[position].get();
            if (slot && slot->getPartnerData() && slot->getPartnerData()->getTypeId() == shownType)
                wearer = slot;
        }
        if (!wearer)
            return false;
        for (int i = 0; i < 6; ++i)
            if (needs[i] != 0 && !wearer->hasEquip(needs[i]))
                return false;
        return true;
    }
    if (type == kPartnerBond)
    {
        // checkInTeamByType takes plain pointers indexed by position, so the slots are unwrapped
        // into an array of the same shape, with entry 0 left null.
        ZRN_TeamPartner* raw[kSeats + 1] = {};
        for (uint8_t position = 1; position <= kSeats; ++position)
            raw[position] = m_pSlots[position].get();
        for (int i = 0; i < 6; ++i)
            if (needs[i] != 0 && !ZRN_FunctionFormation::checkInTeamByType(needs[i], raw))
                return false;
        return true;
    }
    return true;
}

void ZRN_FormationLayerMain::resetDetail()
{
    const ZRN_PartnerData* partner = shownPartner();
    // Defences and bonds are cleared first because the loops below write only what this partner
    // has. A partner with two bonds would otherwise keep the third bond name of the one shown
    // before.
    setText(m_pLabelPhysicDefine.get(), std::string());
    setText(m_pLabelMagicDefine.get(), std::string());
    for (uint8_t k = 1; k <= kSeats; ++k)
        setText(m_pLabelCombineSkill[k].get(), std::string());
    if (!partner)
        return;
    setText(m_pLabelAtk.get(), std::to_string(partner->getAttack()));
    setText(m_pLabelHp.get(), std::to_string(partner->getMaxHp()));
    setText(m_pLabelPower.get(), std::to_string(partner->getFightPower()));
    // Shows the partner's level against the role level, such as "12/30".
    setText(m_pLabelLevel.get(), std::to_string(partner->getLevel()) + "/" + std::to_string(m_nRoleLevel));
    for (const ZRN_Attribute* attribute : partner->getOnlineAttributes())
    {
        if (attribute->getType() == kPhysicalDefence)
            setText(m_pLabelPhysicDefine.get(), attribute->getValueString());
        else if (attribute->getType() == kMagicDefence)
            setText(m_pLabelMagicDefine.get(), attribute->getValueString());
    }
    const ZRN_PartnerTemplate* partnerTemplate = partner->getPartnerTemplate();
    std::vector<const ZRN_PartnerDestiny*> bonds;
    if (!partnerTemplate || !partnerTemplate->getDestinys(bonds))
        return;
    // There is one label per bond up to kSeats; further bonds are not shown. Bond i goes to label
    // i + 1 because the labels count from 1.
    for (size_t i = 0; i < bonds.size() && i < kSeats; ++i)
    {
        engine::Label* label = m_pLabelCombineSkill[i + 1].get();
        uint16_t needs[6] = {};
        bonds[i]->getNeedOption(needs);
        const bool active = isBondActive(bonds[i]->getType(), needs, partner->getTypeId());
        setText(label, bonds[i]->getName());
        NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, active ? 4 : 1);
    }
}

// Draws the six-way equipment panel from the shown slot, one node per equipment position. Without
// a shown partner every position is drawn empty.
void ZRN_FormationLayerMain::resetEquips()
{
    for (uint8_t p = 1; p <= kSeats; ++p)
    {
        ZRN_ItemData* item = m_pShown ? m_pShown->getEquipDataByPos(p) : nullptr;
        bool suitActive = false;
        if (const ZRN_ItemTemplate* itemTemplate = item ? item->getItemTemplate() : nullptr)
        {
            std::vector<uint16_t> parts;
            // The suit effect needs at least two parts of the same suit on this partner. Suit ID 0
            // means the piece belongs to no suit.
            suitActive = itemTemplate->getSuitID() != 0 &&
                         m_pShown->getSameSuitPartCount(itemTemplate->getSuitID(), parts) && parts.size() >= 2;
        }
        if (m_pNodeEquip[p])
        {
            m_pNodeEquip[p]->removeAllChildren();
            if (item)
                if (ZRN_NodeIconUnit* unit = ZRN_NodeIconUnit::create())
                {
                    unit->setItemData(item);
                    if (ZRN_IconNodeBase* icon = unit->getNodeIcon())
                    {
                        icon->enableSuitActivaty(suitActive);
                        // The icon takes no touches of its own, since clicks on an equipment
                        // position are handled by onEquipClicked.
                        icon->setTouchEnableEx(false);
                    }
                    m_pNodeEquip[p]->addChild(unit);
                }
        }
        // The position's name is a placeholder, so it shows only while nothing is worn there.
        if (m_pLabelEquipName[p])
            m_pLabelEquipName[p]->setVisible(item == nullptr);
    }
}

// Sets the hints on the seats and on the equipment positions. The visibility of m_pNodeNew set
// here is more than decoration: onEquipClicked reads it to choose which window to open.
void ZRN_FormationLayerMain::resetRemain()
{
    std::vector<uint16_t> types;
    const bool partners = ZRN_PartnerDataCenter::hasInstance();
    for (uint8_t index = 1; index <= kSeats; ++index)
    {
        ZRN_FormationNodeSelect* seat = getSeat(index);
        if (!seat)
            continue;
        // Seats are walked in index order while types collects the partners passed so far. A
        // locked seat gets no hint. An unlocked empty seat asks the partner inventory whether it
        // has more than the types collected up to that point.
        if (!seat->getEnable())
            seat->activat(false);
        else if (seat->getPartnerTypeID() != 0)
            types.push_back(seat->getPartnerTypeID());
        else
            seat->activat(partners && ZRN_PartnerDataCenter::getInstance()->queryMoreThanContainer(types));
    }
    if (!ZRN_ItemDataCenter::hasInstance())
        return;
    const ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    for (uint8_t p = 1; p <= kSeats; ++p)
    {
        if (!m_pNodeNew[p])
            continue;
        const ZRN_ItemData* worn = m_pShown ? m_pShown->getEquipDataByPos(p) : nullptr;
        const ZRN_ItemTemplate* wornTemplate = worn ? worn->getItemTemplate() : nullptr;
        // A worn piece is compared by its own type and star. An empty position asks with the type
        // that belongs there and star 0.
        m_pNodeNew[p]->setVisible(wornTemplate
                                      ? items->queryBetterEquip(wornTemplate->getType(), wornTemplate->getItemStar())
                                      : items->queryBetterEquip(ZRN_ItemDataCenter::getTypeByEquipPos(p), 0));
    }
}

// Stand indexes up to the partner count are taken as occupied. With three partners, seat 3 shows
// its partner, while seat 4 leads to the picker for the first empty position, provided a partner
// outside the team exists.
void ZRN_FormationLayerMain::onPartnerIconClicked(ZRN_FormationNodeSelect* seat)
{
    const int index = seat ? seat->getTag() : 0;
    if (index < 1)
        return;
    if (index <= getPartnerCount())
    {
        setShowPartner(static_cast<uint8_t>(index));
        return;
    }
    if (m_bGuestMode)
        return;
    if (!ZRN_FunctionFormation::haveFriendOutOfTeam())
        showMessage("暂无可上阵伙伴");
    else if (m_pFormation)
        goSelectPartner(m_pFormation->getEmptyPos());
}

void ZRN_FormationLayerMain::onPartnerReplaceClicked(engine::Ref*)
{
    if (!ZRN_FunctionFormation::haveFriendOutOfTeam())
        showMessage("暂无可更换伙伴");
    else if (m_pShown)
        goSelectPartner(m_pShown->getPos());
}

// The position is the slot that the chosen partner will take: an empty one when adding, the shown
// partner's own when replacing.
void ZRN_FormationLayerMain::goSelectPartner(uint8_t position)
{
    ZRN_Window* picker = m_pFormation ? m_pFormation->createSelectPartnerWindow(&position) : nullptr;
    if (!picker)
        return;
    // A picker still open from an earlier click is closed first, so two windows with this tag do
    // not pile up.
    popChildWindow(kPickerTag);
    picker->setTag(kPickerTag);
    pushDetailWindow(picker);
}

// The clicked button's tag is the equipment position. A worn piece opens the change panel, an
// empty position with the better mark opens the choice of pieces, and an empty one without the
// mark shows where to obtain a piece.
void ZRN_FormationLayerMain::onEquipClicked(engine::Ref* sender)
{
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    const int position = button ? button->getTag() : 0;
    if (m_bGuestMode || position < 1 || !m_pShown)
        return;
    if (m_pShown->getEquipDataByPos(static_cast<uint8_t>(position)))
    {
        pushDetailWindow(ZRN_ItemLayerDetailEntrance::createEquipChangePanel(m_pShown.get(), position));
        return;
    }
    const bool betterMark = position <= kSeats && m_pNodeNew[position] && m_pNodeNew[position]->isVisible();
    if (betterMark)
    {
        goSelectEquip(static_cast<uint8_t>(position));
        return;
    }
    if (!ZRN_ItemCollection::hasInstance())
        return;
    // Nothing of the position's kind to wear: where to obtain its default piece.
    const uint16_t piece = ZRN_ItemCollection::getInstance()->getDefaultItemID(
        ZRN_ItemDataCenter::getTypeByEquipPos(static_cast<uint8_t>(position)));
    if (ZRN_DebrisLayerCollect* collect = ZRN_DebrisLayerCollect::create())
    {
        collect->m_bDefaultWays = true;
        collect->setTidAndCost(piece, 1);
        pushWindow(collect);
    }
}

// Opens the exchange window for an empty position, starting from the first piece of the right type
// that is assigned to no partner. An occupied position is refused here because onEquipClicked
// sends it to the change panel.
void ZRN_FormationLayerMain::goSelectEquip(uint8_t equipPos)
{
    if (equipPos < 1 || equipPos > kSeats || !m_pShown || m_pShown->getEquipDataByPos(equipPos) ||
        !ZRN_ItemDataCenter::hasInstance())
        return;
    ZRN_ItemData* free = nullptr;
    if (const engine::RefArray* pieces =
            ZRN_ItemDataCenter::getInstance()->getEquipArrayByType(ZRN_ItemDataCenter::getTypeByEquipPos(equipPos)))
        for (engine::Ref* object : *pieces)
        {
            auto* item = dynamic_cast<ZRN_ItemData*>(object);
            // A target partner ID of 0 marks a piece that nobody wears. Pieces on other partners
            // are passed over, not taken from them.
            if (item && item->getTargetPartnerID() == 0)
            {
                free = item;
                break;
            }
        }
    if (!free)
    {
        showMessage("无可穿戴装备");
        return;
    }
    ZRN_ItemLayerExchangeEquip* exchange = ZRN_ItemLayerExchangeEquip::create();
    if (!exchange)
        return;
    exchange->m_nEquipPos = equipPos;
    if (const ZRN_PartnerData* partner = shownPartner())
        exchange->m_nTargetPartnerUid = partner->getUid();
    exchange->setItemData(free);
    pushDetailWindow(exchange);
}

// Opens the card detail for the whole team, in the same stand index order as the pager.
void ZRN_FormationLayerMain::onCardClicked(engine::Ref*)
{
    if (m_bGuestMode)
        return;
    std::vector<ZRN_TeamPartner*> slots;
    for (uint8_t position = 1; position <= kSeats; ++position)
        if (m_pSlots[position])
            slots.push_back(m_pSlots[position].get());
    std::stable_sort(slots.begin(), slots.end(),
                     [](const ZRN_TeamPartner* a, const ZRN_TeamPartner* b) { return a->getStandIndex() < b->getStandIndex(); });
    std::vector<ZRN_PartnerData*> group;
    int index = 0;
    const ZRN_PartnerData* shown = shownPartner();
    for (ZRN_TeamPartner* slot : slots)
        if (ZRN_PartnerData* partner = slot->getPartnerData())
        {
            // The index counts entries of group, not slots, because slots without partner data are
            // left out. If the first slot has no data and the shown partner is in the third, the
            // index is 1.
            if (partner == shown)
                index = static_cast<int>(group.size());
            group.push_back(partner);
        }
    if (group.empty())
        return;
    pushDetailWindow(ZRN_CardLayerDetail::createWithGroupPartnerData(group, index));
}

void ZRN_FormationLayerMain::onCardTeamSkillClicked(engine::Ref*)
{
    goShowDetail(ZRN_CardLayerDetailNew::kDetailJiban);
}

void ZRN_FormationLayerMain::onCardBasicClicked(engine::Ref*)
{
    goShowDetail(ZRN_CardLayerDetailNew::kDetailBasic);
}

void ZRN_FormationLayerMain::goShowDetail(int panel)
{
    ZRN_PartnerData* partner = shownPartner();
    if (m_bGuestMode || !partner)
        return;
    ZRN_CardLayerDetailNew* detail = ZRN_CardLayerDetail::createByPartnerData(partner);
    if (!detail)
        return;
    detail->showType(static_cast<ZRN_CardLayerDetailNew::CardDetailType>(panel));
    pushDetailWindow(detail);
}

void ZRN_FormationLayerMain::onAdjustFormationClicked(engine::Ref*)
{
    if (!m_bGuestMode && m_pFormation)
        pushDetailWindow(m_pFormation->createTeamSetting(nullptr));
}

// Sends the request for the shown partner. The outcome arrives as message 10641, which refreshes
// the panel or shows the matching text.
void ZRN_FormationLayerMain::onOnekeyEquipClicked(engine::Ref*)
{
    const ZRN_PartnerData* partner = shownPartner();
    if (m_bGuestMode || !partner)
        return;
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionFormation::send_partner_onekey_equip(partner->getUid());
}

// The VIP level and the worn pieces are checked before sending, so a request that cannot do
// anything gets its message at once and no loading indicator. The outcome comes back as message
// 10651.
void ZRN_FormationLayerMain::onOnekeyStrengthed(engine::Ref*)
{
    if (m_bGuestMode)
        return;
    if (ZRN_RoleLevelSource::vipLevel() < 2)
    {
        showMessage("VIP2开启全身装备一键强化");
        return;
    }
    const ZRN_PartnerData* partner = shownPartner();
    if (!m_pShown || m_pShown->getWornItems()->count() == 0 || !partner)
    {
        showMessage("暂无可强化装备");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    ZRN_OnekeyStrengthenData::send_onekey_strength(partner->getUid());
}

// 10651: the inventory applied the new levels before; the rows show what each piece gained.
void ZRN_FormationLayerMain::recvOnekeyStrengthen(ZRN_MsgBuffer& body)
{
    // adopt takes over the reference that new created, so the data object is released when this
    // method returns.
    auto data = engine::RefPtr<ZRN_OnekeyStrengthenData>::adopt(new ZRN_OnekeyStrengthenData());
    data->readMsgBuffer(body);
    if (data->getResult() != 1)
    {
        // Results beyond the table, and those with a null entry, end without a message.
        if (data->getResult() < std::size(kOnekeyStrengthenTexts) && kOnekeyStrengthenTexts[data->getResult()])
            showMessage(kOnekeyStrengthenTexts[data->getResult()]);
        return;
    }
    // The results are kept in a member because the reward window asks for its rows later, through
    // the table methods below, when the message data is already gone.
    data->getUpdateList(m_vStrengthenResults);
    // A success that raised no piece is reported as a lack of gold.
    if (m_vStrengthenResults.empty())
    {
        showMessage("金币不足");
        return;
    }
    ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
    if (!show)
        return;
    // The window draws its rows from this layer, so the layer and m_vStrengthenResults have to
    // stay in place while it is open.
    show->setDataSource(this);
    show->setTitle("一键强化");
    show->setControlButtonText("强化中");
    show->setShowDuration(0.1f);
    // The content stays hidden while the strengthening display runs. The completion callback
    // reveals it and changes the button text.
    show->visibleContent(false);
    show->setOnekeyStrengthenResult();
    show->setComplateCallBack([](ZRN_RewardLayerShow* done) {
        done->visibleContent(true);
        done->setControlButtonText("强化完成");
    });
    pushWindow(show);
    dirtyWindow();
}

engine::Size ZRN_FormationLayerMain::cellSizeForTable(engine::TableView*)
{
    return ZRN_OnekeyNodeStrengthen::getNodeSize();
}

ssize_t ZRN_FormationLayerMain::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_vStrengthenResults.size());
}

// The last result in the first row.
engine::TableViewCell* ZRN_FormationLayerMain::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    return lastFirstRowCell<ZRN_OnekeyNodeStrengthen>(table, m_vStrengthenResults, index, kStrengthenRowTag,
                                                      cellSizeForTable(table));
}

void ZRN_FormationLayerMain::onEnhanceClicked(engine::Ref*, engine::ControlEvent) {}

void ZRN_FormationLayerMain::onLevelUpClicked(engine::Ref*, engine::ControlEvent) {}

// A guest view is simply popped. The player's own formation is left through the function manager
// instead.
void ZRN_FormationLayerMain::onCloseClicked(engine::Ref*)
{
    if (m_bGuestMode)
    {
        popWindow();
        return;
    }
    ZRN_FunctionManager::getInstance()->enterFunction(101, this, nullptr, nullptr, true);
}

void ZRN_FormationLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The loading indicator is removed before any other check, so it also goes when the body is
    // missing or the view is a guest's.
    removeLoading();
    if (m_bGuestMode || !body)
        return;
    uint8_t result = 0;
    switch (number)
    {
    case 10641:
        if (!body->readU8(result))
            return;
        if (result == 0)
        {
            // The slots are copied first because the reset methods after it read the team from
            // them.
            syncData();
            resetDetail();
            resetEquips();
            resetRemain();
        }
        else if (result < std::size(kOnekeyEquipTexts))
            showMessage(kOnekeyEquipTexts[result]);
        break;
    case 10410:
        syncData();
        dirtyWindow();
        resetCardContainer();
        break;
    case 10408:
        if (!body->readU8(result))
            return;
        // Result 1 is success for this message, unlike 10641, where success is 0.
        if (result == 1)
        {
            syncData();
            uint8_t position = 0;
            // If the position cannot be read it stays 0, and getStandIndexByPos then falls back to
            // the first stand index. The lookup needs the new slots, so syncData must come before
            // it.
            body->readU8(position);
            resetPartnerIcons();
            resetDetail();
            setShowPartner(getStandIndexByPos(position));
            // setShowPartner returns without a redraw when the slot was already on show, though
            // its partner may have changed. The name and the hints are therefore refreshed here in
            // any case.
            resetPartner();
            resetRemain();
        }
        else if (const char* text = ZRN_FunctionFormation::standUpText(result))
            showMessage(text);
        break;
    case 10423:
    case 10425:
        syncData();
        resetPartnerIcons();
        resetDetail();
        resetPartner();
        break;
    case 10417:
        resetDetail();
        break;
    // The slots are copied again before the panel is drawn. Attributes and bonds depend on the
    // worn pieces, so the details follow the equipment, and the better marks are worked out anew.
    case 10610:
    case 10612:
        syncData();
        resetEquips();
        resetDetail();
        resetRemain();
        break;
    // Only the equipment icons are redrawn; the slots are not copied again.
    case 10621:
    case 10623:
    case 10624:
        resetEquips();
        break;
    case 10651:
        recvOnekeyStrengthen(*body);
        break;
    default:
        break;
    }
}
