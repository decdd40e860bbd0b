#pragma once

#include <cstdint>

#include "framework/windows/ZRN_NodeIconUnit.h"

class ZRN_PartnerTemplate;

// The icon-and-name unit with a card picture (ZRN_NodePartnerCard) as its icon.
//
// Layout "res/card_node_3.ccbi", the members of ZRN_NodeIconUnit:
//   m_pNodeSize  node   its size is the unit's size
//   m_pNodeIcon  node   holder of the card
//   m_pText      label  the name line
class ZRN_NodePartnerCardUnit : public ZRN_NodeIconUnit
{
public:
    ENGINE_CREATE_FUNC(ZRN_NodePartnerCardUnit)
    static ZRN_NodePartnerCardUnit* createByUid(uint64_t uid);
    static ZRN_NodePartnerCardUnit* createByTid(uint16_t tid);
    ~ZRN_NodePartnerCardUnit() override;

    void onResetWnd() override;

    // Remembers the template; when not null a card of it becomes the icon and the name line
    // takes the colour of its star.
    void setTemplate(ZRN_PartnerTemplate* partner);
    ZRN_PartnerTemplate* getTemplate() const { return m_pTemplate; }

    // The unit's size, from a first unit built once; (-1, -1) while none can be built.
    static engine::Size getNodeSize();

protected:
    ZRN_NodePartnerCardUnit();

private:
    ZRN_PartnerTemplate* m_pTemplate;
};
