/*
 * Shows one arena report as a list row. Building the layout binds the widgets and adds the rich
 * text; create then stores the record, and onResetWnd fills the row from it. Widgets are tested
 * for null before use, so a layout lacking one loses just that part of the display. A replay click
 * passes the record to m_replayCallback, which the owner sets.
 */
#include "arena/ZRN_PvpReportNode.h"

#include "arena/ZRN_HistData.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/tables/NSTextFormat.h"
#include "framework/tables/ZRN_EmailContent.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "framework/windows/ZRN_RichText.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
// Cell size cache; a negative width means it has not been measured yet.
engine::Size s_unitSize(-1, -1);
constexpr int32_t kSecondsPerDay = 86400;

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}
} // namespace

ZRN_PvpReportNode::ZRN_PvpReportNode()
{
    m_szResPath = kLayout;
}

ZRN_PvpReportNode::~ZRN_PvpReportNode() = default;

ZRN_PvpReportNode* ZRN_PvpReportNode::create(ZRN_HistData* record)
{
    ZRN_PvpReportNode* row = initialised(new ZRN_PvpReportNode());
    if (row)
        row->SetDataHistData(record);
    return row;
}

engine::Size ZRN_PvpReportNode::getUnitSize()
{
    if (s_unitSize.width < 0)
    {
        // A null record is enough, since onResetWnd then returns early and just the layout's size
        // is wanted. If the layout fails, the cache stays negative and the next call tries again.
        engine::RefPtr<ZRN_PvpReportNode> row = create(nullptr);
        if (row && row->m_pNodeSize)
            s_unitSize = row->m_pNodeSize->getContentSize();
    }
    return s_unitSize;
}

bool ZRN_PvpReportNode::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeRichBox);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprWin);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprLose);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTime);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnFight);
    return false;
}

engine::ControlHandler ZRN_PvpReportNode::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_PvpReportNode, OnClickReplay);
    return nullptr;
}

void ZRN_PvpReportNode::onFinishedInitialize()
{
    m_pRichText = ZRN_RichText::create();
    if (!m_pRichText || !m_pNodeRichBox)
        return;
    m_pRichText->setFontSize(kTextFontSize);
    // Adaptation goes off so that the text keeps the box's size set next.
    m_pRichText->ignoreContentAdaptWithSize(false);
    m_pRichText->setContentSize(m_pNodeRichBox->getContentSize());
    m_pNodeRichBox->addChild(m_pRichText.get());
}

void ZRN_PvpReportNode::SetDataHistData(ZRN_HistData* record)
{
    m_pData = record;
    onResetWnd();
}

void ZRN_PvpReportNode::setTime(uint32_t time)
{
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    const uint32_t now = socket ? socket->getServerTime() : 0;
    // Counts elapsed periods of 24 hours, not calendar dates: 86399 seconds give 0 and show "今天",
    // 90000 give 1 and show "1天前".
    const int32_t days = static_cast<int32_t>(now - time) / kSecondsPerDay;
    if (m_pLabelTime)
        m_pLabelTime->setString(days != 0 ? std::to_string(days) + "天前" : std::string("今天"));
}

std::string ZRN_PvpReportNode::reportText(const ZRN_HistData& report)
{
    // Keeps just the two kind bits, so four text ids are possible: 16, 80, 144 and 208.
    const int tid = (report.getHistType() & (ZRN_HistData::kChallenged | ZRN_HistData::kChallengerWon)) | 0x10;
    const ZRN_EmailContent* content =
        ZRN_LocalConfig::getInstance()->queryConfigItemByKey<ZRN_EmailContent>(tid, ZRN_LocalConfig::kEmailDescription);
    if (!content)
        return std::string();
    const bool challenged = (report.getHistType() & ZRN_HistData::kChallenged) != 0;
    const bool challengerWon = (report.getHistType() & ZRN_HistData::kChallengerWon) != 0;
    // Each call fills the first placeholder left, so the calls must follow the order in the texts.
    // The name is escaped because the result is parsed as markup.
    std::string text = NSTextFormat::fillFirstPlaceholder(content->getDesc(), ZRN_RichText::escapeMarkup(report.getRoleName()));
    // A challenged report takes arg0 after the name; the others take arg1, then arg0 if the
    // challenger won.
    if (challenged)
        return NSTextFormat::fillFirstPlaceholder(text, std::to_string(report.getArg0()));
    text = NSTextFormat::fillFirstPlaceholder(text, std::to_string(report.getArg1()));
    return challengerWon ? NSTextFormat::fillFirstPlaceholder(text, std::to_string(report.getArg0())) : text;
}

void ZRN_PvpReportNode::onResetWnd()
{
    if (!m_pData)
        return;
    setTime(m_pData->getTime());
    const bool won = m_pData->getIsWin();
    show(m_pSprWin.get(), won);
    show(m_pSprLose.get(), !won);
    if (m_pRichText)
    {
        m_pRichText->setRichText(reportText(*m_pData));
        // Measured after the text is set, as the size depends on it; 300 by 40 gives position
        // (150, 20).
        const engine::Size real = m_pRichText->getRealSize();
        m_pRichText->setPosition(engine::Vec2(real.width / 2, real.height / 2));
    }
}

void ZRN_PvpReportNode::OnClickReplay(engine::Ref*, engine::ControlEvent)
{
    if (m_pData && m_replayCallback)
        m_replayCallback(m_pData.get());
}
