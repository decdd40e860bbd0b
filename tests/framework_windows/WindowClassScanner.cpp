/*
 * Reads C++ headers as text and works out which classes descend from a given base. A header has
 * its comments stripped, then a regular expression picks out the classes that name bases, and
 * their unqualified base names go into a map. A query walks that map until it finds no more
 * classes, so scan has to run first; before it the queries come back empty.
 */
#include "WindowClassScanner.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string withoutComments(const std::string& text)
{
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comments, " ");
}

std::string trim(const std::string& s)
{
    std::size_t b = s.find_first_not_of(" \t\r\n");
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// "public ZRN_ResWindow, public engine::LayoutMemberAssigner" -> the unqualified names.
std::vector<std::string> baseNames(const std::string& list)
{
    static const std::regex access(R"(\b(public|protected|private|virtual)\b)");
    std::vector<std::string> names;
    std::stringstream parts(std::regex_replace(list, access, " "));
    std::string part;
    while (std::getline(parts, part, ',')) {
        part = trim(part);
        // Template arguments are cut before the scope is looked for: Base<ns::T> gives Base, while
        // rfind on the full text would leave T>.
        std::size_t template_start = part.find('<');
        if (template_start != std::string::npos)
            part = trim(part.substr(0, template_start));
        std::size_t scope = part.rfind("::");
        if (scope != std::string::npos)
            part = part.substr(scope + 2);
        if (!part.empty())
            names.push_back(part);
    }
    return names;
}

} // namespace

void WindowClassScanner::scan(const std::string& root)
{
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        scanText(text.str(), entry.path().string());
    }
}

void WindowClassScanner::scanText(const std::string& text, const std::string& file)
{
    // class NAME [final] : BASES {   (templates and forward declarations never match)
    static const std::regex declaration(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^;{()]*)\{)");
    std::string code = withoutComments(text);
    for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it) {
        const std::string name = (*it)[1];
        // Keyed by the bare name, so a later declaration of the same name replaces the earlier
        // one.
        m_bases[name] = baseNames((*it)[2]);
        m_headers[name] = file;
    }
}

std::set<std::string> WindowClassScanner::derivedFrom(const std::string& base) const
{
    std::set<std::string> found;
    bool grew = true;
    // Passes repeat because the map is in name order: with A : B and B : Base, the first pass
    // meets A before B is known and adds B, the second adds A, and the third adds nothing and ends
    // the loop.
    while (grew) {
        grew = false;
        for (const auto& [name, bases] : m_bases) {
            if (found.count(name))
                continue;
            for (const std::string& b : bases) {
                if (b == base || found.count(b)) {
                    found.insert(name);
                    grew = true;
                    break;
                }
            }
        }
    }
    return found;
}

std::string WindowClassScanner::headerOf(const std::string& className) const
{
    auto it = m_headers.find(className);
    return it == m_headers.end() ? std::string() : it->second;
}
