#pragma once

#include "arena/ZRN_RaceRecord.h"

// A final-stage match with the bracket position (9 to 15) it decided; the controller sets the
// position from the reply before reading the match.
class ZRN_RaceRecordWithPos : public ZRN_RaceRecord
{
public:
    static ZRN_RaceRecordWithPos* create(int pos);

    virtual int getPos() const { return m_nPos; }

protected:
    explicit ZRN_RaceRecordWithPos(int pos) : m_nPos(pos) {}

private:
    int m_nPos;
};
