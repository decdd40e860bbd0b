#pragma once

#include <vector>

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_QueryableData.h"
#include "framework/tables/ZRN_Singleton.h"

// Local texts and the level table: the mail texts (table 0, "config/email_description.xml"),
// the system mail texts (table 1, "config/email_system.xml"), both of ZRN_EmailContent, and
// the experience per player level (table 2, "config/role_level_up.xml", ZRN_RoleLevelExp).
// Each list holds one reference on each of its records.
class ZRN_LocalConfig : public ZRN_NativeData, public ZRN_Singleton<ZRN_LocalConfig>
{
public:
    enum Table
    {
        kEmailDescription = 0,
        kEmailSystem = 1,
        kRoleLevelUp = 2,
        kTableCount = 3
    };

    ZRN_LocalConfig();
    ~ZRN_LocalConfig() override;

    // Empties the lists, then reads the three files; a missing file leaves its list empty.
    bool load() override;
    void destroy() override;

    // The records of a table in file order; an empty list for an index of 3 or more.
    const std::vector<ZRN_QueryableData*>& getTable(int table) const;

    // The first record of the table with that key, as T; null when there is none, when the
    // table index is 3 or more, or when the record is not a T.
    template <class T>
    const T* queryConfigItemByKey(int key, int table) const
    {
        for (const ZRN_QueryableData* record : getTable(table))
        {
            if (record->getKey() == key)
                return dynamic_cast<const T*>(record);
        }
        return nullptr;
    }

private:
    std::vector<ZRN_QueryableData*> m_vTables[kTableCount];
};
