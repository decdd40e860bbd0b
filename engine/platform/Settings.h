#pragma once

#include <map>
#include <string>

namespace engine {

// Key-value settings kept in "settings.xml" in the writable path. Every change is written
// at once (atomically: temporary file, then rename); a missing or unreadable file means no
// settings (an unreadable one is logged and replaced at the next change).
// Values are text: integers in decimal, floats with round-trip precision, bools as
// "true"/"false". A value that does not parse as the asked type gives the default.
class Settings {
public:
    static constexpr const char* FILE_NAME = "settings.xml";

    static Settings* getInstance();
    static void destroyInstance();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string()) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);

    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void deleteValueForKey(const std::string& key);
    // Writes the file now; false when it cannot be written (the values stay in memory).
    bool flush();

    // The changes made while a batch is open are written together when the outermost batch
    // closes: one replacement of the file, so a kill never keeps some of them without the rest.
    class Batch {
    public:
        explicit Batch(Settings& settings) : m_settings(settings) { ++m_settings.m_batchDepth; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Settings& m_settings;
    };
    const std::string& getFilePath() const { return m_path; }

private:
    Settings();
    void load();
    void set(const std::string& key, const std::string& value);
    const std::string* find(const std::string& key) const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
    int m_batchDepth = 0;
    bool m_pendingWrite = false;
};

} // namespace engine
