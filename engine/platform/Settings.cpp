/*
 * Keeps settings as text in a sorted map that mirrors an XML file. The first use of the instance
 * loads the file; getters then convert the stored text on each call and do no file access. Setters
 * format their value and go through one path that rewrites the whole file, or just marks it as due
 * while a batch is open. A failed write is logged and leaves the map ahead of the file until a
 * later write succeeds.
 */
#include "platform/Settings.h"

#include "base/Log.h"
#include "platform/FileUtils.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

Settings* s_instance = nullptr;
const char* const kRootElement = "settings";
const char* const kEntryElement = "entry";

// Succeeds when the converter consumes the entire text: "12" passes, while "12abc" stops at 'a'
// and fails. On failure `out` is left alone.
template <class T>
bool parseWhole(const std::string& text, T (*convert)(const char*, char**), T& out)
{
    // The converters leave `end` at the terminator for empty text too, which would otherwise pass
    // as a valid 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // The converters set errno on a range error but do not reset it on success, so an old ERANGE
    // would reject a good value.
    errno = 0;
    T value = convert(text.c_str(), &end);
    if (errno == ERANGE || !end || *end != '\0')
        return false;
    out = value;
    return true;
}

double toDouble(const char* s, char** end)
{
    return std::strtod(s, end);
}

long toLong(const char* s, char** end)
{
    return std::strtol(s, end, 10);
}

std::string formatReal(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*g", digits, value);
    return buffer;
}

} // namespace

Settings* Settings::getInstance()
{
    if (!s_instance)
        s_instance = new Settings();
    return s_instance;
}

// Close any open batch first: it holds a reference to this instance. The next getInstance() reads
// the file again.
void Settings::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

// The path is fixed here, so a writable path set later has no effect on this instance.
Settings::Settings() : m_path(FileUtils::getInstance()->getWritablePath() + FILE_NAME)
{
    load();
}

void Settings::load()
{
    std::string text = FileUtils::getInstance()->getStringFromFile(m_path);
    if (text.empty())
        return;
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = nullptr;
    if (doc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS)
        root = doc.FirstChildElement(kRootElement);
    if (!root) {
        logf(LogLevel::Warning, "settings file %s is unreadable; starting without settings", m_path.c_str());
        return;
    }
    // Entries without a key are skipped, and of two with the same key the later wins.
    for (const auto* e = root->FirstChildElement(kEntryElement); e; e = e->NextSiblingElement(kEntryElement)) {
        const char* key = e->Attribute("key");
        if (!key)
            continue;
        // GetText() gives null for an element without text, which is how an empty string comes
        // back from the file.
        const char* value = e->GetText();
        m_values[key] = value ? value : "";
    }
}

bool Settings::flush()
{
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement(kRootElement);
    doc.InsertEndChild(root);
    for (const auto& entry : m_values) {
        tinyxml2::XMLElement* e = doc.NewElement(kEntryElement);
        e->SetAttribute("key", entry.first.c_str());
        e->SetText(entry.second.c_str());
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize() counts the terminating null, which must not reach the file.
    std::string text(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
    if (!FileUtils::getInstance()->writeStringToFile(text, m_path)) {
        logf(LogLevel::Warning, "cannot save settings to %s", m_path.c_str());
        return false;
    }
    return true;
}

// The pointer refers into the map: it holds until the key is deleted, and a later set of that key
// changes the text behind it.
const std::string* Settings::find(const std::string& key) const
{
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void Settings::set(const std::string& key, const std::string& value)
{
    m_values[key] = value;
    if (m_batchDepth > 0)
        m_pendingWrite = true;
    else
        flush();
}

void Settings::deleteValueForKey(const std::string& key)
{
    // Deleting an absent key changes nothing, so it causes no write.
    if (!m_values.erase(key))
        return;
    if (m_batchDepth > 0)
        m_pendingWrite = true;
    else
        flush();
}

// With two nested batches the inner close takes the depth from 2 to 1 and writes nothing; the
// outer one reaches 0 and writes, provided something changed.
Settings::Batch::~Batch()
{
    if (--m_settings.m_batchDepth == 0 && m_settings.m_pendingWrite) {
        m_settings.m_pendingWrite = false;
        m_settings.flush();
    }
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    const std::string* value = find(key);
    return value ? *value : defaultValue;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) const
{
    const std::string* text = find(key);
    long value = 0;
    // A long can be wider than an int, so 3000000000 may parse and still has to be refused here
    // rather than truncated by the cast.
    if (!text || !parseWhole(*text, toLong, value) || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const
{
    const std::string* text = find(key);
    if (!text)
        return defaultValue;
    if (*text == "true" || *text == "1")
        return true;
    if (*text == "false" || *text == "0")
        return false;
    return defaultValue;
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) const
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double Settings::getDoubleForKey(const std::string& key, double defaultValue) const
{
    const std::string* text = find(key);
    double value = 0;
    if (!text || !parseWhole(*text, toDouble, value))
        return defaultValue;
    return value;
}

void Settings::setStringForKey(const std::string& key, const std::string& value)
{
    set(key, value);
}

void Settings::setIntegerForKey(const std::string& key, int value)
{
    set(key, std::to_string(value));
}

void Settings::setBoolForKey(const std::string& key, bool value)
{
    set(key, value ? "true" : "false");
}

// Nine significant digits identify any float: 0.1f is stored as "0.100000001" and reads back as
// the same float.
void Settings::setFloatForKey(const std::string& key, float value)
{
    set(key, formatReal(value, 9));
}

// A double needs 17 significant digits for the same guarantee.
void Settings::setDoubleForKey(const std::string& key, double value)
{
    set(key, formatReal(value, 17));
}

} // namespace engine
