/*
 * Shows one row of a ranking list, either by damage or by points. Each source has its own setter,
 * which copies its entry into a common Record; setRankRecord then does all the drawing, so both
 * lists look alike apart from the caption sprite. The first three places get a medal sprite, later
 * ones a number in a label that is created in code once the layout is loaded.
 */
#include "arena/ZRN_BossDamageRankUnit.h"

#include "activities/ZRN_ActivityQixiaRankData.h"
#include "arena/ZRN_PlayerBattleInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_BossDamageRankUnit::ZRN_BossDamageRankUnit()
{
    m_szResPath = kLayout;
}

ZRN_BossDamageRankUnit::~ZRN_BossDamageRankUnit() = default;

// The size is that of m_pNodeSize in a row built through create. The cache is static, so all
// callers share one value.
engine::Size ZRN_BossDamageRankUnit::getUnitSize()
{
    static engine::Size cache(-1.f, -1.f);
    return measureOnce(cache, [] { return create(); },
                       [](ZRN_BossDamageRankUnit* row) { return row->m_pNodeSize.get(); });
}

void ZRN_BossDamageRankUnit::onFinishedInitialize()
{
    // This label does not come from the layout. It is centred on its holder by the anchor, and
    // without the holder it is kept but not displayed.
    m_pRankNum = NSGameHelper::creatDamageRankNum();
    if (m_pRankNum)
    {
        m_pRankNum->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pRankNum->setString("");
        if (m_pNodeRankNum)
            m_pNodeRankNum->addChild(m_pRankNum.get());
    }
    NSGameHelper::setLabelOutLineColor(m_pLabelLevel.get(), 0, 2);
}

bool ZRN_BossDamageRankUnit::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // The base class is asked before the target check, so it can also take members whose target is
    // not this row.
    if (ZRN_ResWindow::doAssignCCBMember(target, memberName, node))
        return true;
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRankNum);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeRank123);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRankNum1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRankNum2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRankNum3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRoleName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDamage);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprDamage);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIntegrate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprBG);
    return false;
}

engine::Sprite* ZRN_BossDamageRankUnit::getMedal(int place) const
{
    // The array holds pointers to the members, so no reference counts change. Place 1 maps to
    // index 0, and the range is tested before indexing, so places such as 0 or 4 give null.
    const engine::RefPtr<engine::Sprite>* medals[] = {&m_pRankNum1, &m_pRankNum2, &m_pRankNum3};
    return place >= 1 && place <= 3 ? medals[place - 1]->get() : nullptr;
}

void ZRN_BossDamageRankUnit::setShowBG(bool show)
{
    if (m_pSprBG)
        m_pSprBG->setVisible(show);
}

void ZRN_BossDamageRankUnit::setDamageRankData(int place, ZRN_PlayerBattleInfo* entry)
{
    // A null entry leaves the row showing what it showed before; the caller must hide or refill a
    // reused row itself.
    if (!entry)
        return;
    Record record;
    record.place = place;
    record.name = entry->getName();
    record.level = entry->getRoleLv();
    record.male = entry->getIsMale();
    record.head = entry->getRoleHead();
    record.title = entry->getRoleTitle();
    // The value becomes plain digits without grouping, such as 1234567.
    record.value = std::to_string(entry->getDamageValue());
    setRankRecord(record);
}

void ZRN_BossDamageRankUnit::setQixiRankData(const ZRN_ActivityQixiaRankData* row)
{
    if (!row)
        return;
    Record record;
    record.place = row->getRank();
    record.name = row->getRoleName();
    record.level = row->getLevel();
    record.male = row->getIsMale();
    record.head = row->getHead();
    record.title = row->getTitle();
    record.value = std::to_string(row->getTotalScore());
    // Switches the caption from the damage sprite to the points sprite; setDamageRankData leaves
    // this flag at its default.
    record.points = true;
    setRankRecord(record);
}

// Every part is set both ways, shown or hidden, so a row can be refilled with another place or
// another kind of list without traces of the last one.
void ZRN_BossDamageRankUnit::setRankRecord(const Record& record)
{
    if (m_pSprDamage)
        m_pSprDamage->setVisible(!record.points);
    if (m_pSprIntegrate)
        m_pSprIntegrate->setVisible(record.points);
    if (m_pLabelRoleName)
        m_pLabelRoleName->setString(record.name);
    if (m_pLabelLevel)
        m_pLabelLevel->setString("LV" + std::to_string(record.level));
    if (m_pLabelDamage)
        m_pLabelDamage->setString(record.value);
    NSGameHelper::setRoleIcon(m_pSpriteIcon.get(), record.male, record.head, record.title);
    // Place 2 shows the second medal and empties the number; place 4 hides the medals and shows
    // "4". A place of 0 or less counts as a medal place but matches no sprite, so it shows
    // neither.
    const bool medal = record.place <= 3;
    if (m_pNodeRank123)
        m_pNodeRank123->setVisible(medal);
    for (int place = 1; place <= 3; ++place)
        if (engine::Sprite* sprite = getMedal(place))
            sprite->setVisible(place == record.place);
    if (m_pRankNum)
        m_pRankNum->setString(medal ? std::string() : std::to_string(record.place));
}
