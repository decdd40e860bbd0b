#ifndef ZRN_PLAYER_ZRN_SYNOPSISCONFIG_H
#define ZRN_PLAYER_ZRN_SYNOPSISCONFIG_H

#include "framework/tables/ZRN_NativeData.h"
#include "player/ZRN_SynopsisItem.h"

#include "base/RefVector.h"

#include <string>

class ZRN_LayerStoryPlayer;

// The stories of "config/story.xml": its "plots" elements, and the player's default heads read
// from the root element ("boy", "girl" for the story lines, "boyhead", "girlhead" for the
// role icon). Reached through ZRN_Singleton<ZRN_SynopsisConfig>; loaded by the data centre.
class ZRN_SynopsisConfig : public ZRN_NativeData
{
public:
    static constexpr const char* kStoryFile = "config/story.xml";

    ZRN_SynopsisConfig();
    ~ZRN_SynopsisConfig() override;

    bool load() override;
    void destroy() override;
    // Reads the file; a file that cannot be read changes nothing. True.
    virtual bool init();
    virtual const std::string& getMale() const { return m_strMale; }
    virtual const std::string& getFaMale() const { return m_strFemale; }
    virtual const std::string& getMaleHead() const { return m_strMaleHead; }
    virtual const std::string& getFamaleHead() const { return m_strFemaleHead; }

    // The first story with both values, or null.
    ZRN_SynopsisItem* querySynopsisItem(int dungeonId, int condition) const;
    // Such a story's lines replace out's content (true); false leaves out as it is.
    bool querySynopsisItem(int dungeonId, int condition, engine::RefVector<ZRN_Plot>& out) const;
    // The first story of the dungeon, whatever its condition, or null.
    ZRN_SynopsisItem* querySynopsisItemWithOutCondition(int dungeonId) const;
    // A player of the story with its lines, the story's tutorial step written to the out
    // argument; null (out untouched) when there is no such story.
    ZRN_LayerStoryPlayer* createDungeonStory(int dungeonId, int condition, int& tutorialStep) const;

    const engine::RefVector<ZRN_SynopsisItem>& getStories() const { return m_vStories; }

private:
    engine::RefVector<ZRN_SynopsisItem> m_vStories;
    std::string m_strMale;
    std::string m_strFemale;
    std::string m_strMaleHead;
    std::string m_strFemaleHead;
};

#endif
