#pragma once

#include <cstdint>

#include "base/Vec2.h"

// A target of a skill cut-in: where its card stands and what it shows.
class ZRN_EnemyDetail
{
public:
    engine::Vec2 getCardWorldPos() const { return m_cardWorldPos; }
    void setCardWorldPos(const engine::Vec2& point) { m_cardWorldPos = point; }
    uint16_t getPartnerTid() const { return m_nPartnerTid; }
    void setPartnerTid(uint16_t typeId) { m_nPartnerTid = typeId; }
    int8_t getPos() const { return m_nPos; }
    void setPos(int8_t position) { m_nPos = position; }
    float getCardScale() const { return m_fCardScale; }
    void setCardScale(float scale) { m_fCardScale = scale; }

private:
    engine::Vec2 m_cardWorldPos;
    uint16_t m_nPartnerTid = 0;
    int8_t m_nPos = 0;
    float m_fCardScale = 1.0f;
};
