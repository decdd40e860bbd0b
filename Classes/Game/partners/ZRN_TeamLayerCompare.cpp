/*
 * Shows two teams side by side after a fight and opens the full formation of either one on
 * request. installShared registers a factory that creates the window, fills in both sides and
 * reloads the tables. Each table draws its rows through createUnit, and a click on a row asks the
 * server for that side's team. The reply comes back through onMsgDeliver, is parsed into slots by
 * position and shown in a guest formation window pushed on top. The clicked type id is remembered
 * between request and reply.
 */
#include "partners/ZRN_TeamLayerCompare.h"

#include "battle/ZRN_TeamCompareMaker.h"

#include <new>

#include "battle/ZRN_FightRole.h"
#include "battle/ZRN_PartnerDetail.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_TeamNodeCompare.h"
#include "partners/ZRN_TeamPartner.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
// Slots has one element more than there are positions, so position p sits at index p and index 0
// stays null.
constexpr uint8_t kPositions = ZRN_FunctionFormation::kPositions;
using Slots = engine::RefPtr<ZRN_TeamPartner>[kPositions + 1];

// The body of 10443 up to the slots: the role level; the slots by position 1..6, those
// outside dropped. False for a body cut short before the slots.
bool readTeamView(ZRN_MsgBuffer& buffer, uint16_t& roleLevel, Slots& slots)
{
    // The values must be read in the order they were sent. The role id, the name and the 64-bit
    // number are read only to get past them.
    uint32_t roleId = 0;
    std::string name;
    uint64_t unused = 0;
    uint16_t n = 0;
    if (!buffer.readU32(roleId) || !buffer.readString(name) || !buffer.readU16(roleLevel) || !buffer.readU64(unused) ||
        !buffer.readU16(n))
        return false;
    // The sent count is not relied on alone: the loop also ends when the buffer is empty, and the
    // slots read so far still count as success. Of two slots with the same position the later one
    // stays.
    for (uint16_t i = 0; i < n && buffer.getRemaining() > 0; ++i)
    {
        auto slot = engine::RefPtr<ZRN_TeamPartner>::adopt(new ZRN_TeamPartner());
        slot->readMsgBuffer(buffer);
        slot->refresh();
        if (slot->getPos() >= 1 && slot->getPos() <= kPositions)
            slots[slot->getPos()] = slot;
    }
    return true;
}

bool showTeamView(uint16_t roleLevel, const Slots& slots, uint8_t standIndex, ZRN_Window* parent)
{
    auto* window = new (std::nothrow) ZRN_FormationLayerMain();
    if (!window)
        return false;
    window->setRoleLevel(roleLevel);
    window->setFunctionInterface(ZRN_FunctionFormation::getInstance());
    if (!ZRN_ResWindow::initialised(window))
        return false;
    // setPartners takes plain pointers. The caller's slots hold the references only until it
    // returns, so the window has to keep its own.
    ZRN_TeamPartner* raw[kPositions + 1] = {};
    for (uint8_t p = 1; p <= kPositions; ++p)
        raw[p] = slots[p].get();
    window->setGuestMode(true);
    window->setPartners(raw);
    // Comes after setPartners, so the partners are in place when one of them is chosen.
    window->setShowPartner(standIndex);
    if (parent)
        parent->pushWindow(window);
    // True means the window was pushed; without a parent there is nowhere to show it.
    return parent != nullptr;
}
} // namespace

ZRN_TeamLayerCompare::ZRN_TeamLayerCompare()
    : m_nShowTypeId(0)
{
    // The layout path has to be set in the constructor, because create() hands the new object
    // straight to initialised().
    m_szResPath = "res/formation_layer_compare.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(ZRN_FunctionFormation::kViewOtherDetailReply);
}

ZRN_TeamLayerCompare::~ZRN_TeamLayerCompare()
{
    // The tables may outlive the window for a frame; their sources do not.
    for (engine::TableView* table : {m_pAtkTable.get(), m_pDefTable.get()})
        if (table)
            table->setDataSource(nullptr);
}

ZRN_TeamLayerCompare* ZRN_TeamLayerCompare::create()
{
    return initialised(new (std::nothrow) ZRN_TeamLayerCompare());
}

