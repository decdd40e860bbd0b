// Pieces of the battle that no flow shows, each on its own: the full-screen picture of a
// combined skill and the stage's animation that shows it, the fighter's card cover, the
// cut-in's attack and hands-up pieces, and the avatar layer of a combined skill.
#include "StageFixture.h"

#include "battle/ZRN_BattleAniHTAttack.h"
#include "battle/ZRN_BattleAniHTHandsUp.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_LayerCombineSkill.h"
#include "battle/ZRN_SkillLayerAnimation.h"
#include "battle/ZRN_BattleAction.h"
#include "battle/ZRN_BattleActor.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_CustomWindow.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "player/ZRN_RoleSoundSystem.h"

#include "audio/AudioEngine.h"
#include "audio/HeadlessAudioBackend.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class UnusedPiecesTest : public StageFixture
{
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // As the game's start-up adds it: the card pictures.
        engine::FileUtils::getInstance()->addSearchPath("texture/");
    }
    static engine::Texture* cardTexture(uint16_t typeId)
    {
        const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(typeId);
        engine::SpriteFrame* frame = partner ? NSGameHelper::createSpriteFrameWithPvrFile(partner->getPartnerCard(0).c_str()) : nullptr;
        return frame ? frame->getTexture() : nullptr;
    }
    static int battleVoices(engine::HeadlessAudioBackend* sounds)
    {
        int n = 0;
        for (const engine::HeadlessAudioBackend::Call& call : sounds->calls())
            n += call.op == "playEffect" && call.path.find("voice/battle_") != std::string::npos;
        return n;
    }
};
} // namespace

// The layout follows the number of partners (2 to 5, else the one of 5); the cards show the
// first five partners with a template, in order, and the label the name.
TEST_F(UnusedPiecesTest, TheCombinedSkillPictureShowsItsPartnersCardsAndTheName)
{
    const struct
    {
        size_t count;
        const char* file;
    } layouts[] = {{2, "res/skill_HeTiJiNeng_2.ccbi"}, {3, "res/skill_HeTiJiNeng_3.ccbi"},
                   {5, "res/skill_HeTiJiNeng_5.ccbi"}, {0, "res/skill_HeTiJiNeng_5.ccbi"},
                   {1, "res/skill_HeTiJiNeng_5.ccbi"}, {9, "res/skill_HeTiJiNeng_5.ccbi"}};
    for (const auto& l : layouts)
        EXPECT_EQ(ZRN_LayerCombineSkill::layoutFile(l.count), l.file) << l.count;
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());

    engine::RefPtr<ZRN_LayerCombineSkill> three(ZRN_LayerCombineSkill::create(3));
    ASSERT_NE(three, nullptr);
    EXPECT_NE(three->getCardSprite(2), nullptr);
    EXPECT_EQ(three->getCardSprite(3), nullptr) << "three cards in the layout of three";

    engine::RefPtr<ZRN_LayerCombineSkill> five(ZRN_LayerCombineSkill::create(7));
    ASSERT_NE(five, nullptr);
    // 4242 has no template; the sixth partner with one is left out.
    five->setPartners({1001, 4242, 1005, 1007, 1009, 1011, 1020});
    const std::vector<uint16_t> shown = {1001, 1005, 1007, 1009, 1011};
    for (size_t i = 0; i < shown.size(); ++i)
    {
        ASSERT_NE(five->getCardSprite(i), nullptr) << i;
        ASSERT_NE(cardTexture(shown[i]), nullptr) << shown[i];
        EXPECT_EQ(five->getCardSprite(i)->getTexture(), cardTexture(shown[i])) << "card " << i;
    }
    EXPECT_NE(cardTexture(1001), cardTexture(1005));
    five->setSkillName("伏虎罗汉");
    EXPECT_EQ(five->getLabelSkillName()->getString(), "伏虎罗汉");
}

