/*
 * Holds the chapter table in two lists, one for each mode, filled by load and searched by id. The
 * two lookups count modes differently: getChapterListByType takes index 0 or 1, getChapterDataById
 * mode 1 or 2. Chapters are handed out as shared pointers and outlive destroy, whereas a list
 * reference sees its list emptied.
 */
#include "adventure/ZRN_AdvantureConfigure.h"

#include "base/Log.h"
#include "framework/tables/ZRN_XmlFile.h"

ZRN_AdvantureConfigure::ZRN_AdvantureConfigure() = default;

ZRN_AdvantureConfigure::~ZRN_AdvantureConfigure() = default;

bool ZRN_AdvantureConfigure::load()
{
    // Clearing first keeps a repeated load from doubling the chapters and leaves nothing old
    // behind when the file fails.
    m_vNormal.clear();
    m_vDifficult.clear();
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml(kTableFile);
    const tinyxml2::XMLElement* root = document ? document->FirstChildElement() : nullptr;
    if (!root)
    {
        engine::log(engine::LogLevel::Error, std::string("chapter table missing: ") + kTableFile);
        return false;
    }
    // Only the mode's own element: the shared path walk would go on into the other mode.
    const auto readInto = [root](const char* mode, Chapters& list) {
        // A mode without its element ends up with an empty list, and load still succeeds.
        const tinyxml2::XMLElement* group = root->FirstChildElement(mode);
        for (const tinyxml2::XMLElement* e = group ? group->FirstChildElement("chapter") : nullptr; e;
             e = e->NextSiblingElement("chapter"))
        {
            std::shared_ptr<ZRN_ChapterXmlData> chapter = makeSharedXmlData<ZRN_ChapterXmlData>();
            chapter->readXmlData(e);
            list.push_back(chapter);
        }
    };
    readInto("normal", m_vNormal);
    readInto("difficult", m_vDifficult);
    return true;
}

void ZRN_AdvantureConfigure::destroy()
{
    m_vNormal.clear();
    m_vDifficult.clear();
}

const ZRN_AdvantureConfigure::Chapters& ZRN_AdvantureConfigure::getChapterListByType(int index) const
{
    // The difficult list is index 1 here but mode 2 in getChapterDataById, so a chapter's type
    // must not be passed on unchanged.
    return index == 1 ? m_vDifficult : m_vNormal;
}

std::shared_ptr<ZRN_ChapterXmlData> ZRN_AdvantureConfigure::find(const Chapters& list, uint32_t id)
{
    // A linear search in file order; with duplicate ids the first one wins.
    for (const auto& chapter : list)
        if (chapter->getId() == id)
            return chapter;
    return nullptr;
}

std::shared_ptr<ZRN_ChapterXmlData> ZRN_AdvantureConfigure::getChapterDataById(uint32_t id, int mode) const
{
    if (mode == 1)
        return find(m_vNormal, id);
    if (mode == 2)
        return find(m_vDifficult, id);
    return nullptr;
}

std::shared_ptr<ZRN_ChapterXmlData> ZRN_AdvantureConfigure::getChapterDataById(uint32_t id) const
{
    if (std::shared_ptr<ZRN_ChapterXmlData> chapter = find(m_vNormal, id))
        return chapter;
    return find(m_vDifficult, id);
}