bool ZRN_TeamLayerCompare::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // A member the layout does not supply stays null, which is why the methods below test each
    // node before use.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAtkWin);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAtkLose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRightLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRightName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRightPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeLeftContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRightContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeButton);
    return false;
}

engine::ControlHandler ZRN_TeamLayerCompare::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_TeamLayerCompare, onCloseClick);
    return nullptr;
}

void ZRN_TeamLayerCompare::onFinishedInitialize()
{
    // Runs once the layout's nodes are assigned, as makeTable needs the containers. Row size and
    // row builder are set on each source before its table is created, so the table can ask for
    // both at once.
    m_rowSize = ZRN_TeamNodeCompare::getNodeSize();
    m_atkSource.setUnitSize(m_rowSize);
    m_defSource.setUnitSize(m_rowSize);
    m_atkSource.setUnitProc(nullptr, [this](ZRN_PartnerDetail* detail, int) { return createUnit(detail, true); }, nullptr);
    m_defSource.setUnitProc(nullptr, [this](ZRN_PartnerDetail* detail, int) { return createUnit(detail, false); }, nullptr);
    m_pAtkTable = makeTable(m_atkSource, m_pNodeLeftContainer.get());
    m_pDefTable = makeTable(m_defSource, m_pNodeRightContainer.get());
}

engine::TableView* ZRN_TeamLayerCompare::makeTable(Source& source, engine::Node* container)
{
    // Without a container the side has no table; reload() and the destructor skip the null
    // pointer.
    if (!container)
        return nullptr;
    engine::TableView* table = engine::TableView::create(&source, container->getContentSize());
    table->setDirection(engine::ScrollView::Direction::Vertical);
    container->addChild(table);
    return table;
}

engine::Node* ZRN_TeamLayerCompare::createUnit(ZRN_PartnerDetail* detail, bool attacker)
{
    ZRN_TeamNodeCompare* row = ZRN_TeamNodeCompare::create();
    // The table is still given an empty node for this row instead of null.
    if (!row)
        return engine::Node::create();
    if (detail)
        row->setDetail(detail->getTypeID(), detail->getLevel(), detail->getRank());
    // The side is captured with the row, so the click later asks for the right role, even when the
    // same partner type stands in both teams.
    row->setDetailCallBack([this, attacker](uint16_t typeId) {
        if (attacker)
            onAtkPartnerClicked(typeId);
        else
            onDefPartnerClicked(typeId);
    });
    // Half the row size puts the row in the middle of its cell: a 600 by 100 row goes to (300,
    // 50).
    row->setPosition(engine::Vec2(m_rowSize.width / 2, m_rowSize.height / 2));
    return row;
}

void ZRN_TeamLayerCompare::showSide(const Side& side, engine::Label* name, engine::Label* power, engine::Label* level)
{
    if (name)
        name->setString(side.name);
    if (power)
        power->setString(formatString("%d", static_cast<int>(side.fightPower)));
    if (level)
        level->setString(formatString("%d", side.level));
}

void ZRN_TeamLayerCompare::setDetail(const ZRN_FightRole& atk, const ZRN_FightRole& def)
{
    // The sides are copied, so the role objects need not outlive the call; the copied role ids are
    // used later by askTeam.
    m_atk = Side{atk.getRoleID(), atk.getName(), atk.getLevel(), atk.getFightPower()};
    m_def = Side{def.getRoleID(), def.getName(), def.getLevel(), def.getFightPower()};
    showSide(m_atk, m_pLabelLeftName.get(), m_pLabelLeftPower.get(), m_pLabelLeftLevel.get());
    showSide(m_def, m_pLabelRightName.get(), m_pLabelRightPower.get(), m_pLabelRightLevel.get());
}

void ZRN_TeamLayerCompare::setAtkPartners(const engine::RefVector<ZRN_PartnerDetail>& partners)
{
    // The source is given the member and not the argument, so its rows stay alive with the window.
    // The table shows them after reload().
    m_vAtkPartners = partners;
    m_atkSource.setGroupDataSource(m_vAtkPartners);
}

void ZRN_TeamLayerCompare::setDefPartners(const engine::RefVector<ZRN_PartnerDetail>& partners)
{
    m_vDefPartners = partners;
    m_defSource.setGroupDataSource(m_vDefPartners);
}

