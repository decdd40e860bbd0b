/*
 * Loads a word list at construction and tests or masks texts against it. One check only reports a
 * hit, the other edits the text in place; both walk the same list, which can be changed
 * afterwards.
 */
#include "social/ZRN_DirtyWordsManager.h"

#include "framework/tables/ZRN_XmlFile.h"

#include <algorithm>
#include <memory>

#include <tinyxml2.h>

namespace
{
const char kReplacement[] = "**";
// Without the terminating zero: 3 - 1 = 2.
constexpr size_t kReplacementLength = sizeof(kReplacement) - 1;
} // namespace

ZRN_DirtyWordsManager::ZRN_DirtyWordsManager()
{
    const std::shared_ptr<tinyxml2::XMLDocument> document = ZRN_XmlFile::readXml("config/dirtywords.xml");
    if (!document)
        return;
    ZRN_XmlFile::readNodes4Tinyxml2Data(document.get(), "dirtywords|dirtyword",
                                        [this](const tinyxml2::XMLElement* element) {
                                            if (const char* word = element->Attribute("word"))
                                                addDirtyWords(word);
                                            return true;
                                        });
}

bool ZRN_DirtyWordsManager::checkDirtyWords(const std::string& text) const
{
    return std::any_of(m_vWords.begin(), m_vWords.end(),
                       [&text](const std::string& word) { return text.find(word) != std::string::npos; });
}

bool ZRN_DirtyWordsManager::checkAndReplaceDirtyWords(std::string& text) const
{
    bool replaced = false;
    // Later words see the text as earlier ones left it: with "ab" listed before "abc", "abc"
    // becomes "**c".
    for (const std::string& word : m_vWords)
    {
        size_t position = text.find(word);
        while (position != std::string::npos)
        {
            text.replace(position, word.size(), kReplacement);
            replaced = true;
            // Resumes behind the inserted stars, or a listed "*" would match them forever. With
            // "bad", "abadbad" becomes "a**bad", then "a****".
            position = text.find(word, position + kReplacementLength);
        }
    }
    return replaced;
}

void ZRN_DirtyWordsManager::addDirtyWords(const std::string& word)
{
    if (!word.empty())
        m_vWords.push_back(word);
}

void ZRN_DirtyWordsManager::removeDirtyWords(const std::string& word)
{
    m_vWords.erase(std::remove(m_vWords.begin(), m_vWords.end(), word), m_vWords.end());
}
