/*
 * Draws one piece's refining state and carries three requests to the server: a single refine, the
 * acceptance of its pending values, and a one-key run of many refines. A click handler checks the
 * item, shows the loading mark and sends through the item data classes; the reply comes back
 * through onMsgDeliver, which hands it to the matching recv method, and a success ends in
 * dirtyWindow so that the panel is drawn afresh. Drawing also sets m_bAllMax, which canRefine
 * reads later. For a one-key run, the attributes at sending time are kept in m_vStart, and the
 * steps read from the reply go to m_vSteps, from which this panel feeds the result window's table.
 */
#include "items/ZRN_EquipNodeEnhance.h"

#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_EquipLayerUpdate.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Attribute.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LastFirstRows.h"
#include "framework/windows/ZRN_LayerTipsMessage.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_EquipEnhanceData.h"
#include "items/ZRN_EquipLayerEnhanceSelect.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "items/ZRN_OnekeyEnhanceData.h"
#include "items/ZRN_OnekeyNodeEnhance.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <algorithm>
#include <string>

using namespace engine;
using Values = ZRN_OnekeyEnhanceUpdateStep::Values;

namespace
{
// Each reply number needs both a msgRegister call in the constructor and a case in onMsgDeliver.
constexpr int kRefineReply = 10645;
constexpr int kReplaceReply = 10647;
constexpr int kOnekeyReply = 10649;
// Attribute row i is placed at y = 12 + 30 * i, so three rows stand at 12, 42 and 72.
constexpr float kRowStep = 30.f;
constexpr float kRowBase = 12.f;

std::shared_ptr<ZRN_EquipEnhanceData> refineTable()
{
    return ZRN_ItemTemplateData::getInstance()->getEquipEnhanceData();
}

// Works on its own copy and leaves the caller's values in their order. Types 2, 5, 3 come out as
// 5, 3, 2, and entries of equal type keep their relative order.
Values sortedDescending(Values values)
{
    std::stable_sort(values.begin(), values.end(),
                     [](const ZRN_OnekeyEnhanceUpdateStep::Value& a, const ZRN_OnekeyEnhanceUpdateStep::Value& b) {
                         return a.type > b.type;
                     });
    return values;
}

// The anchor at the left edge makes x the start of the text, so the columns line up whatever the
// text lengths. Returns null, with nothing added, when the label cannot be made; the parent must
// not be null.
Label* addRowLabel(Node* parent, const std::string& text, float x, float y, int colour)
{
    Label* label = Label::createWithSystemFont(text, MESSAGEFONT, 24);
    if (!label)
        return nullptr;
    label->setAnchorPoint(Vec2(0.f, 0.5f));
    label->setPosition(Vec2(x, y));
    NSGameHelper::setLabelColor(label, NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT, static_cast<uint8_t>(colour));
    parent->addChild(label);
    return label;
}

// The centre of the screen in the space of the node's parent.
Vec2 screenCentreIn(Node* node)
{
    const Size screen = Director::getInstance()->getWinSize();
    const Vec2 centre(screen.width / 2, screen.height / 2);
    return node->getParent() ? node->getParent()->convertToNodeSpace(centre) : centre;
}
} // namespace

ZRN_EquipNodeEnhance::ZRN_EquipNodeEnhance()
    : m_nMode(1)
    , m_nCostItemId(0)
    , m_bAllMax(false)
    , m_pHost(nullptr)
    , m_nOnekeyMask(0)
    , m_nOnekeyCount(0)
{
    m_szResPath = kLayout;
    msgRegister(kReplaceReply);
    msgRegister(kRefineReply);
    msgRegister(kOnekeyReply);
}

ZRN_EquipNodeEnhance::~ZRN_EquipNodeEnhance() = default;

ZRN_EquipNodeEnhance* ZRN_EquipNodeEnhance::create()
{
    return initialised(new ZRN_EquipNodeEnhance());
}

