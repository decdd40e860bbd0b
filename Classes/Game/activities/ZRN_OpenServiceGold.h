#pragma once

#include <string>

#include "framework/tables/ZRN_XmlRow.h"

// One fund tier of the open-server fund: the gold it pays from a role level, and the item
// whose icon its row shows. A missing attribute reads 0 or "".
class ZRN_OpenServiceGold
{
public:
    ZRN_OpenServiceGold() = default;
    virtual ~ZRN_OpenServiceGold() = default;

    // "id", "res", "name", "lv", "gold".
    void readXml(const ZRN_XmlRow& row);

    virtual int getID() const { return m_nID; }
    virtual int getRes() const { return m_nRes; }
    virtual const std::string& getName() const { return m_strName; }
    virtual int getLevel() const { return m_nLevel; }
    virtual int getGold() const { return m_nGold; }

private:
    int m_nID = 0;
    int m_nRes = 0;
    std::string m_strName;
    int m_nLevel = 0;
    int m_nGold = 0;
};
