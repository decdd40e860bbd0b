#ifndef ZRN_PLAYER_ZRN_SYSTEMAUDIO_H
#define ZRN_PLAYER_ZRN_SYSTEMAUDIO_H

#include "framework/tables/ZRN_NativeData.h"
#include "framework/tables/ZRN_Singleton.h"

#include <cstdint>
#include <map>
#include <string>

// Music and sound effects by numeric id ("config/BGM.xml" maps ids to files), honouring the
// player's two switches, kept in the settings store under "music" and "sound". Reached as
// ZRN_Singleton<ZRN_SystemAudio>::getInstance(); made and loaded at start-up. Main thread.
//
// Ids the game plays: music 0 (start, main scene, most functions), 1 (battle), 2 and 3
// (function groups), 4 and 5 (battle won and lost, once); effects 6 (click, gain 0.7), 8 to
// 13, 15, 17 and 18.
class ZRN_SystemAudio : public ZRN_NativeData
{
public:
    static constexpr const char* kTableFile = "config/BGM.xml";
    static constexpr const char* kKeyFirstSetting = "FirstSetting";
    static constexpr const char* kKeyMusic = "music";
    static constexpr const char* kKeySound = "sound";
    static constexpr int kNoMusic = -1;
    static constexpr int kMusicHome = 0;
    static constexpr int kSoundClick = 6;
    static constexpr float kClickGain = 0.7f;

    // On a first run ("FirstSetting" missing) stores "NO" there and switches both on;
    // otherwise reads the two switches. Sets the engine's volumes (effects 0.8, music 0.9).
    ZRN_SystemAudio();
    ~ZRN_SystemAudio() override;

    // Reads the table; a missing file or path leaves it as it was. Always true.
    bool load() override;
    void destroy() override;

    // The file of an id; a shared empty string for an unknown id.
    const std::string& getAudioFile(int id) const;

    // Starts the id's music unless music is off or the id is already the current one.
    void playMusic(int id, bool loop);
    void playMusicEx(const char* path, bool loop);
    void preloadBackgroundMusic(int id);
    void stopMusic();

    // The effect's handle, kept as the last sound; 0 (last sound unchanged) when sound is off.
    uint32_t playSound(int id, bool loop);
    uint32_t playSound(int id, bool loop, float gain);
    // The handle (not kept); 0 when sound is off.
    uint32_t playSoundEx(const char* path, bool loop);
    void stopSound(uint32_t handle);
    void stopLastSound();

    // Effects already playing go on.
    void enableSound(bool enable);
    // On plays music 0 looping; off stops the music and forgets the current id.
    void enableMusic(bool enable);
    bool getSoundEnable() const { return m_bSoundEnable; }
    bool getMusicEnable() const { return m_bMusicEnable; }
    int getCurrentMusicId() const { return m_nCurrentMusic; }
    uint32_t getLastSound() const { return m_nLastSound; }

    // The application went to the background, or came back: pause or resume the music.
    void onEnterBackground();
    void onEnterForeground();

private:
    uint32_t playEffect(int id, bool loop, float gain);

    bool m_bSoundEnable = false;
    bool m_bMusicEnable = false;
    int m_nCurrentMusic = kNoMusic;
    std::map<int, std::string> m_mapAudioFiles;
    uint32_t m_nLastSound = 0;
};

#endif