void ZRN_EquipNodeEnhance::onRefresh()
{
    dirtyWindow();
}

// Hiding the tick matters beyond looks: onAutoClicked takes the tick's visibility as the automatic
// state, so the first click turns automatic mode on.
void ZRN_EquipNodeEnhance::onFinishedInitialize()
{
    m_nMode = 1;
    if (m_pSprGouAuto)
        m_pSprGouAuto->setVisible(false);
    if (m_pBtnAutoEnhance)
        m_pBtnAutoEnhance->setVisible(false);
    if (m_pMenuAuto)
        m_pMenuAuto->setEnabled(true);
    const std::shared_ptr<ZRN_EquipEnhanceData> table = refineTable();
    // Without the table the need labels keep their layout texts and m_nCostItemId stays 0.
    if (!table)
        return;
    const auto show = [](const RefPtr<Label>& label, uint32_t n) {
        if (label)
            label->setString(formatString("%u", n));
    };
    // The table counts modes from 0 while m_nMode counts from 1, so the labels numbered 2 take
    // index 1. The first mode has no label for a coin cost.
    show(m_pLabel1Need1, table->getNeedItemNum(0));
    show(m_pLabel2Need1, table->getNeedItemNum(1));
    show(m_pLabel2Need2, table->getNeedCoinNum(1));
    show(m_pLabel3Need1, table->getNeedItemNum(2));
    show(m_pLabel3Need2, table->getNeedCoinNum(2));
    m_nCostItemId = table->getCostID();
}

uint32_t ZRN_EquipNodeEnhance::stonesOwned() const
{
    return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(19, m_nCostItemId);
}

void ZRN_EquipNodeEnhance::onResetWnd()
{
    // The drawing steps below use the item and its template without testing them again.
    if (!m_pEquipData || !m_pEquipData->getItemTemplate())
        return;
    showBasicDetail();
    showModeMarks();
    showAttributeTable();
}

// Also called on its own once a one-key request has been sent. The level is shown against the
// player's own level, as in 25/40.
void ZRN_EquipNodeEnhance::showBasicDetail()
{
    const ZRN_ItemTemplate* kind = m_pEquipData->getItemTemplate();
    if (m_pLabelName)
    {
        m_pLabelName->setString(m_pEquipData->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, kind->getItemStar());
    }
    if (m_pLabelLevel)
        m_pLabelLevel->setString(formatString("%d/%d", static_cast<int>(m_pEquipData->getLevel()),
                                              static_cast<int>(ZRN_RoleData::getInstance()->getLevel())));
    if (m_pSpEquip)
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSpEquip.get(), kind->getIcon().c_str());
    if (m_pLabelHave)
        m_pLabelHave->setString(formatString("%u", stonesOwned()));
}

void ZRN_EquipNodeEnhance::showModeMarks()
{
    // Mode m_nMode belongs to index m_nMode - 1: in mode 2, index 1 has its menu item disabled and
    // its tick shown, and the other indices the reverse.
    for (int i = 0; i < kModes; ++i)
    {
        if (m_pMenuSelect[i])
            m_pMenuSelect[i]->setEnabled(i + 1 != m_nMode);
        if (m_pSprGou[i])
            m_pSprGou[i]->setVisible(i + 1 == m_nMode);
    }
}

