/*
 * Shows a round's title in a separator row, either from a fixed table by index or as free text.
 * create() builds the layout and passes the index to setGroup(), which repaints through
 * onResetWnd(). Both ways end in forceSetShowString(), the one place that writes the label.
 */
#include "arena/ZRN_NodePerfectRaceRround.h"

#include "ui/Label.h"

namespace
{
// The position is the title's index. From index 4 on, index k reads 2^k into 2^(k-1): 4 is "16进8"
// and 9 is "512进256". Reordering changes what an index shows.
const char* const kTitleTexts[ZRN_NodePerfectRaceRround::kTitles] = {
    "---------------未知赛----------------", "----------------决赛----------------",
    "---------------半决赛----------------", "---------------八强赛----------------",
    "---------------16进8----------------",  "---------------32进16---------------",
    "---------------64进32---------------",  "--------------128进64---------------",
    "--------------256进128--------------",  "--------------512进256--------------"};
} // namespace

ZRN_NodePerfectRaceRround::ZRN_NodePerfectRaceRround()
{
    m_szResPath = kLayout;
}

ZRN_NodePerfectRaceRround::~ZRN_NodePerfectRaceRround() = default;

ZRN_NodePerfectRaceRround* ZRN_NodePerfectRaceRround::create(uint8_t index)
{
    ZRN_NodePerfectRaceRround* row = initialised(new ZRN_NodePerfectRaceRround());
    if (row)
        row->setGroup(index);
    return row;
}

const char* ZRN_NodePerfectRaceRround::titleOf(int index)
{
    // The range test keeps the table from being read out of bounds; index 10 gives null.
    return index >= 0 && index < kTitles ? kTitleTexts[index] : nullptr;
}

bool ZRN_NodePerfectRaceRround::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, ttf_round);
    return false;
}

void ZRN_NodePerfectRaceRround::onFinishedInitialize()
{
    if (ttf_round)
        ttf_round->enableOutline(engine::Color4B::RED, 3);
}

void ZRN_NodePerfectRaceRround::setGroup(uint8_t index)
{
    m_nIndex = index;
    onResetWnd();
}

void ZRN_NodePerfectRaceRround::onResetWnd()
{
    // A null title leaves the label as it was.
    if (const char* title = titleOf(m_nIndex))
        forceSetShowString(title);
}

void ZRN_NodePerfectRaceRround::forceSetShowString(const std::string& text)
{
    // m_nIndex is not changed, so the text lasts until the next onResetWnd(), which puts the title
    // of an index from 0 to 9 back.
    if (ttf_round)
        ttf_round->setString(text);
}
