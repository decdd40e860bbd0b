#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// The full-screen picture of a combined skill: the cards of up to five partners in a row and
// the skill's name. The layout is chosen by the number of partners.
//
// Layout "res/skill_HeTiJiNeng_%zd.ccbi" (2 to 5; any other count takes the one of 5):
//   m_pCardSprite1 ... m_pCardSprite5   sprites  the cards, as many as the layout holds
//   m_pLabelSkillName                   label    the skill's name
class ZRN_LayerCombineSkill : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFormat = "res/skill_HeTiJiNeng_%zd.ccbi";
    static constexpr size_t kMaxCards = 5;

    // Null when the layout cannot be read.
    static ZRN_LayerCombineSkill* create(size_t partnerCount);
    // The layout of that many partners.
    static std::string layoutFile(size_t partnerCount);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override {}

    // The card pictures of the first five type ids with a template, in the card sprites in order.
    void setPartners(const std::vector<uint16_t>& typeIds);
    virtual void setSkillName(const std::string& name);

    engine::Sprite* getCardSprite(size_t index) const;
    engine::Label* getLabelSkillName() const { return m_pLabelSkillName.get(); }

private:
    explicit ZRN_LayerCombineSkill(size_t partnerCount);

    engine::RefPtr<engine::Sprite> m_pCardSprite1;
    engine::RefPtr<engine::Sprite> m_pCardSprite2;
    engine::RefPtr<engine::Sprite> m_pCardSprite3;
    engine::RefPtr<engine::Sprite> m_pCardSprite4;
    engine::RefPtr<engine::Sprite> m_pCardSprite5;
    engine::RefPtr<engine::Label> m_pLabelSkillName;
};
