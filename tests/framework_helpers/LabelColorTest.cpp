/*
 * Checks how NSGameHelper picks and applies label colours. Quality colours are compared with fixed
 * values, while text and outline colours go through ZRN_LabelColorSource, which the fixture points
 * at a fake table whose colours spell out the list and index asked for. The installed source is
 * shared state, so a test that installs one has to take it out again. The label tests need the
 * engine fixture; the quality and install tests run without it.
 */
#include "HelperFixture.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LabelColorSource.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <cstdint>

using engine::Color4B;
using engine::Label;

namespace
{
struct QualityCase
{
    bool lighter;
    uint8_t quality;
    Color4B expected;
    bool found;
};

TEST(QueryColorTest, QualitiesAsATable)
{
    // Qualities 1 to 6 have a darker and a lighter colour. A quality outside that range reports
    // not found, yet the expected colour is opaque white, so a miss still overwrites the output.
    const QualityCase cases[] = {
        {false, 1, {140, 140, 140, 255}, true}, {true, 1, {238, 238, 238, 255}, true},
        {false, 2, {24, 173, 34, 255}, true},   {true, 2, {149, 255, 56, 255}, true},
        {false, 3, {35, 136, 238, 255}, true},  {true, 3, {72, 227, 255, 255}, true},
        {false, 4, {152, 47, 219, 255}, true},  {true, 4, {224, 133, 255, 255}, true},
        {false, 5, {212, 133, 9, 255}, true},   {true, 5, {255, 177, 54, 255}, true},
        {false, 6, {211, 30, 30, 255}, true},   {true, 6, {255, 59, 59, 255}, true},
        {true, 7, {255, 255, 255, 255}, false}, {false, 0, {255, 255, 255, 255}, false},
        {false, 255, {255, 255, 255, 255}, false},
    };
    for (const QualityCase& c : cases)
    {
        // No row expects this colour, so an output left untouched fails the comparison, also where
        // nothing is found.
        Color4B out(1, 2, 3, 4);
        EXPECT_EQ(NSGameHelper::queryColor(c.lighter, c.quality, out), c.found) << int(c.quality);
        EXPECT_EQ(out, c.expected) << int(c.quality) << (c.lighter ? " lighter" : " darker");
    }
}

// A colour table whose colour encodes the list and the index: (list, index, 0, 255), and
// opaque white outside its six rows.
class FakeColorTable : public ZRN_LabelColorSource
{
public:
    Color4B getCorlorByLightBGItem(uint16_t index) const override { return at(10, index); }
    Color4B getCorlorByDeepBGItem(uint16_t index) const override { return at(20, index); }
    Color4B getCorlorByLightBGText(uint16_t index) const override { return at(30, index); }
    Color4B getCorlorByDeepBGText(uint16_t index) const override { return at(40, index); }
    Color4B getCorlorByOutLine(uint16_t index) const override { return at(50, index); }

private:
    static Color4B at(uint8_t list, uint16_t index)
    {
        // The range is checked before the cast, so only 0 to 5 are ever narrowed to uint8_t.
        return index < 6 ? Color4B(list, static_cast<uint8_t>(index), 0, 255) : Color4B(255, 255, 255, 255);
    }
};

class LabelColorTest : public HelperFixture
{
protected:
    void SetUp() override
    {
        HelperFixture::SetUp();
        // The source is held by address, so m_table has to stay alive until TearDown takes it out.
        ZRN_LabelColorSource::install(&m_table);
    }
    void TearDown() override
    {
        // The table test below has already uninstalled it by now, so a second call must do no
        // harm.
        ZRN_LabelColorSource::uninstall(&m_table);
        HelperFixture::TearDown();
    }

    static Label* label()
    {
        Label* label = Label::createWithSystemFont("x", "", 20.f);
        // The fake table never returns this colour, which tells an unchanged label from one that
        // was given white.
        label->setTextColor(Color4B(9, 9, 9, 9));
        return label;
    }

