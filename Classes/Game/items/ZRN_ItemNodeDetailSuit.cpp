/*
 * Shows a suit's parts as icons and its bonuses as text rows, then lights what a wearer has
 * reached. setSuitID looks the suit up and has onResetWnd draw everything unlit;
 * try2ActivateSuitProperties comes after that, because it finds the icons by the tags the reset
 * gave them and recolours the rows. The layout has to be bound before either, and
 * onFinishedInitialize records the slot positions that resetPos works from.
 */
#include "items/ZRN_ItemNodeDetailSuit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_SuitActivateData.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "items/ZRN_SuitTemplate.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_TeamPartner.h"
#include "ui/Label.h"

using namespace engine;

namespace
{
// These go to setLabelColor as the quality of a bonus text: the first for a bonus not reached, the
// second for one that is.
constexpr uint8_t kInactiveQuality = 1;
constexpr uint8_t kActiveQuality = 4;

// The index k - 1 of a member "<prefix><k>" for k in 1..count, or -1.
int memberIndex(const char* memberName, const char* prefix, int count)
{
    // The prefix must be followed by exactly one character. With "m_pNodeSuit" and a count of 4,
    // "m_pNodeSuit3" gives 2, "m_pNodeSuit5" gives -1, and "m_pNodeSuitAttribute" fails because
    // more text follows the "A". The test for the end of the name comes before the read one
    // character further, which keeps that read inside the string.
    const size_t length = std::strlen(prefix);
    if (std::strncmp(memberName, prefix, length) != 0 || memberName[length] == '\0' || memberName[length + 1] != '\0')
        return -1;
    const int k = memberName[length] - '0';
    return k >= 1 && k <= count ? k - 1 : -1;
}
} // namespace

ZRN_ItemNodeDetailSuit::ZRN_ItemNodeDetailSuit()
    : m_pSuit(nullptr)
    , m_nWornParts(0)
{
    m_szResPath = kLayout;
}

ZRN_ItemNodeDetailSuit::~ZRN_ItemNodeDetailSuit() = default;

ZRN_ItemNodeDetailSuit* ZRN_ItemNodeDetailSuit::create()
{
    // A failed allocation yields null here instead of an exception, and initialised receives that
    // null.
    return initialised(new (std::nothrow) ZRN_ItemNodeDetailSuit());
}

void ZRN_ItemNodeDetailSuit::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
    // resetPos moves the nodes, so the layout's own positions are saved here while they are still
    // untouched.
    for (int i = 0; i < kSlots; ++i)
        if (m_pNodeSuit[i])
            m_slotPositions[i] = m_pNodeSuit[i]->getPosition();
    if (m_pNodeSuitAttribute)
        m_attributeSize = m_pNodeSuitAttribute->getContentSize();
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

void ZRN_ItemNodeDetailSuit::resetPos(int parts)
{
    // The sums use the saved positions and not the current ones, so repeated calls with the same
    // count give the same places.
    const Vec2* p = m_slotPositions;
    // Halfway between the heights of the first and last slot: 100 and 0 give 50.
    const float middle = (p[0].y + p[3].y) / 2;
    if (parts == 2)
    {
        // Two parts go to the midpoints between neighbouring slots: with x at 0, 100 and 200 they
        // land at 50 and 150.
        if (m_pNodeSuit[0])
            m_pNodeSuit[0]->setPosition(Vec2((p[0].x + p[1].x) / 2, middle));
        if (m_pNodeSuit[1])
            m_pNodeSuit[1]->setPosition(Vec2((p[1].x + p[2].x) / 2, middle));
    }
    else if (parts == 3)
    {
        // Three parts keep their own x and only share the middle height.
        for (int i = 0; i < 3; ++i)
            if (m_pNodeSuit[i])
                m_pNodeSuit[i]->setPosition(Vec2(p[i].x, middle));
    }
    // Four parts (or any other count) keep the slots where the layout put them.
}

bool ZRN_ItemNodeDetailSuit::setSuitID(int id)
{
    const ZRN_SuitTemplate* suit =
        ZRN_SuitEquipmentData::hasInstance() ? ZRN_SuitEquipmentData::getInstance()->getSuitTemplateBy(id) : nullptr;
    // A failed lookup returns before m_pSuit changes, so a suit set earlier stays in place and on
    // screen.
    if (!suit)
        return false;
    // The pointer is borrowed from the suit table and not owned here. It is set before the reset
    // because onResetWnd draws from it.
    m_pSuit = suit;
    onResetWnd();
    return true;
}

std::string ZRN_ItemNodeDetailSuit::getSuitName() const
{
    return m_pSuit ? m_pSuit->getSuitName() : std::string();
}

Label* ZRN_ItemNodeDetailSuit::getRowText(int row) const
{
    return row >= 0 && row < kRows ? m_pLabelSuitAttribute[row].get() : nullptr;
}

