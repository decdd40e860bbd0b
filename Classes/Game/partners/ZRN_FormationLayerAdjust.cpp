/*
 * Shows one card for each filled seat, lets the player drag it, and turns a drop on another seat
 * into a request to the server. The cards live in their own container node and carry their seat
 * number, which ties them to the layout's anchors and seat items. A drag changes only where a card
 * is drawn; the numbers change when the move reply arrives, and the cards then glide to the
 * anchors of their new seats. An empty seat opens a partner picker, and a successful stand-up
 * reply adds the new card.
 */
#include "partners/ZRN_FormationLayerAdjust.h"

#include <cstring>
#include <iterator>
#include <string>

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_FormationNodeAdjustPartner.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Director.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

namespace
{
constexpr float kGlideSeconds = 0.1f;
constexpr int kLoadingSeconds = 15;
// Indexed by the result code of the move reply. Codes 0 and 1 have no text, so the reader must
// start at 2.
const char* const kMoveTexts[] = {nullptr, nullptr, "请求错误", "伙伴不存在"};

// Returns the digit 1 to 6 that ends the name, or 0 for no match. "m_pMenuImage3" gives 3;
// "m_pMenuImage12" gives 0, because the digit must be the last character. The tests run in this
// order so that no character past the terminator is read.
int numbered(const char* name, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (std::strncmp(name, prefix, n) != 0 || name[n] < '1' || name[n] > '6' || name[n + 1] != '\0')
        return 0;
    return name[n] - '0';
}
} // namespace

ZRN_FormationLayerAdjust::ZRN_FormationLayerAdjust()
    : m_pFormation(nullptr)
{
    m_szResPath = kLayout;
    msgRegister(ZRN_FunctionFormation::kMovePosReply);
    msgRegister(ZRN_FunctionFormation::kStandUpReply);
}

ZRN_FormationLayerAdjust::~ZRN_FormationLayerAdjust() = default;

// A function of another type leaves m_pFormation null and returns false; the methods that use the
// pointer test it for null first.
bool ZRN_FormationLayerAdjust::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pFormation = dynamic_cast<ZRN_FunctionFormation*>(function);
    return m_pFormation != nullptr;
}

bool ZRN_FormationLayerAdjust::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    // The numbered members share one array slot per seat, so they are matched by prefix before the
    // members with a single name.
    if (int p = numbered(memberName, "m_pMenuImage"))
        return assignMember(m_pMenuImage[p], node, memberName, __FILE__, __func__, __LINE__);
    if (int p = numbered(memberName, "m_pNodePartner"))
        return assignMember(m_pNodePartner[p], node, memberName, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMainMenu);
    return false;
}

engine::MenuHandler ZRN_FormationLayerAdjust::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FormationLayerAdjust, onAddClicked);
    return nullptr;
}

engine::ControlHandler ZRN_FormationLayerAdjust::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FormationLayerAdjust, onCloseClicked);
    return nullptr;
}

void ZRN_FormationLayerAdjust::onFinishedInitialize()
{
    // The cards come first because the touch listener below is attached to their container, which
    // installPartners creates.
    installPartners();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    // On the cards, drawn above the seats: the drag comes before the seat menu, and takes every
    // touch, so nothing under the editor is reached.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pCards.get());
    if (m_pLabelPower)
    {
        m_pLabelPower->setTextColor(engine::Color4B(13, 247, 254, 255));
        m_pLabelPower->setString("拖动伙伴调整位置");
    }
    onResetWnd();
}

void ZRN_FormationLayerAdjust::onResetWnd()
{
    resetUnlockIndroduce();
}

// Searches by the seat number the card carries, not by where it is drawn, so a card in mid-drag is
// still found under its old seat. Null when the seat has no card.
ZRN_FormationNodeAdjustPartner* ZRN_FormationLayerAdjust::getCardAt(uint8_t position) const
{
    if (!m_pCards)
        return nullptr;
    for (engine::Node* child : m_pCards->getChildren())
    {
        auto* card = dynamic_cast<ZRN_FormationNodeAdjustPartner*>(child);
        if (card && card->getPos() == position)
            return card;
    }
    return nullptr;
}

engine::Node* ZRN_FormationLayerAdjust::getAnchor(uint8_t position) const
{
    // The arrays have kSeats + 1 entries so that a position is its own index; entry 0 stays
    // unused.
    return position >= 1 && position <= kSeats ? m_pNodePartner[position].get() : nullptr;
}

engine::MenuItemImage* ZRN_FormationLayerAdjust::getSeat(uint8_t position) const
{
    return position >= 1 && position <= kSeats ? m_pMenuImage[position].get() : nullptr;
}

