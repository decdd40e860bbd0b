#pragma once

#include "framework/tables/ZRN_Singleton.h"

#include <string>
#include <vector>

// The forbidden words of "config/dirtywords.xml" (attribute "word" of every element
// "dirtywords|dirtyword", in file order) and two tests on UTF-8 text: plain, case-sensitive
// byte-substring search. A missing or unreadable file leaves the list empty. Reached through
// ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance(); main thread only.
class ZRN_DirtyWordsManager
{
public:
    ZRN_DirtyWordsManager();

    // True when any listed word occurs in the text.
    bool checkDirtyWords(const std::string& text) const;
    // Replaces every occurrence of each word, word by word in list order, by "**"; true when
    // something was replaced.
    bool checkAndReplaceDirtyWords(std::string& text) const;

    // An empty word is ignored: it would occur in every text.
    void addDirtyWords(const std::string& word);
    // Removes every entry equal to the word.
    void removeDirtyWords(const std::string& word);

private:
    std::vector<std::string> m_vWords;
};
