#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "ui/Label.h"

using namespace engine;

using Labels = WidgetFixture;

TEST_F(Labels, WrapsMixedCjkAndAsciiAtTheDimensionWidth) {
    // 24 pt: ASCII 12, CJK 24, lines 30 high.
    Label* l = Label::createWithSystemFont("恭喜获得Lv.30 name+3 *2", "", 24, Size(120, 0));
    // An ASSERT, because the lines are indexed below and a shorter list would be read out of
    // range.
    ASSERT_EQ(l->getStringNumLines(), 3);
    EXPECT_EQ(l->getLines()[0].text, "恭喜获得");  // "Lv.30" is one word: it moves down whole
    // 恭喜获得 takes 96 of the 120, so the 60 of Lv.30 does not fit. "Lv.30 name+3" would need 12 * 12
    // = 144, so the next word moves down as well.
    EXPECT_EQ(l->getLines()[1].text, "Lv.30");
    EXPECT_EQ(l->getLines()[2].text, "name+3 *2");
    // The width is the given dimension, not the 108 of the widest line; the height is 3 * 30.
    EXPECT_EQ(l->getContentSize(), Size(120, 90));

    // A zero width turns wrapping off: 4 CJK and 15 ASCII characters, spaces included, share one
    // line.
    l->setDimensions(0, 0);
    EXPECT_EQ(l->getStringNumLines(), 1);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 4 * 24 + 15 * 12);
}

TEST_F(Labels, AlignmentPlacesLinesInTheBox) {
    Label* l = Label::createWithSystemFont("ab\ncdef", "", 20, Size(100, 100), TextHAlignment::Center,
                                           TextVAlignment::Center);
    ASSERT_EQ(l->getStringNumLines(), 2);
    EXPECT_EQ(l->getLines()[0].origin, Vec2(40, 50));  // block of 50 centred: top at 75
    // An origin is a line's lower left corner with y upwards: "cdef" is 40 wide, so x = (100 - 40)
    // / 2 = 30, and y is one line of 25 below the first.
    EXPECT_EQ(l->getLines()[1].origin, Vec2(30, 25));
    l->setAlignment(TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_EQ(l->getLines()[0].origin, Vec2(80, 25));
    EXPECT_EQ(l->getLines()[1].origin, Vec2(60, 0));
    l->setAlignment(TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_EQ(l->getLines()[0].origin, Vec2(0, 75));
}

TEST_F(Labels, MaxLineWidthWrapsButSizesToTheWidestLine) {
    Label* l = Label::createWithSystemFont("aaaa bb", "", 20);
    l->setMaxLineWidth(50);
    EXPECT_EQ(l->getStringNumLines(), 2);
    // The text is 70 wide unbroken and wraps at 50, yet the label takes the 40 of "aaaa", unlike a
    // fixed dimension.
    EXPECT_EQ(l->getContentSize(), Size(40, 50));
}

TEST_F(Labels, CharMapAndBitmapFontsMeasureByTheirOwnMetrics) {
    Label* atlas = Label::createWithCharMap("images/rgba_64x32.png", 16, 32, '0');
    atlas->setString("123");
    EXPECT_EQ(atlas->getContentSize(), Size(48, 32));
    EXPECT_EQ(atlas->getCharMapTexture()->getPixelsWide(), 64);

    Label* bm = Label::createWithBMFont("fonts/digits.fnt", "1020");
    // One glyph advances by 12 and the other three by 20, 72 in total.
    EXPECT_EQ(bm->getContentSize(), Size(12 + 20 + 20 + 20, 36));

    Label* missing = Label::createWithBMFont("fonts/none.fnt", "12");
    EXPECT_EQ(missing->getContentSize(), Size(20, 25));  // the model at the default 20 pt
}

TEST_F(Labels, EffectsCanBeEnabledAndRemoved) {
    Label* l = Label::createWithSystemFont("x", "", 20);
    l->enableOutline(Color4B(0, 0, 0, 255), 2);
    l->enableShadow();
    EXPECT_TRUE(l->isOutlineEnabled());
    EXPECT_EQ(l->getOutlineSize(), 2);
    EXPECT_TRUE(l->isShadowEnabled());
    l->disableEffect();
    EXPECT_FALSE(l->isOutlineEnabled());
    EXPECT_FALSE(l->isShadowEnabled());
    l->setTextColor(Color4B(1, 2, 3, 4));
    EXPECT_EQ(l->getTextColor(), Color4B(1, 2, 3, 4));
}
