/*
 * Keeps one unlock level for each position and derives the other answers by comparing those levels
 * with a given level. Until a load fills them the levels are 0, so every position counts as open
 * from level 0 on.
 */
#include "partners/ZRN_FormationConfigure.h"

#include <algorithm>
#include <memory>

#include "framework/functions/ZRN_RoleLevelSource.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

ZRN_FormationConfigure::ZRN_FormationConfigure()
{
    destroy();
}

ZRN_FormationConfigure::~ZRN_FormationConfigure() = default;

bool ZRN_FormationConfigure::load()
{
    // Clearing first keeps a reload from leaving levels of rows the file no longer lists.
    destroy();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kFile);
    if (!document)
        return true;
    ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "formation|formation", [this](const tinyxml2::XMLElement* row) {
        const int position = ZRN_XmlRow(row).IntAttribute("pos", 0);
        if (position >= 1 && position <= kPositions)
            m_nLevels[position] = static_cast<uint16_t>(ZRN_XmlRow(row).UnsignedAttribute("levellimit", 0));
        return true;
    });
    return true;
}

void ZRN_FormationConfigure::destroy()
{
    std::fill(std::begin(m_nLevels), std::end(m_nLevels), static_cast<uint16_t>(0));
}

uint16_t ZRN_FormationConfigure::getUnlockLevel(int position) const
{
    return position >= 1 && position <= kPositions ? m_nLevels[position] : 0;
}

int ZRN_FormationConfigure::getLimitPartnerByLevel(int level) const
{
    // With levels 0, 0, 5, 10, 20, 30 and level 10, positions 1 to 4 pass, so 4 is returned.
    int open = 0;
    for (int position = 1; position <= kPositions; ++position)
        if (static_cast<int>(m_nLevels[position]) <= level)
            ++open;
    return open;
}

int ZRN_FormationConfigure::getLimitPartner() const
{
    return getLimitPartnerByLevel(static_cast<int>(ZRN_RoleLevelSource::level()));
}

int ZRN_FormationConfigure::getLockGerNumber(int level) const
{
    return kPositions - getLimitPartnerByLevel(level);
}

int ZRN_FormationConfigure::getNextUnlockLevel(int level) const
{
    // Position order decides, not the lowest level: at level 10, positions needing 20 and then 15
    // give 20.
    for (int position = 1; position <= kPositions; ++position)
        if (static_cast<int>(m_nLevels[position]) > level)
            return m_nLevels[position];
    return 0;
}
