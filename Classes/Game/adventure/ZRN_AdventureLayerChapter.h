#pragma once

#include "framework/windows/ZRN_MsgWindow.h"

// The window of one chapter of the campaign.
//
// Layout "res/adventure_layer_chapter.ccbi".
class ZRN_AdventureLayerChapter : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/adventure_layer_chapter.ccbi";

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Points the guide at the chapter again, on the next frame.
    void onRefreshTutorial();

protected:
    ZRN_AdventureLayerChapter();
    ~ZRN_AdventureLayerChapter() override;

    virtual void refreshTutorial();
};