// The stage shows the picture under tag 32 for 1.9 s, then removes it and calls back once; the
// battle voice plays only for two partners or more.
TEST_F(UnusedPiecesTest, TheFullScreenAnimationShowsThePictureThenCallsBack)
{
    ASSERT_TRUE(ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance()->load());
    auto* sounds = static_cast<engine::HeadlessAudioBackend*>(engine::AudioEngine::getInstance()->getBackend());
    stageOf(smallRecord({}));
    for (const std::vector<uint16_t>& partners : {std::vector<uint16_t>{1001, 1005}, std::vector<uint16_t>{1001}})
    {
        SCOPED_TRACE(partners.size());
        sounds->clearCalls();
        int done = 0;
        m_stage->playFullScreenAnimation("合击", partners, [&done] { ++done; }, 1001);
        auto* picture = dynamic_cast<ZRN_LayerCombineSkill*>(m_stage->getChildByTag(32));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getLabelSkillName()->getString(), "合击");
        ASSERT_NE(cardTexture(1001), nullptr);
        EXPECT_EQ(picture->getCardSprite(0)->getTexture(), cardTexture(1001));
        EXPECT_EQ(battleVoices(sounds), partners.size() >= 2 ? 1 : 0);
        runGame(1.8f);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(m_stage->getChildByTag(32), picture);
        runGame(0.2f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(m_stage->getChildByTag(32), nullptr);
        runGame(1.f);
        EXPECT_EQ(done, 1);
    }
}