// Rebuilds all rows from nothing, one for each current attribute. Pending changes and maxima are
// looked up by type, not by index, because either list may lack a type that the piece has.
void ZRN_EquipNodeEnhance::showAttributeTable()
{
    if (!m_pNodeProperty)
        return;
    m_pNodeProperty->removeAllChildren();
    const ZRN_ItemTemplate* kind = m_pEquipData->getItemTemplate();
    const Values current = sortedDescending(ZRN_OnekeyEnhanceUpdateStep::copyOf(m_pEquipData->getAttributes()));
    const Values pending = sortedDescending(ZRN_OnekeyEnhanceUpdateStep::copyOf(m_pEquipData->getPendingAttributes()));
    const std::shared_ptr<ZRN_EquipEnhanceData> table = refineTable();
    const Values maxima = table ? sortedDescending(ZRN_OnekeyEnhanceUpdateStep::copyOf(table->getMaxAttribute(
                                      kind->getItemStar(), kind->getType(), m_pEquipData->getLevel())))
                                : Values();
    // There is something to accept only while the piece holds pending values.
    if (m_pBtnReplace)
        m_pBtnReplace->setEnabled(!pending.empty());
    size_t atMaximum = 0;
    for (size_t i = 0; i < current.size(); ++i)
    {
        const auto& row = current[i];
        const float y = kRowBase + kRowStep * static_cast<float>(i);
        addRowLabel(m_pNodeProperty.get(), formatString("%s:", ZRN_Attribute::getAttributeName(row.type).c_str()), 0,
                    y, 2);
        addRowLabel(m_pNodeProperty.get(), ZRN_Attribute::getValueString(row.type, row.value), 60, y, 1);
        const auto* maximum = ZRN_OnekeyEnhanceUpdateStep::findByType(maxima, row.type);
        // An attribute with no known maximum is not counted, so it alone keeps m_bAllMax false.
        if (maximum && row.value >= maximum->value)
            ++atMaximum;
        // The maximum and the pending change share the right-hand side of the row, so maxima are
        // shown only while nothing is pending.
        if (pending.empty())
        {
            if (maximum)
                addRowLabel(m_pNodeProperty.get(), formatString("最大%.f", maximum->value), 160, y, 4);
            continue;
        }
        const auto* change = ZRN_OnekeyEnhanceUpdateStep::findByType(pending, row.type);
        // The cast drops the fraction, so a change of 0.6 becomes 0 and gets no label. A rise of 5
        // is written +5 in colour 3; a fall brings its own minus sign and takes colour 4.
        const int delta = change ? static_cast<int>(change->value) : 0;
        if (delta == 0)
            continue;
        // Named by its row, by which a replayed walk knows the refine's values have come.
        if (Label* label = addRowLabel(m_pNodeProperty.get(), formatString(delta > 0 ? "+%d" : "%d", delta), 180, y,
                                       delta > 0 ? 3 : 4))
            label->setName("refine_change_" + std::to_string(i + 1));
    }
    // With two attributes and one at its maximum, 1 >= 2 is false and refining stays open. A piece
    // with no attributes gives 0 >= 0 and counts as complete.
    m_bAllMax = atMaximum >= current.size();
    if (m_pBtnEnhance)
        m_pBtnEnhance->setEnabled(!m_bAllMax);
}

// The menu item's tag is the mode. A sender that is no node, or a tag outside 1..kModes, leaves
// the mode unchanged, which keeps m_nMode - 1 a valid index for the cost lookup.
void ZRN_EquipNodeEnhance::onSelectClicked(Ref* sender)
{
    if (auto* item = dynamic_cast<Node*>(sender))
        if (item->getTag() >= 1 && item->getTag() <= kModes)
            m_nMode = static_cast<uint8_t>(item->getTag());
    showModeMarks();
}

// The automatic state is kept nowhere but in the tick's visibility. The one-key button takes the
// place of the refine and replace buttons, so the two sets are shown by turns.
void ZRN_EquipNodeEnhance::onAutoClicked(Ref*)
{
    const bool automatic = !(m_pSprGouAuto && m_pSprGouAuto->isVisible());
    if (m_pSprGouAuto)
        m_pSprGouAuto->setVisible(automatic);
    if (m_pBtnAutoEnhance)
        m_pBtnAutoEnhance->setVisible(automatic);
    if (m_pBtnEnhance)
        m_pBtnEnhance->setVisible(!automatic);
    if (m_pBtnReplace)
        m_pBtnReplace->setVisible(!automatic);
}

