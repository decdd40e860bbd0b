#include "activities/ZRN_QixiaInfo.h"

ZRN_QixiaInfo::ZRN_QixiaInfo()
    : m_nActivityID(0), m_nType(0), m_nStartTime(0), m_nEndTime(0), m_nIntegrateType(0), m_nFreeTime(0),
      m_nOneCost(0), m_nTenCost(0), m_nFullCardID(0), m_nRelativeActID(0), m_nRank(0)
{
}

ZRN_QixiaInfo::~ZRN_QixiaInfo() = default;
