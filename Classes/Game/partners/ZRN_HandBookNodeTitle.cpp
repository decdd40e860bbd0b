/*
 * Shows the heading above a star's group, with text and colour both chosen by the star. The node
 * takes its size from the layout, and the handbook page uses that height to stack headings and
 * grids.
 */
#include "partners/ZRN_HandBookNodeTitle.h"

#include "framework/windows/NSGameHelper.h"
#include "ui/Label.h"

namespace
{
// Indexed directly by star, so star 1 is the second element; kTopStar must stay the last index.
const char* const kStarColours[] = {"", "白色", "绿色", "蓝色", "紫色", "橙色", "红色"};
constexpr uint8_t kTopStar = 6;
} // namespace

ZRN_HandBookNodeTitle::ZRN_HandBookNodeTitle()
{
    m_szResPath = "res/main_node_handbook_title.ccbi";
}

ZRN_HandBookNodeTitle::~ZRN_HandBookNodeTitle() = default;

bool ZRN_HandBookNodeTitle::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    return false;
}

void ZRN_HandBookNodeTitle::onFinishedInitialize()
{
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
    NSGameHelper::setLabelOutLineColor(m_pLabelTitle.get(), 0, 2);
}

std::string ZRN_HandBookNodeTitle::titleOf(uint8_t kind, uint8_t star)
{
    if (star > kTopStar)
        return std::string();
    // Star 5 with kKindEquip gives 橙色装备; a kind other than kKindEquip gets the partner word.
    return std::string(kStarColours[star]) + (kind == kKindEquip ? "装备" : "伙伴");
}

void ZRN_HandBookNodeTitle::setTypeStar(uint8_t kind, uint8_t star)
{
    if (star > kTopStar || !m_pLabelTitle)
        return;
    m_pLabelTitle->setString(titleOf(kind, star));
    NSGameHelper::setLabelColor(m_pLabelTitle.get(), NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
}