// Needs the layout's anchors to be bound already, since addPartner skips a seat without one.
void ZRN_FormationLayerAdjust::installPartners()
{
    m_pCards = engine::Node::create();
    addChild(m_pCards.get());
    for (uint8_t position = 1; position <= kSeats; ++position)
        addPartner(position);
}

// Serves both the first fill and a stand-up reply. The slot is looked up in m_pFormation, so after
// a reply the team data must already hold the newcomer, or no card is made.
void ZRN_FormationLayerAdjust::addPartner(uint8_t position)
{
    ZRN_TeamPartner* slot = m_pFormation ? m_pFormation->getTeamMemberByPos(position) : nullptr;
    engine::Node* anchor = getAnchor(position);
    if (!slot || !m_pCards || !anchor || !anchor->getParent())
        return;
    ZRN_FormationNodeAdjustPartner* card = ZRN_FormationNodeAdjustPartner::create();
    if (!card)
        return;
    card->setData(slot->getPartnerData());
    // Named by its partner, by which a replayed walk finds the card wherever it stands.
    if (const ZRN_PartnerData* partner = slot->getPartnerData())
        card->setName("team_partner_" + std::to_string(partner->getUid()));
    card->setPos(position);
    m_pCards->addChild(card);
    // The anchor's position is relative to its own parent, so it goes through world space to reach
    // the space of the card container.
    card->setPosition(m_pCards->convertToNodeSpace(anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
}

// Brings each card to the seat number it now carries, so exchangePos must run first for a swap to
// show. It also sends a dropped card home when its number has not changed.
void ZRN_FormationLayerAdjust::adjustPartnerPos()
{
    if (!m_pCards)
        return;
    for (engine::Node* child : m_pCards->getChildren())
    {
        auto* card = dynamic_cast<ZRN_FormationNodeAdjustPartner*>(child);
        engine::Node* anchor = card ? getAnchor(card->getPos()) : nullptr;
        if (anchor && anchor->getParent())
            card->setWorldPostionWithDuration(anchor->getParent()->convertToWorldSpace(anchor->getPosition()),
                                              kGlideSeconds);
    }
}

void ZRN_FormationLayerAdjust::exchangePos(uint8_t a, uint8_t b)
{
    // Both cards are looked up before either is renumbered; otherwise the second search could find
    // the first card under its new number. With cards on 2 and 5 they trade numbers; if 5 is
    // empty, the card from 2 just takes 5.
    ZRN_FormationNodeAdjustPartner* first = getCardAt(a);
    ZRN_FormationNodeAdjustPartner* second = getCardAt(b);
    if (first)
        first->setPos(b);
    if (second)
        second->setPos(a);
}

// Only asks: no seat number changes here. The loading overlay put up now is taken down by
// onMsgDeliver.
void ZRN_FormationLayerAdjust::movePartner(uint8_t from, uint8_t to)
{
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionFormation::send_partner_move_pos(from, to);
}

void ZRN_FormationLayerAdjust::resetUnlockIndroduce()
{
    if (!m_pFormation)
        return;
    const ZRN_FormationConfigure* unlocks = ZRN_FormationConfigure::getInstance();
    // Acts only when the team fills exactly the positions open at the player's level. With 4 open,
    // 4 partners and another position opening at level 20, all seat images are hidden.
    if (m_pFormation->getPartnerCount() != unlocks->getLimitPartner())
        return;
    const bool later = unlocks->getNextUnlockLevel(ZRN_RoleLevelSource::level()) != 0;
    for (uint8_t position = 1; position <= kSeats; ++position)
        if (m_pMenuImage[position])
        {
            // Hiding a seat does not stop drops on it, because onTouchEnded tests whether it is
            // enabled, not whether it is visible.
            if (later)
                m_pMenuImage[position]->setVisible(false);
            else if (!m_pFormation->getTeamMemberByPos(position))
                m_pMenuImage[position]->setVisible(true);
        }
}

bool ZRN_FormationLayerAdjust::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    // The cancel handler does not touch m_pDragged, so each new touch starts by clearing it.
    m_pDragged = nullptr;
    if (m_pCards)
        for (engine::Node* child : m_pCards->getChildren())
        {
            auto* card = dynamic_cast<ZRN_FormationNodeAdjustPartner*>(child);
            if (card && card->isTouched(touch->getLocation()))
            {
                m_pDragged = card;
                // Where cards overlap, the first hit in child order is dragged.
                break;
            }
        }
    // The touch is claimed even when no card was hit, so the later handlers must allow for a null
    // m_pDragged.
    return true;
}

void ZRN_FormationLayerAdjust::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    // The touch is in world space, while a node's position is relative to its parent.
    if (m_pDragged && m_pDragged->getParent())
        m_pDragged->setPosition(m_pDragged->getParent()->convertToNodeSpace(touch->getLocation()));
}

