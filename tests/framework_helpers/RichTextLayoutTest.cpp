#include "HelperFixture.h"

#include "framework/windows/ZRN_RichText.h"
#include "scene/Director.h"
#include "scene/Renderer.h"
#include "scene/Scene.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color3B;
using engine::Label;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace
{
// A placed piece: its text, lower-left corner and colour.
struct Piece
{
    std::string text;
    float x;
    float y;
    Color3B color = Color3B(255, 255, 255);
};

class RichTextLayoutTest : public HelperFixture
{
protected:
    static std::vector<Piece> piecesOf(const engine::RichText& text)
    {
        std::vector<Piece> pieces;
        for (Node* child : text.getProtectedChildren())
        {
            const auto* label = dynamic_cast<const Label*>(child);
            EXPECT_NE(label, nullptr);
            EXPECT_EQ(label->getAnchorPoint(), Vec2(0.f, 0.f));
            EXPECT_EQ(label->getLocalZOrder(), 1);
            EXPECT_EQ(label->getParent(), &text);
            pieces.push_back({label->getString(), label->getPositionX(), label->getPositionY(), label->getColor()});
        }
        return pieces;
    }

    static void expectPieces(const engine::RichText& text, const std::vector<Piece>& expected)
    {
        const std::vector<Piece> pieces = piecesOf(text);
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i)
        {
            EXPECT_EQ(pieces[i].text, expected[i].text) << i;
            EXPECT_FLOAT_EQ(pieces[i].x, expected[i].x) << pieces[i].text;
            EXPECT_FLOAT_EQ(pieces[i].y, expected[i].y) << pieces[i].text;
            EXPECT_EQ(pieces[i].color, expected[i].color) << pieces[i].text;
        }
    }

    static ZRN_RichText* wrapping(float width, float verticalSpace)
    {
        ZRN_RichText* text = ZRN_RichText::create();
        text->ignoreContentAdaptWithSize(false);
        text->setContentSize(Size(width, 0.f));
        text->setVerticalSpace(verticalSpace);
        return text;
    }
};

// Font size 24: wide characters advance 24, others 12; a line is 30 high.

TEST_F(RichTextLayoutTest, OneRowCentresElementsOnTheHighestSoFar)
{
    ZRN_RichText* text = ZRN_RichText::create();
    text->setPosition(50.f, 60.f);
    text->setRichText("a{ff0000|bb}c ");
    // y = -30 / 2 for each piece; the trailing space counts.
    expectPieces(*text, {{"a", 0, -15}, {"bb", 12, -15, Color3B(255, 0, 0)}, {"c ", 36, -15}});
    EXPECT_EQ(text->getRealSize(), Size(60.f, 30.f));
    EXPECT_EQ(text->getContentSize(), Size(60.f, 30.f));
    EXPECT_EQ(text->getPosition(), Vec2(0.f, 0.f));
    EXPECT_TRUE(text->getChildren().empty());

    // Mixed heights: each element is centred on the highest element met up to it.
    ZRN_RichText* mixed = ZRN_RichText::create();
    mixed->pushBackElement(ZRN_RichElementText::createWithItems("a", Color3B(255, 255, 255), 20.f));
    mixed->pushBackElement(ZRN_RichElementText::createWithItems("b", Color3B(255, 255, 255), 40.f));
    mixed->pushBackElement(ZRN_RichElementText::createWithItems("c", Color3B(255, 255, 255), 20.f));
    mixed->formatText();
    expectPieces(*mixed, {{"a", 0, -12.5f}, {"b", 10, -25}, {"c", 30, -25}});
    EXPECT_EQ(mixed->getRealSize(), Size(40.f, 50.f));
}

TEST_F(RichTextLayoutTest, WrapsAtTheCustomWidthAndStacksRowsFromTheTotalHeight)
{
    ZRN_RichText* text = wrapping(100.f, 4.f);
    text->setRichText("一二三四五{ff0000|六七八}九");
    // Rows: 一二三四 | 五 六七八 | 九, each 30 high; total 90; each row 34 below the last.
    const Color3B red(255, 0, 0);
    expectPieces(*text, {{"一二三四", 0, 56}, {"五", 0, 22}, {"六七八", 24, 22, red}, {"九", 0, -12}});
    EXPECT_EQ(text->getRealSize(), Size(100.f, 90.f));
    EXPECT_EQ(text->getContentSize(), Size(100.f, 90.f));
    EXPECT_EQ(text->getPosition(), Vec2(0.f, 0.f));

    // The same width again wraps the same way.
    text->setRichText("一二三四五");
    expectPieces(*text, {{"一二三四", 0, 26}, {"五", 0, -8}});
    EXPECT_EQ(text->getRealSize(), Size(100.f, 60.f));
}

