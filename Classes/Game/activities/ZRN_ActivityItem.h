#pragma once

#include <string>

#include "framework/tables/ZRN_XmlRow.h"

// One row of "config/activity.xml" ("info|item"): the id of an activity of the centre, the
// name its banner shows and the sprite frame of its icon. A missing attribute reads 0 or "".
class ZRN_ActivityItem
{
public:
    ZRN_ActivityItem() = default;
    virtual ~ZRN_ActivityItem() = default;

    void readXml(const ZRN_XmlRow& row);

    virtual int getId() const { return m_nId; }
    virtual const std::string& getName() const { return m_strName; }
    virtual const std::string& getIcon() const { return m_strIcon; }

private:
    int m_nId = 0;
    std::string m_strName;
    std::string m_strIcon;
};
