#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// A title row between the rounds of a record list. Layout "res/monsterrace_node_title0.ccbi":
// ttf_round (label). Titles by index 0 to 9 ("未知赛", "决赛", ... "512进256"); the record
// windows write the round name themselves (forceSetShowString).
class ZRN_NodePerfectRaceRround : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/monsterrace_node_title0.ccbi";
    static constexpr int kTitles = 10;

    // Built, initialised and set to the index; null when that fails.
    static ZRN_NodePerfectRaceRround* create(uint8_t index);
    ~ZRN_NodePerfectRaceRround() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onFinishedInitialize() override;
    // Indexes 0 to 9 write their title; any other leaves the text.
    void onResetWnd() override;
    void setGroup(uint8_t index);
    void forceSetShowString(const std::string& text);
    static const char* titleOf(int index);

    engine::Label* getRoundLabel() const { return ttf_round.get(); }

    ZRN_NodePerfectRaceRround();

private:
    uint8_t m_nIndex = 0;
    engine::RefPtr<engine::Label> ttf_round;
};