void ZRN_ItemNodeDetailSuit::onResetWnd()
{
    if (!m_pSuit)
        return;
    // The slot array has kSlots entries, so parts of a larger suit beyond the fourth are not
    // drawn.
    const int parts = std::min<int>(m_pSuit->getGroupCount(), kSlots);
    for (int i = 0; i < parts; ++i)
    {
        if (!m_pNodeSuit[i])
            continue;
        // Clearing the slot first keeps repeated resets from stacking icons on top of each other.
        m_pNodeSuit[i]->removeAllChildren();
        const uint16_t id = m_pSuit->getPartItemIdByType(i);
        if (ZRN_NodeIconUnit* icon = ZRN_NodeIconUnit::createByTid(id, ZRN_NodeIconUnit::kKindItem))
        {
            // The item id doubles as the tag, and try2ActivateSuitProperties uses it to find this
            // icon again.
            icon->setTag(id);
            // A part to look at: the name in the light-background colour, no tip, no click.
            icon->setNameColorType(0);
            icon->onResetWnd();
            icon->enableTip(false);
            if (ZRN_IconNodeBase* picture = icon->getNodeIcon())
                picture->setTouchEnableEx(false);
            m_pNodeSuit[i]->addChild(icon);
        }
    }
    const auto& options = m_pSuit->getActivateOptions();
    for (int row = 0; row < kRows; ++row)
    {
        // Rows without an option are hidden, and options past the third have no row to appear in.
        const bool filled = row < static_cast<int>(options.size());
        if (m_pNodeDes[row])
            m_pNodeDes[row]->setVisible(filled);
        if (!filled)
            continue;
        if (m_pLabelSuitTitle[row])
            m_pLabelSuitTitle[row]->setString(formatString("%d件效果:", options[row]->getNeedAmount()));
        if (m_pLabelSuitAttribute[row])
        {
            m_pLabelSuitAttribute[row]->setString(options[row]->getAllSuitAttributeString());
            // A reset puts each filled row back to the unlit colour, so lighting has to be done
            // again after it.
            NSGameHelper::setLabelColor(m_pLabelSuitAttribute[row].get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                        kInactiveQuality);
        }
    }
}

void ZRN_ItemNodeDetailSuit::try2ActivateSuitProperties(ZRN_ItemData* item)
{
    // A target partner id of 0 means nobody wears the piece. The early returns leave the colours
    // and the worn count of the last lighting as they are.
    if (!item || !m_pSuit || item->getTargetPartnerID() == 0)
        return;
    const ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    const ZRN_TeamPartner* member = formation ? formation->getTeamMemberByPartnerUid(item->getTargetPartnerID()) : nullptr;
    if (!member)
        return;
    std::vector<uint16_t> worn;
    // The call fills the list with the item ids of the worn parts; both the count and the icon
    // matching below are taken from that list.
    member->getSameSuitPartCount(static_cast<uint16_t>(m_pSuit->getId()), worn);
    m_nWornParts = static_cast<unsigned>(worn.size());
    const int parts = std::min<int>(m_pSuit->getGroupCount(), kSlots);
    for (int i = 0; i < parts; ++i)
    {
        const uint16_t id = m_pSuit->getPartItemIdByType(i);
        if (std::find(worn.begin(), worn.end(), id) == worn.end() || !m_pNodeSuit[i])
            continue;
        // A slot without a child of that tag gives null, which the cast passes on, so a part whose
        // icon could not be made is passed over.
        if (auto* icon = dynamic_cast<ZRN_NodeIconUnit*>(m_pNodeSuit[i]->getChildByTag(id)))
            icon->activateSuitEffective();
    }
    const auto& options = m_pSuit->getActivateOptions();
    // Both outcomes set a colour, so a bonus that is no longer reached goes back to unlit when
    // this runs again.
    for (int row = 0; row < kRows && row < static_cast<int>(options.size()); ++row)
        NSGameHelper::setLabelColor(m_pLabelSuitAttribute[row].get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                    options[row]->isActivatedBy(m_nWornParts) ? kActiveQuality : kInactiveQuality);
}

bool ZRN_ItemNodeDetailSuit::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSuitAttribute);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    // The name's digit counts from 1 and the arrays from 0: "m_pLabelSuitTitle2" goes to element
    // 1.
    if (int i = memberIndex(memberName, "m_pLabelSuitTitle", kRows); i >= 0)
        return assignMember(m_pLabelSuitTitle[i], node, memberName, __FILE__, __func__, __LINE__);
    if (int i = memberIndex(memberName, "m_pLabelSuitAttribute", kRows); i >= 0)
        return assignMember(m_pLabelSuitAttribute[i], node, memberName, __FILE__, __func__, __LINE__);
    if (int i = memberIndex(memberName, "m_pNodeDes", kRows); i >= 0)
        return assignMember(m_pNodeDes[i], node, memberName, __FILE__, __func__, __LINE__);
    if (int i = memberIndex(memberName, "m_pNodeSuit", kSlots); i >= 0)
        return assignMember(m_pNodeSuit[i], node, memberName, __FILE__, __func__, __LINE__);
    return false;
}
