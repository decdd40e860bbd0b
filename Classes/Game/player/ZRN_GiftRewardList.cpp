/*
 * Turns a list of rewards into a small text panel and pushes it over the parent window. The rows
 * are made first by rowText, because their number decides the panel's height and whether there is
 * a panel at all; no node exists yet when show gives up. Title, rows and button are then placed
 * downwards from the panel's top edge.
 */
#include "player/ZRN_GiftRewardList.h"

#include <string>

#include "framework/windows/ZRN_Fonts.h"
#include "framework/windows/ZRN_Window.h"
#include "framework/tables/ZRN_RewardData.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemLabel.h"

namespace
{
constexpr float kRowHeight = 40.f;
constexpr float kPanelWidth = 480.f;
} // namespace

namespace ZRN_GiftRewardList
{
// The coin, experience and reputation flags are tested before the type, and whatever matches
// nothing is written as an item. A partner with value 1023 and count 2 reads "伙伴 1023 ×2".
std::string rowText(const ZRN_RewardData& reward)
{
    std::string text;
    if (reward.getIsCoin())
        text = "铜钱";
    else if (reward.getIsExp())
        text = "经验";
    else if (reward.getIsRepu())
        text = "声望";
    else if (reward.getType() == ZRN_RewardData::kKindPartner)
        text = "伙伴 " + std::to_string(reward.getValue());
    else
        text = "物品 " + std::to_string(reward.getValue());
    return text + " ×" + std::to_string(reward.getCount());
}

ZRN_Window* show(ZRN_Window* parent, const engine::RefVector<ZRN_RewardData>& rewards)
{
    if (parent == nullptr)
        return nullptr;
    std::vector<std::string> rows;
    // Null entries are skipped as well, so rowText can take a reference.
    for (const ZRN_RewardData* reward : rewards)
        if (reward != nullptr && reward->getCount() != 0)
            rows.push_back(rowText(*reward));
    if (rows.empty())
        return nullptr;

    ZRN_Window* window = ZRN_Window::create();
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // Three row heights are added for the title and the button. Two rewards give 40 × 5 = 200: the
    // title sits at 160, the rows at 120 and 80, the button at 24.
    const float height = kRowHeight * static_cast<float>(rows.size() + 3);
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(43, 33, 24, 240), kPanelWidth, height);
    panel->setName("gift_rewards");
    panel->setPosition(engine::Vec2((screen.width - kPanelWidth) / 2, (screen.height - height) / 2));
    window->addChild(panel);

    engine::Label* title = engine::Label::createWithSystemFont("获得奖励", MESSAGEFONT, 28);
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    title->setPosition(engine::Vec2(kPanelWidth / 2, height - kRowHeight));
    panel->addChild(title);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        engine::Label* row = engine::Label::createWithSystemFont(rows[i], MESSAGEFONT, 24);
        row->setName("reward_row");
        row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row->setPosition(engine::Vec2(kPanelWidth / 2, height - kRowHeight * static_cast<float>(i + 2)));
        panel->addChild(row);
    }
    engine::MenuItemLabel* confirm = engine::MenuItemLabel::create(
        engine::Label::createWithSystemFont("确定", MESSAGEFONT, 28), [window](engine::Ref*) { window->popWindow(); });
    confirm->setName("confirm");
    engine::Menu* menu = engine::Menu::createWithItems({confirm});
    menu->setPosition(engine::Vec2(kPanelWidth / 2, kRowHeight / 2 + 4));
    panel->addChild(menu);
    // Pushed last, when the panel is complete.
    parent->pushWindow(window);
    return window;
}
} // namespace ZRN_GiftRewardList
