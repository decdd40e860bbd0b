#ifndef ZRN_FRAMEWORK_ZRN_NODEICONUNIT_H
#define ZRN_FRAMEWORK_ZRN_NODEICONUNIT_H

#include "framework/windows/ZRN_IconNodeUnit.h"

#include "base/Color.h"

#include <cstdint>

class ZRN_IconNodeBase;
class ZRN_ItemData;
class ZRN_ItemTemplate;
class ZRN_PartnerData;
class ZRN_PartnerTemplate;

namespace engine
{
class Label;
}

// An item or partner icon with its name line below, bound by unique id or template id.
// Icons of templates carry tag 1001 (partner) or 1002 (item); icons of owned records none.
//
// Text flags of the name line: 2 the name alone; -1 no text; otherwise the mask values
// kTextLevel ("Lv.%d " before the name), kTextRank ("+%d " after it, a partner's rank
// modulo 10 when not 0) and kTextCount ("*%d" after that).
//
// Layout "res/item_node.ccbi", as ZRN_IconNodeUnit's (m_pText is the name line).
class ZRN_NodeIconUnit : public ZRN_IconNodeUnit
{
public:
    static constexpr uint8_t kKindItem = 1;
    static constexpr uint8_t kKindPartner = 2;
    static constexpr int kPartnerTemplateTag = 1001;
    static constexpr int kItemTemplateTag = 1002;
    static constexpr int kTextNameOnly = 2;
    static constexpr int kTextNone = -1;
    static constexpr int kTextLevel = 0x4;
    static constexpr int kTextRank = 0x8;
    static constexpr int kTextCount = 0x10;

    ENGINE_CREATE_FUNC(ZRN_NodeIconUnit)
    static ZRN_NodeIconUnit* createByUid(uint64_t uid, uint8_t kind);
    static ZRN_NodeIconUnit* createByTid(uint16_t templateId, uint8_t kind);
    ~ZRN_NodeIconUnit() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;

    // Stores the values and rewrites the name line.
    void setDetail(uint16_t level, uint16_t rank, uint32_t count, int textFlags) override;

    // Store the id (clearing the other) and redraw.
    void setUid(uint64_t uid, uint8_t kind);
    void setTid(uint16_t templateId, uint8_t kind);
    void setPetData(ZRN_PartnerData* partner);
    void setItemData(ZRN_ItemData* item);
    void resetByPetData(ZRN_PartnerData* partner);
    void resetByPetTemplate(ZRN_PartnerTemplate* partnerTemplate, uint8_t rank);
    void resetByItemData(ZRN_ItemData* item);
    void resetByItemTemplate(ZRN_ItemTemplate* itemTemplate);
    void resetText(int textFlags);
    using ZRN_IconNodeUnit::setName;
    void setName(engine::Label* label, int textFlags);
    void setNameText(const char* text);
    void setNameColor(const engine::Color4B& color);
    // The tip of the template's icon; icons of owned records keep theirs.
    void enableTip(bool enable);
    // Empties the holder and puts `node` in it.
    void setIconNode(engine::Node* node);
    ZRN_IconNodeBase* getNodeIcon() const;
    void activateSuitEffective();
    // 1 for deep, 0 for light backgrounds (the label colour kinds of the item text).
    void setNameColorType(uint8_t type) { m_nNameColorType = type; }
    uint8_t getNameColorType() const { return m_nNameColorType; }

    uint8_t getKind() const { return m_nKind; }

    // The unit's size, from a first unit built once; (-1, -1) while none can be built.
    static engine::Size getNodeSize();

protected:
    ZRN_NodeIconUnit();

    // For units that draw their own icon: the bound ids, and the partner template whose name
    // and star the name line shows (null forgets it).
    uint64_t getBoundUid() const { return m_nUid; }
    uint16_t getBoundTid() const { return m_nTid; }
    void rememberPartnerTemplate(ZRN_PartnerTemplate* partnerTemplate) { m_pPartnerTemplate = partnerTemplate; }

private:
    // The star of what is bound, 0 with nothing.
    uint8_t boundStar() const;
    void clearBinding();
    void holdIcon(ZRN_IconNodeBase* icon, int tag);

    uint64_t m_nUid;
    uint16_t m_nTid;
    uint8_t m_nKind;
    uint16_t m_nLevel;
    uint16_t m_nRank;
    uint32_t m_nCount;
    ZRN_ItemTemplate* m_pItemTemplate;
    ZRN_PartnerTemplate* m_pPartnerTemplate;
    ZRN_PartnerData* m_pPartnerData;
    ZRN_ItemData* m_pItemData;
    uint8_t m_nNameColorType;
};

#endif