TEST_F(RichTextLayoutTest, WrappedRunsBreakAtSpacesAndLineBreaks)
{
    ZRN_RichText* text = wrapping(120.f, 0.f);
    // 12 per character: after "ab " 84 are left, where "hello w" fits but "hello world" does
    // not, so the run breaks at its space; "\n" always breaks.
    text->setRichText("ab {00ff00|hello world}\nx");
    const Color3B green(0, 255, 0);
    expectPieces(*text, {{"ab ", 0, 60}, {"hello", 36, 60, green}, {"world", 0, 30, green}, {"x", 0, 0}});
    EXPECT_EQ(text->getRealSize(), Size(120.f, 90.f));
}

TEST_F(RichTextLayoutTest, NothingReadsPastTheEndOfAnUnclosedRun)
{
    ZRN_RichText* text = wrapping(50.f, 0.f);
    text->setRichText(std::string("ab{ff0000|") + std::string(5000, 'x'));
    expectPieces(*text, {{"ab", 0, 0}});
    EXPECT_EQ(text->getRealSize(), Size(50.f, 30.f));
}

TEST_F(RichTextLayoutTest, RowsThatHoldOnlyBreakSpacesStillMoveOn)
{
    // Two ideographic spaces fill 48 of 50, "a" does not fit after them, and a break drops them.
    ZRN_RichText* text = wrapping(50.f, 0.f);
    text->setRichText("\u3000\u3000ab");
    expectPieces(*text, {{"ab", 0, 0}});

    // A long word is cut at the width, row after row.
    text->setRichText(std::string(10, 'w'));
    expectPieces(*text, {{"wwww", 0, 60}, {"wwww", 0, 30}, {"ww", 0, 0}});
}

TEST_F(RichTextLayoutTest, ProtectedChildrenFollowTheWidget)
{
    engine::Scene* scene = runScene();
    ZRN_RichText* text = ZRN_RichText::create();
    Node* own = Node::create();
    text->addChild(own);
    text->setRichText("a{ff0000|b}");
    scene->addChild(text);
    ASSERT_EQ(text->getProtectedChildren().size(), 2u);
    for (Node* renderer : text->getProtectedChildren())
        EXPECT_TRUE(renderer->isRunning());

    // The widget's own children are apart from the renderers.
    text->removeAllChildren();
    EXPECT_EQ(text->getProtectedChildren().size(), 2u);
    EXPECT_FALSE(own->isRunning());

    // A new text replaces the renderers; the old ones leave the scene.
    engine::RefPtr<Node> old(text->getProtectedChildren().at(0));
    text->setRichText("c");
    EXPECT_EQ(text->getProtectedChildren().size(), 1u);
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(old->getParent(), nullptr);

    // The renderers are drawn with the widget.
    engine::Renderer renderer;
    renderer.beginFrame();
    text->visit(&renderer, engine::Mat4());
    EXPECT_EQ(renderer.getDrawnNodeCount(), 2u);

    text->removeFromParent();
    EXPECT_FALSE(text->getProtectedChildren().at(0)->isRunning());
}

// The engine widget's own layout, for the widgets that do not override it.
TEST_F(RichTextLayoutTest, EngineWidgetLaysRowsOutFromTheCustomHeight)
{
    engine::RichText* text = engine::RichText::create();
    text->pushBackElement(engine::RichElementText::create(7, Color3B(1, 2, 3), 128, "ab", "", 24.f));
    text->pushBackElement(engine::RichElementText::create(8, Color3B(4, 5, 6), 255, "一二", "", 24.f));
    text->formatText();
    expectPieces(*text, {{"ab", 0, 0, Color3B(1, 2, 3)}, {"一二", 24, 0, Color3B(4, 5, 6)}});
    EXPECT_EQ(text->getProtectedChildren().at(0)->getOpacity(), 128);
    EXPECT_EQ(text->getVirtualRendererSize(), Size(72.f, 30.f));
    EXPECT_EQ(text->getContentSize(), Size(72.f, 30.f));

    // Wrapping at 48 inside a custom size of 48 x 100, vertical space 2: the second run goes on
    // after "ab" and carries its rest over.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(48.f, 100.f));
    text->setVerticalSpace(2.f);
    text->formatText();
    const Color3B second(4, 5, 6);
    expectPieces(*text, {{"ab", 0, 68, Color3B(1, 2, 3)}, {"一", 24, 68, second}, {"二", 0, 36, second}});
    EXPECT_EQ(text->getVirtualRendererSize(), Size(48.f, 64.f));
    EXPECT_EQ(text->getContentSize(), Size(48.f, 100.f));

    // Nothing changed: no new renderers.
    Node* first = text->getProtectedChildren().at(0);
    text->formatText();
    EXPECT_EQ(text->getProtectedChildren().at(0), first);

    // A width of 0 breaks only at "\n".
    text->removeAllElements();
    text->pushBackElement(engine::RichElementText::create(-1, Color3B(), 255, "一二三四\n五", "", 24.f));
    text->setContentSize(Size(0.f, 0.f));
    text->formatText();
    expectPieces(*text, {{"一二三四", 0, -32}, {"五", 0, -64}});
}
} // namespace
