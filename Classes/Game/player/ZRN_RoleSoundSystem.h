#ifndef ZRN_PLAYER_ZRN_ROLESOUNDSYSTEM_H
#define ZRN_PLAYER_ZRN_ROLESOUNDSYSTEM_H

#include "framework/tables/ZRN_NativeData.h"

#include <cstdint>
#include <map>
#include <string>

// Partner voice lines by id from "config/rolesounds.xml": function voices ("functions|sound",
// windows showing a partner) and battle voices ("battle|sound", cut-ins); attributes "id" and
// "path". Reached as ZRN_Singleton<ZRN_RoleSoundSystem>::getInstance(); loaded by the data
// centre. Played through ZRN_SystemAudio, so the sound switch applies. Main thread.
class ZRN_RoleSoundSystem : public ZRN_NativeData
{
public:
    static constexpr const char* kTableFile = "config/rolesounds.xml";

    ZRN_RoleSoundSystem();
    ~ZRN_RoleSoundSystem() override;

    // Empties the function voices, then reads both lists (the first entry of an id is kept,
    // an element without "path" is skipped). False when the file cannot be read.
    bool load() override;
    void destroy() override;

    // The path of the voice; a shared empty string when there is none.
    const std::string& getFunctionSound(uint16_t id) const;
    const std::string& getBattleSound(uint16_t id) const;

    // False when the id has no voice. Otherwise the voice started before stops and the new
    // one plays once.
    bool playFunctionSound(uint16_t id);
    // False when the id has no voice; otherwise plays it once.
    bool playBattleSound(uint16_t id);

private:
    std::map<uint16_t, std::string> m_mapBattleSounds;
    std::map<uint16_t, std::string> m_mapFunctionSounds;
    uint32_t m_nFunctionSound = 0;
};

#endif