// Not a plain query: a refusal also tells the player why, by a window or a message, so callers
// simply return. The stones are checked first, so a player short of stones sees the collect window
// even when every attribute is at its maximum.
bool ZRN_EquipNodeEnhance::canRefine()
{
    const std::shared_ptr<ZRN_EquipEnhanceData> table = refineTable();
    // With no table the need is 0 and the stone check passes, leaving the decision to the maximum
    // check and the server.
    const uint32_t need = table ? table->getNeedItemNum(static_cast<uint8_t>(m_nMode - 1)) : 0;
    if (stonesOwned() < need)
    {
        // Where to obtain the stones, on the upgrade window.
        if (ZRN_DebrisLayerCollect* collect = ZRN_DebrisLayerCollect::create())
        {
            collect->setTidAndCost(m_nCostItemId, need);
            if (m_pHost)
                m_pHost->pushWindow(collect);
            else
                pushWindow(collect);
        }
        return false;
    }
    // The flag dates from the last showAttributeTable, which is why the replies that change
    // attributes have to redraw the panel.
    if (m_bAllMax)
    {
        showMessage("当前精炼属性已达最大值");
        return false;
    }
    return true;
}

// The reply arrives as kRefineReply. It brings pending values only; the piece's own attributes
// change when these are accepted through sendReplace.
void ZRN_EquipNodeEnhance::onEnhanceClicked(Ref*, ControlEvent)
{
    if (!m_pEquipData || !canRefine())
        return;
    showLoading(15, nullptr);
    ZRN_ItemDataCenter::getInstance()->send_item_refine(m_pEquipData->getUid(), m_pEquipData->getTargetPartnerID(),
                                                        m_nMode);
}

// Reached directly from onReplaceClicked or later from its confirmation dialog, so the item is
// tested here again.
void ZRN_EquipNodeEnhance::sendReplace()
{
    if (!m_pEquipData)
        return;
    showLoading(15, nullptr);
    ZRN_ItemDataCenter::getInstance()->send_item_refine_replace(m_pEquipData->getUid(),
                                                                m_pEquipData->getTargetPartnerID());
}

void ZRN_EquipNodeEnhance::onReplaceClicked(Ref*, ControlEvent)
{
    if (!m_pEquipData)
        return;
    const Values pending = ZRN_OnekeyEnhanceUpdateStep::copyOf(m_pEquipData->getPendingAttributes());
    // One falling attribute is enough to ask first: changes of +5 and -2 open the dialog, while +5
    // and 0 are sent at once.
    const bool falls = std::any_of(pending.begin(), pending.end(), [](const auto& v) { return v.value < 0; });
    if (!falls)
    {
        sendReplace();
        return;
    }
    Scene* scene = Director::getInstance()->getRunningScene();
    auto tips = RefPtr<ZRN_LayerTipsMessage>::adopt(new ZRN_LayerTipsMessage());
    if (!scene || !tips->init())
        return;
    // The callback holds a counted reference, so this panel outlives a tab switch that removes it
    // from the container while the dialog is still open.
    RefPtr<ZRN_EquipNodeEnhance> self(this);
    tips->setShowDetail([self](ZRN_LayerTipsMessage*) { self->sendReplace(); }, nullptr, nullptr);
    scene->addChild(tips.get(), kMessageZOrder);
}

// The host is tested last, so canRefine may already have shown its window or message on a panel
// without a host. The chooser starts from the mask, mode and count of the last one-key request and
// is filled before it is pushed.
void ZRN_EquipNodeEnhance::onAutoEnhanceClicked(Ref*, ControlEvent)
{
    if (!m_pEquipData || !canRefine() || !m_pHost)
        return;
    ZRN_EquipLayerEnhanceSelect* chooser = ZRN_EquipLayerEnhanceSelect::create();
    if (!chooser)
        return;
    chooser->setSettingType(m_nOnekeyMask);
    chooser->setEnhanceType(m_nMode);
    chooser->setCount(m_nOnekeyCount);
    chooser->setItemData(m_pEquipData);
    RefPtr<ZRN_EquipNodeEnhance> self(this);
    chooser->setOkCallback(
        [self](uint8_t mode, uint16_t count, uint8_t mask) { self->onOnekeyEnhanceChosen(mode, count, mask); });
    m_pHost->pushWindow(chooser);
}

