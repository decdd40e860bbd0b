#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "adventure/ZRN_ChapterXmlData.h"
#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

// The campaign's chapters of both modes, in file order ("config/chapter/chapter_group.xml":
// "normal|chapter" and "difficult|chapter" below the root). Loaded by the data centre.
class ZRN_AdvantureConfigure : public ZRN_NativeData, public ZRN_Singleton<ZRN_AdvantureConfigure>
{
public:
    static constexpr const char* kTableFile = "config/chapter/chapter_group.xml";
    using Chapters = std::vector<std::shared_ptr<ZRN_ChapterXmlData>>;

    ZRN_AdvantureConfigure();
    ~ZRN_AdvantureConfigure() override;

    // False, both lists left empty, when the file cannot be read or has no root.
    bool load() override;
    void destroy() override;

    // Mode index 1: the difficult list; any other index the normal one.
    const Chapters& getChapterListByType(int index) const;
    // Mode 1 searches the normal list, 2 the difficult one; null otherwise or when absent.
    std::shared_ptr<ZRN_ChapterXmlData> getChapterDataById(uint32_t id, int mode) const;
    // The normal list first, then the difficult one.
    std::shared_ptr<ZRN_ChapterXmlData> getChapterDataById(uint32_t id) const;

private:
    static std::shared_ptr<ZRN_ChapterXmlData> find(const Chapters& list, uint32_t id);

    Chapters m_vNormal;
    Chapters m_vDifficult;
};
