#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "base/Vec2.h"
#include "battle/ZRN_PartnerSkill.h"
#include "battle/ZRN_SkillAnimation.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

#include <vector>

// The skill table: every partner skill by id (config/skill.xml) and the cut-in animations,
// screen-shake points and the single skills' animation number (config/combineSkill.xml).
// Loaded by the data centre; read by battle playback and the partner windows. Main thread.
class ZRN_PartnerSkillData : public ZRN_NativeData, public ZRN_Singleton<ZRN_PartnerSkillData>
{
public:
    static constexpr const char* kSkillFile = "config/skill.xml";
    static constexpr const char* kAnimationFile = "config/combineSkill.xml";

    ZRN_PartnerSkillData();
    ~ZRN_PartnerSkillData() override;

    // Both files; always true.
    bool load() override;
    void destroy() override;
    // Replaces the skills; the first skill of an id stays. False when the file or its root
    // is missing (the table is then left as it was).
    bool loadSkillData(const std::string& path = kSkillFile);
    // Replaces the animations, shake points and single sn; false as above.
    bool loadSkillAnimation(const std::string& path = kAnimationFile);

    // Null when the id is not listed.
    ZRN_PartnerSkill* getSkillByID(uint16_t id) const;
    // The first animation of the sn in file order, or null.
    ZRN_SkillAnimation* getSkillAnimationBySn(uint16_t sn) const;
    ZRN_SkillAnimation* getSingleAnimation() const { return getSkillAnimationBySn(m_nSingleSn); }
    // The shake point at index modulo their number (index taken as unsigned); null without
    // points.
    std::shared_ptr<engine::Vec2> getRockPoint(int index) const;
    uint16_t getSingleSn() const { return m_nSingleSn; }
    size_t getSkillCount() const { return m_mapSkills.size(); }

private:
    engine::RefVector<ZRN_SkillAnimation> m_vAnimations;
    std::map<uint16_t, engine::RefPtr<ZRN_PartnerSkill>> m_mapSkills;
    std::vector<std::shared_ptr<engine::Vec2>> m_vRockPoints;
    uint16_t m_nSingleSn = 0;
};