void ZRN_TeamLayerCompare::setRecordDetail(bool attackerWon)
{
    // Both nodes describe the attacker's result, so exactly one of the two is visible.
    if (m_pNodeAtkWin)
        m_pNodeAtkWin->setVisible(attackerWon);
    if (m_pNodeAtkLose)
        m_pNodeAtkLose->setVisible(!attackerWon);
}

void ZRN_TeamLayerCompare::reload()
{
    for (engine::TableView* table : {m_pAtkTable.get(), m_pDefTable.get()})
        if (table)
            table->reloadData();
}

void ZRN_TeamLayerCompare::askTeam(const Side& side, uint16_t typeId)
{
    // The request carries only the role id, so the type id waits here for the reply. A second
    // click before the reply replaces it.
    m_nShowTypeId = typeId;
    showLoading(kLoadingSeconds, nullptr);
    // The message has a 32-bit role id, so only the low half is sent: 0x100000005 goes out as 5.
    ZRN_FunctionFormation::send_partner_view_other_dtl(static_cast<uint32_t>(side.roleId & 0xFFFFFFFFu), 0);
}

void ZRN_TeamLayerCompare::onAtkPartnerClicked(uint16_t typeId)
{
    askTeam(m_atk, typeId);
}

void ZRN_TeamLayerCompare::onDefPartnerClicked(uint16_t typeId)
{
    askTeam(m_def, typeId);
}

void ZRN_TeamLayerCompare::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Done first and for every delivered message, so the loading display ends even when the body
    // is missing.
    removeLoading();
    if (number == ZRN_FunctionFormation::kViewOtherDetailReply && body)
        recv_team_view_detail(*body);
}

void ZRN_TeamLayerCompare::recv_team_view_detail(ZRN_MsgBuffer& buffer)
{
    recv_team_view_byTid(buffer, m_nShowTypeId, this);
}

void ZRN_TeamLayerCompare::onCloseClick(engine::Ref*, engine::ControlEvent)
{
    // A callback replaces the default closing: once one is set, this window no longer pops itself
    // and the callback has to see to it.
    if (m_closeCallback)
        m_closeCallback(this);
    else
        popWindow();
}

bool ZRN_TeamLayerCompare::recv_team_view(ZRN_MsgBuffer& buffer, uint8_t standIndex, ZRN_Window* parent)
{
    // For callers that already know the stand index; recv_team_view_byTid finds it from a type id
    // instead.
    uint16_t roleLevel = 0;
    Slots slots;
    if (!readTeamView(buffer, roleLevel, slots))
        return false;
    return showTeamView(roleLevel, slots, standIndex, parent);
}

bool ZRN_TeamLayerCompare::recv_team_view_byTid(ZRN_MsgBuffer& buffer, uint16_t typeId, ZRN_Window* parent)
{
    uint16_t roleLevel = 0;
    Slots slots;
    if (!readTeamView(buffer, roleLevel, slots))
        return false;
    // Index 1 is the fallback when no slot holds the type. The loop does not stop at a match, so
    // the highest matching position decides, and it is that slot's stand index that is used, not
    // the position itself.
    uint8_t standIndex = 1;
    for (uint8_t p = 1; p <= kPositions; ++p)
        if (slots[p] && slots[p]->getPartnerData() && slots[p]->getPartnerData()->getTypeId() == typeId)
            standIndex = slots[p]->getStandIndex();
    return showTeamView(roleLevel, slots, standIndex, parent);
}

void ZRN_TeamLayerCompare::installShared()
{
    ZRN_TeamCompareMaker::install([](const ZRN_TeamCompare& compare) -> ZRN_Window* {
        // Both roles are needed because setDetail takes them by reference.
        if (!compare.attacker || !compare.defender)
            return nullptr;
        ZRN_TeamLayerCompare* window = create();
        if (!window)
            return nullptr;
        window->setDetail(*compare.attacker, *compare.defender);
        window->setDefPartners(compare.defRows);
        window->setAtkPartners(compare.atkRows);
        window->setRecordDetail(compare.win);
        // Must follow the two partner setters, which change only the sources and do not redraw the
        // tables.
        window->reload();
        if (compare.onClose)
        {
            // The comparison is only borrowed for this call, while the window may close much
            // later, so the callback is copied into the lambda.
            std::function<void()> onClose = compare.onClose;
            window->setCloseCallBack([onClose](ZRN_TeamLayerCompare*) { onClose(); });
        }
        return window;
    });
}
