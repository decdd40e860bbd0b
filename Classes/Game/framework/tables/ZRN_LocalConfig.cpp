/*
 * Reads three XML files into lists of records and frees them again. load() starts with destroy(),
 * and the destructor ends with it, so the references the lists own are given back in one place.
 * Pointers obtained from a table are borrowed and must not be used after the next load() or
 * destroy().
 */
#include "framework/tables/ZRN_LocalConfig.h"

#include "framework/tables/ZRN_EmailContent.h"
#include "framework/tables/ZRN_RoleLevelExp.h"
#include "framework/tables/ZRN_XmlFile.h"

namespace
{
template <class T>
void readTable(const char* fileName, const char* path, std::vector<ZRN_QueryableData*>& records)
{
    const engine::RefPtr<ZRN_XmlFile> file = ZRN_XmlFile::create(fileName);
    ZRN_XmlFile::readNodesByName<T, ZRN_QueryableData>(file.get(), path, records);
}
} // namespace

ZRN_LocalConfig::ZRN_LocalConfig() = default;

ZRN_LocalConfig::~ZRN_LocalConfig()
{
    destroy();
}

bool ZRN_LocalConfig::load()
{
    destroy();
    readTable<ZRN_EmailContent>("config/email_description.xml", "email|content", m_vTables[kEmailDescription]);
    readTable<ZRN_EmailContent>("config/email_system.xml", "email|content", m_vTables[kEmailSystem]);
    readTable<ZRN_RoleLevelExp>("config/role_level_up.xml", "role|level", m_vTables[kRoleLevelUp]);
    return true;
}

void ZRN_LocalConfig::destroy()
{
    for (std::vector<ZRN_QueryableData*>& records : m_vTables)
    {
        for (ZRN_QueryableData* record : records)
            record->release();
        // Clearing drops the released pointers, so a repeated destroy() finds nothing to release
        // twice.
        records.clear();
    }
}

const std::vector<ZRN_QueryableData*>& ZRN_LocalConfig::getTable(int table) const
{
    // Static, so that the returned reference outlives the call; negative indexes get it too.
    static const std::vector<ZRN_QueryableData*> kEmpty;
    return table >= 0 && table < kTableCount ? m_vTables[table] : kEmpty;
}
