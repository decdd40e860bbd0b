#pragma once

#include <string>

#include "framework/tables/ZRN_XmlRow.h"

// One welfare tier of the open-server fund: claimable once that many players on the server
// have bought the fund. A missing attribute reads 0 or "".
class ZRN_OpenServiceFuli
{
public:
    ZRN_OpenServiceFuli() = default;
    virtual ~ZRN_OpenServiceFuli() = default;

    // "id", "res", "name", "num".
    void readXml(const ZRN_XmlRow& row);

    virtual int getID() const { return m_nID; }
    virtual int getRes() const { return m_nRes; }
    virtual const std::string& getName() const { return m_strName; }
    virtual int getNum() const { return m_nNum; }

private:
    int m_nID = 0;
    int m_nRes = 0;
    std::string m_strName;
    int m_nNum = 0;
};
