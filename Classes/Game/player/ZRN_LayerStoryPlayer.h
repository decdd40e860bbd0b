#ifndef ZRN_PLAYER_ZRN_LAYERSTORYPLAYER_H
#define ZRN_PLAYER_ZRN_LAYERSTORYPLAYER_H

#include "framework/windows/ZRN_ResWindow.h"
#include "player/ZRN_Plot.h"

#include "base/RefVector.h"

#include <functional>
#include <string>

namespace engine
{
class Label;
}

// Plays one story line by line: the speaker's head on the left or the right, the line typed
// one character a frame, its voice. A tap completes the line being typed or goes to the next;
// the skip button, like the end of the lines, removes the player on the next frame and then
// calls the end callback.
//
// Layout "res/story_layer_textpopup.ccbi" (full-screen touch blocker):
//   left, right          node   holders of the speaker's head
//   text                 label  the line
//   m_pNodeBackground    node   the text box
//   a menu item                 handler onNextStepClicked
//   a control button            handler onPlotOverClicked
class ZRN_LayerStoryPlayer : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/story_layer_textpopup.ccbi";
    // The player's name takes the place of this word in a line.
    static constexpr const char* kPlayerWord = "玩家";
    // A line holds at most this many bytes of UTF-8; a longer one is cut at a whole character.
    static constexpr size_t kMaxLineBytes = 1023;

    static ZRN_LayerStoryPlayer* create();

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void onFinishedInitialize() override {}

    // Takes the lines and shows the first.
    void setData(const engine::RefVector<ZRN_Plot>& plots);
    void setTarget(std::function<void(engine::Ref*)> callback) { m_fnCallback = std::move(callback); }
    void setNextDialogue();
    void onNextStepClicked(engine::Ref* sender);
    void onPlotOverClicked(engine::Ref* sender, engine::ControlEvent event);
    void over();
    // Veils the window but for a rectangle over the node.
    void bindTutorial(engine::Node* node);
    void tickShowText(float dt);

    bool isTyping() const;
    int getNextLine() const { return m_nNextLine; }
    const std::string& getLineText() const { return m_strText; }
    engine::Label* getTextLabel() const { return m_pText.get(); }
    engine::Node* getLeftHead() const { return m_pLeft.get(); }
    engine::Node* getRightHead() const { return m_pRight.get(); }
    engine::Node* getBackgroundNode() const { return m_pNodeBackground.get(); }

    ZRN_LayerStoryPlayer();
    ~ZRN_LayerStoryPlayer() override;

private:
    // The line's text with the first kPlayerWord replaced by the role's name, cut to size.
    static std::string lineText(const ZRN_Plot* plot);
    void showHead(const ZRN_Plot* plot);
    void playVoice(const ZRN_Plot* plot);
    // The first `count` UTF-16 characters of the line, as UTF-8.
    std::string leadingText(size_t count) const;

    engine::RefPtr<engine::Node> m_pLeft;
    engine::RefPtr<engine::Node> m_pRight;
    engine::RefPtr<engine::Label> m_pText;
    engine::RefPtr<engine::Node> m_pNodeBackground;

    engine::RefVector<ZRN_Plot> m_vPlots;
    int m_nNextLine;
    std::string m_strText;
    size_t m_nTypedPos;
    std::u16string m_wText;
    size_t m_nShown;
    std::function<void(engine::Ref*)> m_fnCallback;
    int64_t m_nVoice;
    bool m_bOver;
};

#endif
