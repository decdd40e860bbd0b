/*
 * Draws the player's VIP level, progress bar and recharge text into nodes supplied by a window.
 * bind stores the nodes and must come before show, which reads the player's level and gold afresh,
 * lets vipInfo work out the percentage and mark-up, and skips a node that is null.
 */
#include "account/ZRN_PayVipLine.h"

#include <optional>

#include "framework/windows/ZRN_RichText.h"
#include "player/ZRN_RoleData.h"
#include "ui/Label.h"
#include "ui/ProgressTimer.h"

namespace
{
constexpr float kRichTextFontSize = 20.f;
} // namespace

ZRN_PayVipLine::ZRN_PayVipLine() = default;

ZRN_PayVipLine::~ZRN_PayVipLine() = default;

void ZRN_PayVipLine::bind(engine::ProgressTimer* progress, engine::Node* richTextNode, engine::Label* digits)
{
    m_pProgress = progress;
    m_pRichTextNode = richTextNode;
    m_pDigits = digits;
}

bool ZRN_PayVipLine::show(ZRN_FunctionRechargeShop::VipAmount amount, const char* maxColour)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    const std::optional<ZRN_FunctionRechargeShop::VipInfo> info =
        ZRN_FunctionRechargeShop::vipInfo(role->getVipLevel(), role->getGold(), amount, maxColour);
    if (!info)
        return false;
    m_strText = info->text;
    if (m_pProgress)
        m_pProgress->setPercentage(info->percent);
    if (m_pRichTextNode)
    {
        // Removes the text of the previous call, along with anything else placed under this node.
        m_pRichTextNode->removeAllChildren();
        if (ZRN_RichText* text = ZRN_RichText::create())
        {
            text->setFontSize(kRichTextFontSize);
            text->setRichText(info->text);
            // Centred on the top edge of its node; the text's own rows stand centred on its origin.
            const engine::Size size = m_pRichTextNode->getContentSize();
            text->ignoreAnchorPointForPosition(false);
            text->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            // In a node 200 wide and 30 high the text is placed at (100, 30).
            text->setPosition(engine::Vec2(size.width / 2, size.height));
            m_pRichTextNode->addChild(text);
        }
    }
    if (m_pDigits)
        m_pDigits->setString(std::to_string(role->getVipLevel()));
    return true;
}
