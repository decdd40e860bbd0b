/*
 * Holds what the equipment blocks have in common: the data shown, the label rows, the gated button
 * and the message handling. Setting an item or a template stores the pointers, switches the button
 * and calls onResetWnd, which the derived block fills in; accepted messages end in the same call.
 * The rows are sized in the constructor, so they exist when the layout binds its members to them.
 */
#include "items/ZRN_ItemNodeBasicBlock.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemAttribute.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemTemplate.h"
#include "player/ZRN_RoleData.h"
#include "ui/Label.h"

using namespace engine;

namespace
{
// The number k of a member "<prefix><k>" for k in 1..count, or 0.
size_t rowNumber(const char* memberName, const char* prefix, size_t count)
{
    // Exactly one digit may follow the prefix: with count 5, "m_pNodeAtt3" gives 3 while
    // "m_pNodeAtt12" and "m_pNodeAtt6" give 0. A character below '0' wraps to a huge value and
    // fails the range test. The tests run in this order so that nothing past the terminator is
    // read.
    const size_t length = std::strlen(prefix);
    if (std::strncmp(memberName, prefix, length) != 0 || memberName[length] == '\0' || memberName[length + 1] != '\0')
        return 0;
    const size_t k = static_cast<size_t>(memberName[length] - '0');
    return k >= 1 && k <= count ? k : 0;
}

uint16_t playerLevel()
{
    return ZRN_RoleData::getInstance()->getLevel();
}
} // namespace

ZRN_ItemNodeBasicBlock::ZRN_ItemNodeBasicBlock(const char* layout, size_t rows, std::vector<int> replies,
                                               std::vector<int> always)
    : m_pItem(nullptr)
    , m_pTemplate(nullptr)
    , m_pOwner(nullptr)
    , m_vRows(rows)
    , m_vAlways(std::move(always))
{
    m_szResPath = layout;
    for (int number : replies)
        msgRegister(number);
    // The parameter has already been moved from, so the loop must read the member.
    for (int number : m_vAlways)
        msgRegister(number);
}

ZRN_ItemNodeBasicBlock::~ZRN_ItemNodeBasicBlock() = default;

void ZRN_ItemNodeBasicBlock::setItemData(ZRN_ItemData* item)
{
    // Item and template are kept as plain pointers and read again on later messages, so they must
    // stay valid while they are set here.
    m_pItem = item;
    m_pTemplate = item ? item->getItemTemplate() : nullptr;
    if (Node* button = buttonNode())
        button->setVisible(true);
    onResetWnd();
}

void ZRN_ItemNodeBasicBlock::setItemTemplate(ZRN_ItemTemplate* itemTemplate)
{
    // The item is cleared before the refresh so that onResetWnd takes its template-only path.
    m_pItem = nullptr;
    m_pTemplate = itemTemplate;
    if (Node* button = buttonNode())
        button->setVisible(false);
    onResetWnd();
}

void ZRN_ItemNodeBasicBlock::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Numbers on the always list refresh without looking at the body. For the others, a missing
    // body, a failed read or a first byte other than 1 leaves the block as it is.
    if (std::find(m_vAlways.begin(), m_vAlways.end(), number) != m_vAlways.end())
    {
        onResetWnd();
        return;
    }
    uint8_t result = 0;
    if (body && body->readU8(result) && result == 1)
        onResetWnd();
}

void ZRN_ItemNodeBasicBlock::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 1, 2);
    // A parent that stacks by content size, as ZRN_ItemLayerMain does, relies on the block taking
    // over this size.
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

Node* ZRN_ItemNodeBasicBlock::getRow(size_t row) const
{
    // Rows count from 0 here but from 1 in the layout names. Null means either a bad index or an
    // unbound node, so callers must check.
    return row < m_vRows.size() ? m_vRows[row].node.get() : nullptr;
}

Label* ZRN_ItemNodeBasicBlock::getRowName(size_t row) const
{
    return row < m_vRows.size() ? m_vRows[row].name.get() : nullptr;
}

Label* ZRN_ItemNodeBasicBlock::getRowValue(size_t row) const
{
    return row < m_vRows.size() ? m_vRows[row].value.get() : nullptr;
}

bool ZRN_ItemNodeBasicBlock::assignShared(const char* memberName, Node* node)
{
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    const size_t count = m_vRows.size();
    // The number in the name is one above the index: "m_pLabelValue2" binds m_vRows[1].value.
    if (size_t k = rowNumber(memberName, "m_pNodeAtt", count))
        return assignMember(m_vRows[k - 1].node, node, memberName, __FILE__, __func__, __LINE__);
    if (size_t k = rowNumber(memberName, "m_pLabelName", count))
        return assignMember(m_vRows[k - 1].name, node, memberName, __FILE__, __func__, __LINE__);
    if (size_t k = rowNumber(memberName, "m_pLabelValue", count))
        return assignMember(m_vRows[k - 1].value, node, memberName, __FILE__, __func__, __LINE__);
    return false;
}

void ZRN_ItemNodeBasicBlock::clickGated(Ref* sender, uint16_t unlockLevel, const char* lockedText)
{
    // The unlock level itself passes: with 20, level 19 gets the message and level 20 runs the
    // callback. lockedText must hold one integer placeholder, which receives the unlock level.
    if (playerLevel() < unlockLevel)
    {
        showMessage(formatString(lockedText, unlockLevel));
        return;
    }
    if (m_callback)
        m_callback(sender);
}
