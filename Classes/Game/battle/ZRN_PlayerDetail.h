/*
 * Keeps four plain values about a fighter in a reference-counted object; the setters store what
 * they are given without a range check.
 */
#pragma once

#include <cstdint>

#include "base/Ref.h"

// A fighter's place, kind, rank and whether it fell.
class ZRN_PlayerDetail : public engine::Ref
{
public:
    static ZRN_PlayerDetail* create();
    ~ZRN_PlayerDetail() override;

    virtual int8_t getPos() const { return m_nPos; }
    virtual void setPos(int8_t position) { m_nPos = position; }
    virtual bool getDead() const { return m_bDead; }
    virtual void setDead(bool dead) { m_bDead = dead; }
    virtual uint16_t getTypeID() const { return m_nTypeID; }
    virtual void setTypeID(uint16_t typeId) { m_nTypeID = typeId; }
    virtual uint16_t getRank() const { return m_nRank; }
    virtual void setRank(uint16_t rank) { m_nRank = rank; }

private:
    // Private, so outside code has to go through create() and cannot end up with an object that
    // was never autoreleased.
    ZRN_PlayerDetail();

    int8_t m_nPos = 0;
    bool m_bDead = false;
    uint16_t m_nTypeID = 0;
    uint16_t m_nRank = 0;
};