// The layout's sprite "mpcover" becomes the screen-sized cover, centred on the screen; a
// window without it is left as it is.
TEST_F(UnusedPiecesTest, TheCardCoverFillsTheScreenAndIsCentred)
{
    stageOf(smallRecord({}));
    ZRN_BattleFighter* f = fighter(1);
    ASSERT_NE(f, nullptr);
    ZRN_CustomWindow* window = ZRN_CustomWindow::create("res/battle_layer_mustkill.ccbi");
    ASSERT_NE(window, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    window->setPosition(engine::Vec2(37.f, -12.f));
    auto* cover = dynamic_cast<engine::Sprite*>(window->getNodeByName("mpcover"));
    ASSERT_NE(cover, nullptr);
    engine::Texture* before = cover->getTexture();
    f->preDealEffect(window);
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    EXPECT_NE(cover->getTexture(), before);
    EXPECT_EQ(cover->getTextureRect(), engine::Rect(0.f, 0.f, screen.width, screen.height));
    const engine::Vec2 centre = cover->getParent()->convertToWorldSpace(cover->getPosition());
    EXPECT_NEAR(centre.x, screen.width / 2, 0.5f);
    EXPECT_NEAR(centre.y, screen.height / 2, 0.5f);

    ZRN_CustomWindow* bare = ZRN_CustomWindow::create("res/battle_layer_moqi_description.ccbi");
    ASSERT_NE(bare, nullptr);
    f->preDealEffect(bare);
    f->preDealEffect(nullptr);
}

// The attack and hands-up pieces play the caller's layout as any piece does.
TEST_F(UnusedPiecesTest, TheCutInsAttackAndHandsUpPiecesPlayTheirTimeline)
{
    for (int kind = 0; kind < 2; ++kind)
    {
        SCOPED_TRACE(kind);
        ZRN_BattleAniBase* piece = kind == 0
                                       ? static_cast<ZRN_BattleAniBase*>(ZRN_BattleAniHTAttack::create("res/UI_VQ_HTBianhua.ccbi"))
                                       : ZRN_BattleAniHTHandsUp::create("res/UI_VQ_HTBianhua.ccbi");
        ASSERT_NE(piece, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(piece);
        int finished = 0;
        piece->setFinishedCallBack([&finished](engine::Node*) { ++finished; });
        ASSERT_TRUE(piece->callAnimationByName("dot"));
        ASSERT_TRUE(runUntil([&finished] { return finished > 0; }, 600));
        EXPECT_EQ(finished, 1);
        piece->removeFromParent();
    }
    EXPECT_EQ(ZRN_BattleAniHTAttack::create("res/no_such_piece.ccbi"), nullptr);
    EXPECT_EQ(ZRN_BattleAniHTHandsUp::create("res/no_such_piece.ccbi"), nullptr);
}

// The avatar layer: points from its five holders (the second set mirrored top to bottom), one
// card per description gathering at its point in 0.15 s (a delayed one after 0.15 s, in front),
// the callback 0.3 s later, the veil while one acts, and everything gone when the action is over.
TEST_F(UnusedPiecesTest, TheAvatarLayerGathersItsCardsActsAndLeaves)
{
    zrntest::BattleStep buff;
    buff.position = 1;
    buff.type = ZRN_BattleAction::kTypeBuff;
    buff.addSp = 20;
    stageOf(smallRecord({buff}));
    engine::RefPtr<ZRN_SkillLayerAnimation> layer(ZRN_SkillLayerAnimation::create());
    ASSERT_NE(layer, nullptr);
    m_stage->addChild(layer.get());
    const struct
    {
        const char* name;
        engine::Vec2 pos;
        float scale;
    } holders[] = {{"point1", {320, 330}, 1.f}, {"point4", {80, 440}, 0.7f}};
    const size_t index[] = {0, 3};
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(layer->getPoint(false, index[i]).getPos(), holders[i].pos);
        EXPECT_FLOAT_EQ(layer->getPoint(false, index[i]).getScale(), holders[i].scale);
        EXPECT_EQ(layer->getPoint(true, index[i]).getPos(), engine::Vec2(holders[i].pos.x, 1136 - holders[i].pos.y));
    }
    EXPECT_FALSE(layer->getLayerGrey()->isVisible());

    ZRN_AvataDetail caster;
    caster.actor = fighter(1)->getActor();
    caster.hp = 400;
    caster.sp = 30;
    caster.position = engine::Vec2(100, 100);
    ZRN_AvataDetail late;
    late.actor = fighter(-1)->getActor();
    late.changedBody = 1005;
    late.hp = 700;
    late.position = engine::Vec2(500, 900);
    late.scale = 0.5f;
    late.delayedEntry = true;
    layer->push_avata(caster);
    layer->push_avata(late);
    int ready = 0;
    layer->setAnimationCallBack([&](ZRN_SkillLayerAnimation* called) {
        EXPECT_EQ(called, layer.get());
        ++ready;
    });
    layer->installAllAvatas(true);
    ASSERT_EQ(layer->getAvatas().size(), 2u);
    ZRN_BattleFighter* first = layer->getAvata(1001);
    ZRN_BattleFighter* second = layer->getAvata(1005);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr) << "the changed body's type id";
    EXPECT_EQ(first->getParent(), layer->getNodeRoot());
    EXPECT_EQ(first->getCurHp(), 400u);
    EXPECT_EQ(first->getCurSp(), 30u);
    EXPECT_EQ(second->getCurHp(), 700u);
    EXPECT_EQ(second->getLocalZOrder(), ZRN_SkillLayerAnimation::kDelayedZOrder);
    EXPECT_EQ(first->getLocalZOrder(), 0);

    runGame(0.1f);
    EXPECT_EQ(second->getPosition(), engine::Vec2(500, 900)) << "the delayed one has not moved yet";
    runGame(0.1f);
    EXPECT_EQ(first->getPosition(), layer->getPoint(true, 0).getPos());
    EXPECT_EQ(ready, 0);
    runGame(0.15f);
    EXPECT_EQ(second->getPosition(), layer->getPoint(true, 1).getPos());
    EXPECT_FLOAT_EQ(second->getScale(), layer->getPoint(true, 1).getScale());
    EXPECT_EQ(ready, 1);
    runGame(0.5f);
    EXPECT_EQ(ready, 1);

    layer->action(step(0), 1001, 0.f);
    EXPECT_TRUE(layer->getLayerGrey()->isVisible());
    EXPECT_EQ(first->getCurSp(), 50u) << "the caster's avatar executed the step";
    EXPECT_EQ(second->getCurSp(), 0u);

    layer->hideAllPlayer();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(layer->getLayerGrey()->isVisible());

    engine::RefPtr<ZRN_BattleFighter> kept(first);
    layer->onActionOver();
    EXPECT_TRUE(layer->getAvatas().empty());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
}