// Runs when the chooser is confirmed, which may be well after the click, so the item is tested
// once more.
void ZRN_EquipNodeEnhance::onOnekeyEnhanceChosen(uint8_t mode, uint16_t count, uint8_t mask)
{
    if (!m_pEquipData)
        return;
    // The steps in the reply are read against these starting values, so they are copied before the
    // request goes out.
    m_vStart = ZRN_OnekeyEnhanceUpdateStep::copyOf(m_pEquipData->getAttributes());
    showLoading(15, nullptr);
    ZRN_OnekeyEnhanceData::send_onekey_enhance(m_pEquipData->getUid(), m_pEquipData->getTargetPartnerID(), mode,
                                               count, mask);
    // Kept so that the chooser opens with the same settings next time; the mode also becomes the
    // panel's selected mode.
    m_nMode = mode;
    m_nOnekeyMask = mask;
    m_nOnekeyCount = count;
    showBasicDetail();
}

// Codes 0 and 1 have empty texts and a code past the last entry, 9, gives an empty string too;
// recvRefine shows no message for an empty text.
std::string ZRN_EquipNodeEnhance::refineText(uint8_t code)
{
    static const char* const kTexts[] = {"",           "",           "装备星级不符",       "金币不足",
                                         "元宝不足",   "声望不足",   "精炼石不足",         "请先强化装备到30级",
                                         "没有对应的精炼方式", "无法找到该装备"};
    return code < std::size(kTexts) ? kTexts[code] : "";
}

// The codes differ from those of a single refine: 1 is a message here but success there, and 7 has
// no text. Both 9 and 11 ask for the same strengthening level. The table ends at 11.
std::string ZRN_EquipNodeEnhance::onekeyText(uint8_t code)
{
    static const char* const kTexts[] = {"",         "已达当前精炼上限", "装备星级不符", "金币不足",
                                         "元宝不足", "声望不足",         "精炼石不足",   "",
                                         "装备错误", "请先强化装备到30级", "没有对应的精炼方式",
                                         "请先强化装备到30级"};
    return code < std::size(kTexts) ? kTexts[code] : "";
}

void ZRN_EquipNodeEnhance::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kRefineReply:
        recvRefine(body);
        break;
    case kReplaceReply:
        recvReplace(body);
        break;
    case kOnekeyReply:
        recvOnekey(body);
        break;
    default:
        break;
    }
}

// 10645: u8 result (the inventory has kept the pending values).
void ZRN_EquipNodeEnhance::recvRefine(ZRN_MsgBuffer* body)
{
    removeLoading();
    // Starting from 0 means that a value left unset by the read is neither a success nor a
    // message.
    uint8_t result = 0;
    body->readU8(result);
    if (result == 1)
        dirtyWindow();
    else if (!refineText(result).empty())
        showMessage(refineText(result).c_str());
}

// 10647: u8 result (the inventory has accepted the values).
void ZRN_EquipNodeEnhance::recvReplace(ZRN_MsgBuffer* body)
{
    removeLoading();
    uint8_t result = 0;
    body->readU8(result);
    if (result == 2)
        showMessage("没有找到装备");
    // Codes other than 1 and 2 end here without a message; the loading mark has already been
    // removed.
    if (result != 1)
        return;
    if (ZRN_StrengthEquipDone* effect = ZRN_StrengthEquipDone::create())
    {
        effect->setPosition(screenCentreIn(this));
        addChild(effect);
        effect->runAnimationEnhance();
    }
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kReplaceSound, false);
    dirtyWindow();
}

