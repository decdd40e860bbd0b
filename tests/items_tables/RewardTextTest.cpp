/*
 * Checks the text and the equip-or-partner flag a reward derives from its kind, id and amount.
 * Kind 1 is looked up in the item table and kind 2 in the partner table, so an item reward is
 * queried before loading, after loading and after its table is destroyed.
 */
#include "TablesFixture.h"

#include "base/RefPtr.h"
#include "framework/tables/ZRN_RewardData.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

namespace
{
class RewardText : public TablesFixture
{
protected:
    static engine::RefPtr<ZRN_RewardData> reward(uint8_t kind, uint16_t id, uint32_t amount)
    {
        return engine::RefPtr<ZRN_RewardData>::adopt(new ZRN_RewardData(kind, id, amount));
    }
};

TEST_F(RewardText, RewardsAreNamedByTheTemplatesOfTheirKind)
{
    // Without the tables nothing has a name.
    EXPECT_EQ(reward(1, 201, 3)->getText(), "");
    EXPECT_FALSE(reward(1, 201, 1)->getIsEquipOrPatner());

    ZRN_ItemTemplateData::getInstance()->load();
    ZRN_PartnerTemplateData::getInstance()->load();
    struct Case
    {
        uint8_t kind;
        uint16_t id;
        uint32_t amount;
        const char* text;
        bool equipOrPartner;
    };
    // The amount is appended only above 1: 3 gives "x 3", while 1 and 0 leave the bare name. The
    // kind picks the table, so 201 has a name under kind 1 and none under kind 2.
    const Case cases[] = {
        {1, 201, 3, "布衣 x 3", true},
        {1, 201, 1, "布衣", true},
        {1, 201, 0, "布衣", true},
        // No template of either kind has the id.
        {1, 202, 2, "", false},
        {2, 1005, 1, "白衣剑客", true},
        {2, 1005, 2, "白衣剑客 x 2", true},
        {2, 201, 1, "", false},
        {0, 201, 1, "", false},
    };
    for (const Case& c : cases)
    {
        const engine::RefPtr<ZRN_RewardData> r = reward(c.kind, c.id, c.amount);
        // The cast prints the kind as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(r->getText(), c.text) << int(c.kind) << "/" << c.id;
        EXPECT_EQ(r->getIsEquipOrPatner(), c.equipOrPartner) << int(c.kind) << "/" << c.id;
    }

    // A destroyed table names nothing any more.
    ZRN_ItemTemplateData::destroyInstance();
    EXPECT_EQ(reward(1, 201, 1)->getText(), "");
}
} // namespace
