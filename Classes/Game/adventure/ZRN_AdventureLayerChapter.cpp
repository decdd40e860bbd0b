#include "adventure/ZRN_AdventureLayerChapter.h"

#include "actions/CallFunc.h"

ZRN_AdventureLayerChapter::ZRN_AdventureLayerChapter()
{
    m_szResPath = kLayout;
}

ZRN_AdventureLayerChapter::~ZRN_AdventureLayerChapter() = default;

void ZRN_AdventureLayerChapter::onMsgDeliver(int, ZRN_MsgBuffer*) {}

void ZRN_AdventureLayerChapter::onRefreshTutorial()
{
    runAction(engine::CallFunc::create([this] { refreshTutorial(); }));
}

void ZRN_AdventureLayerChapter::refreshTutorial() {}
