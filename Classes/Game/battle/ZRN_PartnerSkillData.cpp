/*
 * Loads the skill table and the cut-in data from two XML files and answers lookups from memory.
 * Each loader parses its file and checks the root before it clears anything, so a failed reload
 * keeps the earlier entries. Skills are found by id through a map; animations keep their file
 * order and are searched from the front. The skill loader also fills the icons that the skill
 * objects share.
 */
#include "battle/ZRN_PartnerSkillData.h"

#include "framework/tables/ZRN_XmlFile.h"
#include "framework/tables/ZRN_XmlRow.h"

#include "base/Log.h"

namespace
{
const tinyxml2::XMLElement* rootOf(const std::shared_ptr<tinyxml2::XMLDocument>& document, const std::string& path)
{
    const tinyxml2::XMLElement* root = document ? document->RootElement() : nullptr;
    // A missing document and a document without a root take the same path: one logged error and
    // null to the caller.
    if (!root)
        engine::log(engine::LogLevel::Error, "skill table missing: " + path);
    return root;
}
} // namespace

ZRN_PartnerSkillData::ZRN_PartnerSkillData() = default;

ZRN_PartnerSkillData::~ZRN_PartnerSkillData() = default;

bool ZRN_PartnerSkillData::load()
{
    // The two files load independently, so a missing skill file does not keep the animations from
    // loading.
    loadSkillData();
    loadSkillAnimation();
    return true;
}

void ZRN_PartnerSkillData::destroy()
{
    m_mapSkills.clear();
    m_vAnimations.clear();
}

bool ZRN_PartnerSkillData::loadSkillData(const std::string& path)
{
    const auto document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = rootOf(document, path);
    if (!root)
        return false;
    m_mapSkills.clear();
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("skill"); e; e = e->NextSiblingElement("skill"))
    {
        auto skill = engine::RefPtr<ZRN_PartnerSkill>::adopt(new ZRN_PartnerSkill());
        // emplace leaves an existing key alone, which is what makes the first skill of a repeated
        // id win.
        if (skill->readXmlData(e))
            m_mapSkills.emplace(skill->getID(), skill);
    }
    const char* const icons[] = {"icon1", "icon2", "icon3"};
    for (int i = 0; i < 3; ++i)
    {
        const char* icon = root->Attribute(icons[i]);
        // A missing attribute sets an empty string, so no icon from an earlier load lingers.
        ZRN_PartnerSkill::m_szIcons[i] = icon ? icon : "";
    }
    return true;
}

bool ZRN_PartnerSkillData::loadSkillAnimation(const std::string& path)
{
    const auto document = ZRN_XmlFile::readXml(path);
    const tinyxml2::XMLElement* root = rootOf(document, path);
    if (!root)
        return false;
    m_vAnimations.clear();
    // The items of all "ht" groups go into one flat list; the grouping itself is not kept.
    for (const tinyxml2::XMLElement* group = root->FirstChildElement("ht"); group;
         group = group->NextSiblingElement("ht"))
        for (const tinyxml2::XMLElement* e = group->FirstChildElement("item"); e; e = e->NextSiblingElement("item"))
        {
            auto animation = engine::RefPtr<ZRN_SkillAnimation>::adopt(new ZRN_SkillAnimation());
            if (animation->readXmlData(e))
                m_vAnimations.pushBack(animation.get());
        }
    m_vRockPoints.clear();
    for (const tinyxml2::XMLElement* group = root->FirstChildElement("rock"); group;
         group = group->NextSiblingElement("rock"))
        for (const tinyxml2::XMLElement* e = group->FirstChildElement("pt"); e; e = e->NextSiblingElement("pt"))
            m_vRockPoints.push_back(
                std::make_shared<engine::Vec2>(ZRN_XmlRow(e).FloatAttribute("x", 0.f), ZRN_XmlRow(e).FloatAttribute("y", 0.f)));
    // Without the attribute this is 0, and getSingleAnimation then looks for an animation with sn
    // 0.
    m_nSingleSn = static_cast<uint16_t>(ZRN_XmlRow(root).UnsignedAttribute("singleSn", 0));
    return true;
}

ZRN_PartnerSkill* ZRN_PartnerSkillData::getSkillByID(uint16_t id) const
{
    const auto it = m_mapSkills.find(id);
    // The table keeps its own reference and lends a plain pointer; a caller that holds it across a
    // reload or destroy() needs a reference of its own.
    return it == m_mapSkills.end() ? nullptr : it->second.get();
}

ZRN_SkillAnimation* ZRN_PartnerSkillData::getSkillAnimationBySn(uint16_t sn) const
{
    // A linear search in load order, so with a repeated sn the earlier entry hides the later one.
    for (ZRN_SkillAnimation* animation : m_vAnimations)
        if (animation->getSN() == sn)
            return animation;
    return nullptr;
}

std::shared_ptr<engine::Vec2> ZRN_PartnerSkillData::getRockPoint(int index) const
{
    // Also guards the modulo below against a zero size.
    if (m_vRockPoints.empty())
        return nullptr;
    // With 4 points, index 6 gives point 2 and index -1, read as 4294967295, gives point 3.
    return m_vRockPoints[static_cast<unsigned>(index) % m_vRockPoints.size()];
}