    FakeColorTable m_table;
};

struct KindCase
{
    NSGameHelper::LabelTextColor kind;
    uint8_t quality;
    Color4B expected;
};

TEST_F(LabelColorTest, TextColoursByKindAndQualityAsATable)
{
    using namespace NSGameHelper;
    const Color4B unchanged(9, 9, 9, 9);
    // Quality counts from 1 and the list from 0: LABEL_COLOR_DEEPBG_TEXT with quality 3 reads list
    // 40 at index 2, hence (40, 2, 0, 255).
    const KindCase cases[] = {
        {LABEL_COLOR_LIGHTBG_ITEM, 1, {10, 0, 0, 255}},
        {LABEL_COLOR_DEEPBG_ITEM, 6, {20, 5, 0, 255}},
        {LABEL_COLOR_LIGHTBG_TEXT, 1, {30, 0, 0, 255}},
        {LABEL_COLOR_DEEPBG_TEXT, 3, {40, 2, 0, 255}},
        // Outside the list: the table's default colour.
        {LABEL_COLOR_DEEPBG_TEXT, 7, {255, 255, 255, 255}},
        {LABEL_COLOR_LIGHTBG_ITEM, 0, {255, 255, 255, 255}},
        // A kind above 3 changes nothing.
        {LabelTextColor(4), 1, unchanged},
    };
    for (const KindCase& c : cases)
    {
        Label* l = label();
        setLabelColor(l, c.kind, c.quality);
        EXPECT_EQ(l->getTextColor(), c.expected) << int(c.kind) << "/" << int(c.quality);
    }
    // Nothing can be compared for a null label; the check is that the call returns.
    setLabelColor(nullptr, LABEL_COLOR_DEEPBG_ITEM, 1);

    // With no table installed labels stay as they are.
    ZRN_LabelColorSource::uninstall(&m_table);
    Label* l = label();
    setLabelColor(l, LABEL_COLOR_DEEPBG_ITEM, 1);
    EXPECT_EQ(l->getTextColor(), unchanged);
}

TEST_F(LabelColorTest, OutlinesAndTheirRemoval)
{
    Label* l = label();
    // Unlike the text quality, the outline index is used as it is: 1 reads index 1 of list 50.
    NSGameHelper::setLabelOutLineColor(l, 1, 2);
    EXPECT_TRUE(l->isOutlineEnabled());
    EXPECT_EQ(l->getOutlineColor(), Color4B(50, 1, 0, 255));
    EXPECT_EQ(l->getOutlineSize(), 2);

    // Switched on beforehand, because the call with zeros must remove the shadow together with the
    // outline.
    l->enableShadow();
    NSGameHelper::setLabelOutLineColor(l, 0, 0);
    EXPECT_FALSE(l->isOutlineEnabled());
    EXPECT_FALSE(l->isShadowEnabled());

    NSGameHelper::setLabelOutLineColor(nullptr, 0, 2);
}

TEST_F(LabelColorTest, LabelFormatNumberSetsTheText)
{
    Label* l = label();
    // 1234567 / 10000 is cut to 123 before the unit character is added, while 99 further down is
    // small enough to be shown whole.
    NSGameHelper::LabelFormatNumber(l, 1234567, false, "x");
    EXPECT_EQ(l->getString(), "123万");
    NSGameHelper::LabelFormatNumber(l, 99, true, "Lv.");
    EXPECT_EQ(l->getString(), "Lv.99");
    NSGameHelper::LabelFormatNumber(nullptr, 99, true, "Lv.");
}

TEST(LabelColorSourceTest, UninstallClearsOnlyItsOwnSource)
{
    FakeColorTable first;
    FakeColorTable second;
    ZRN_LabelColorSource::install(&first);
    ZRN_LabelColorSource::install(&second);
    // By now second has replaced first, so this must change nothing; a late teardown of an old
    // source may not clear a newer one.
    ZRN_LabelColorSource::uninstall(&first);
    EXPECT_EQ(ZRN_LabelColorSource::installed(), &second);
    ZRN_LabelColorSource::uninstall(&second);
    EXPECT_EQ(ZRN_LabelColorSource::installed(), nullptr);
}
} // namespace
