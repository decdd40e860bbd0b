#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Finds the window classes of the game by reading its headers: every class that derives,
// directly or through other classes, from a given base.
class WindowClassScanner {
public:
    // Reads every header below `root`.
    void scan(const std::string& root);
    // Classes derived from `base` (not `base` itself), by name.
    std::set<std::string> derivedFrom(const std::string& base) const;
    // The header that declares a class ("" when unknown).
    std::string headerOf(const std::string& className) const;
    std::size_t classCount() const { return m_bases.size(); }

private:
    void scanText(const std::string& text, const std::string& file);

    std::map<std::string, std::vector<std::string>> m_bases;
    std::map<std::string, std::string> m_headers;
};