// 10649: read against the attributes the request started from.
void ZRN_EquipNodeEnhance::recvOnekey(ZRN_MsgBuffer* body)
{
    removeLoading();
    auto data = RefPtr<ZRN_OnekeyEnhanceData>::adopt(new ZRN_OnekeyEnhanceData());
    // m_vStart must still be the copy taken when this request was sent, since the steps are worked
    // out from it.
    data->readMsgBuffer(body, m_vStart);
    if (data->isSuccess())
    {
        // The steps are stored before the window is pushed because its table asks this panel for
        // the row count and the cells.
        data->getData(m_vSteps);
        ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
        // Without a host the result window is not pushed, but the panel is still redrawn below.
        if (show && m_pHost)
        {
            show->setDataSource(this);
            show->setTitle("精炼结果");
            show->setControlButtonText("精炼中");
            show->setShowDuration(0.1f);
            RefPtr<ZRN_EquipNodeEnhance> self(this);
            // The captured reference keeps this panel, which is also the table's data source,
            // alive for as long as the window holds the callback.
            show->setComplateCallBack([self](ZRN_RewardLayerShow* done) { self->onOnekeyEnhanceComplate(done); });
            show->setOnekeyEnhanceResult(data->getResult());
            // The content stays hidden, with the button reading as in progress, until
            // onOnekeyEnhanceComplate shows it.
            show->visibleContent(false);
            m_pHost->pushWindow(show);
        }
    }
    else if (!onekeyText(data->getResult()).empty())
    {
        showMessage(onekeyText(data->getResult()).c_str());
    }
    // Done after a failure as well, so the stone count and attributes shown match the item data
    // again.
    dirtyWindow();
}

void ZRN_EquipNodeEnhance::onOnekeyEnhanceComplate(ZRN_RewardLayerShow* show)
{
    if (!show)
        return;
    show->visibleContent(true);
    show->setControlButtonText("精炼完成");
}

Size ZRN_EquipNodeEnhance::cellSizeForTable(TableView*)
{
    return ZRN_OnekeyNodeEnhance::getNodeSize();
}

ssize_t ZRN_EquipNodeEnhance::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_vSteps.size());
}

TableViewCell* ZRN_EquipNodeEnhance::tableCellAtIndex(TableView* table, ssize_t index)
{
    // Rows come from m_vSteps, the same list that gives the cell count, and use the same size that
    // is reported to the table.
    return lastFirstRowCell<ZRN_OnekeyNodeEnhance>(table, m_vSteps, index, kRowTag, cellSizeForTable(table));
}

bool ZRN_EquipNodeEnhance::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeProperty);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel1Need1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel2Need2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel2Need1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel3Need2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabel3Need1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHave);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnEnhance);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnReplace);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuAuto);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprGouAuto);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnAutoEnhance);
    // The layout numbers these members from 1 and the arrays from 0, so "m_pMenuSelect2" is stored
    // in m_pMenuSelect[1]. A further mode needs a larger kModes and members named in the same
    // pattern.
    const std::string name = memberName;
    for (int i = 0; i < kModes; ++i)
    {
        const std::string n = std::to_string(i + 1);
        if (name == "m_pMenuSelect" + n)
            return assignMember(m_pMenuSelect[i], node, memberName, __FILE__, __func__, __LINE__);
        if (name == "m_pSprGou" + n)
            return assignMember(m_pSprGou[i], node, memberName, __FILE__, __func__, __LINE__);
    }
    return false;
}

MenuHandler ZRN_EquipNodeEnhance::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipNodeEnhance, onSelectClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_EquipNodeEnhance, onAutoClicked);
    return nullptr;
}

// The refine, replace and one-key buttons are controls with an event argument, so their handlers
// are resolved here and not among the menu selectors; a new handler must go in the list that fits
// its signature.
ControlHandler ZRN_EquipNodeEnhance::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_EquipNodeEnhance, onEnhanceClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_EquipNodeEnhance, onReplaceClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_EquipNodeEnhance, onAutoEnhanceClicked);
    return nullptr;
}