void ZRN_FormationLayerAdjust::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    if (!m_pDragged)
        return;
    // This second reference keeps the card alive until the handler returns, even after m_pDragged
    // is cleared.
    const engine::RefPtr<ZRN_FormationNodeAdjustPartner> dragged = m_pDragged;
    if (m_pMainMenu)
    {
        // The drop point is taken into the menu's space, where the rectangles of its seat items
        // are measured.
        const engine::Vec2 drop = m_pMainMenu->convertToNodeSpace(touch->getLocation());
        for (uint8_t position = 1; position <= kSeats; ++position)
        {
            engine::MenuItemImage* seat = m_pMenuImage[position].get();
            if (!seat || !seat->isEnabled())
                continue;
            engine::Rect area = seat->rect();
            area.size.width *= seat->getScaleX();
            area.size.height *= seat->getScaleX();
            area.origin.x -= area.size.width / 2;
            area.origin.y -= area.size.height / 2;
            if (!area.containsPoint(drop))
                continue;
            // A drop on the card's own seat asks for nothing; unless another seat also contains
            // the point, the loop runs out and the card glides back.
            if (seat->getTag() == dragged->getPos())
                continue;
            // The card stays where it was dropped while the request is pending; returning below
            // skips the glide home.
            movePartner(dragged->getPos(), static_cast<uint8_t>(seat->getTag()));
            // The seat menu must not take the release for a click.
            touch->moveTo(0, 0);
            m_pDragged = nullptr;
            return;
        }
    }
    // Reached when no other enabled seat took the drop, or when there is no seat menu.
    adjustPartnerPos();
    m_pDragged = nullptr;
}

void ZRN_FormationLayerAdjust::onAddClicked(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The item's tag is its position. A tag of 0 or less, or a seat that already has a partner, is
    // ignored.
    const int position = item ? item->getTag() : 0;
    if (position <= 0 || !m_pFormation || m_pFormation->getTeamMemberByPos(static_cast<uint8_t>(position)))
        return;
    if (!ZRN_FunctionFormation::haveFriendOutOfTeam())
    {
        showMessage("暂无可上阵伙伴");
        return;
    }
    // The picker gets a pointer to this local, which is valid only until onAddClicked returns.
    uint8_t seat = static_cast<uint8_t>(position);
    if (ZRN_Window* picker = m_pFormation->createSelectPartnerWindow(&seat))
        pushWindow(picker, 0, kPickerTag);
}

void ZRN_FormationLayerAdjust::onCloseClicked(engine::Ref*, engine::ControlEvent)
{
    // The parents are searched before popWindow, while this window still hangs below the main
    // layer; only the nearest such layer is told.
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* main = dynamic_cast<ZRN_FormationLayerMain*>(node))
        {
            main->setShowPartner(1);
            break;
        }
    popWindow();
}

void ZRN_FormationLayerAdjust::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the body check so that even a reply without a body takes the loading overlay
    // down.
    removeLoading();
    if (!body)
        return;
    if (number == ZRN_FunctionFormation::kMovePosReply)
    {
        recv_partner_move_pos(*body);
        return;
    }
    uint8_t result = 0;
    if (number != ZRN_FunctionFormation::kStandUpReply || !body->readU8(result))
        return;
    uint8_t position = 0;
    // The position byte is read only after result 1. For other results a message appears only if
    // standUpText has one for the code.
    if (result == 1 && body->readU8(position))
        addPartner(position);
    else if (const char* text = ZRN_FunctionFormation::standUpText(result))
        showMessage(text);
}

// The body holds a result byte and, on success, the two positions. These come from the server, not
// from the remembered drag: 1, 2, 5 swaps seats 2 and 5. Success with missing positions changes
// nothing, and codes outside the text table show no message.
void ZRN_FormationLayerAdjust::recv_partner_move_pos(ZRN_MsgBuffer& body)
{
    uint8_t result = 0;
    if (!body.readU8(result))
        return;
    uint8_t a = 0;
    uint8_t b = 0;
    if (result == 1 && body.readU8(a) && body.readU8(b))
    {
        // Renumbering must precede the glide, which reads each card's target from its seat number.
        exchangePos(a, b);
        adjustPartnerPos();
        resetUnlockIndroduce();
    }
    else if (result >= 2 && result < std::size(kMoveTexts))
        showMessage(kMoveTexts[result]);
}
