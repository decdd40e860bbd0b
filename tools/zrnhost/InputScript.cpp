#include "InputScript.h"

#include "base/Utf.h"
#include "sdl/FrameInput.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

bool parseFrame(const std::string& word, int& frame)
{
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || v < 1 || v > 100000000)
        return false;
    frame = static_cast<int>(v);
    return true;
}

// A '#' that starts a word begins a comment, after a command too.
void cutComment(std::string& line)
{
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
            line.erase(at);
            break;
        }
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
}

bool parseCoordinate(const std::string& word, float limit, float& out)
{
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(v) || v < 0.f || v >= limit)
        return false;
    out = v;
    return true;
}

} // namespace

bool InputScript::parse(const std::string& text, const std::string& name, float frameWidth, float frameHeight,
                        std::string& error)
{
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        cutComment(line);
        auto fail = [&](const std::string& what) {
            error = name + ":" + std::to_string(number) + ": " + what;
            return false;
        };
        std::istringstream words(line);
        std::string frameWord, command;
        if (!(words >> frameWord))
            continue;
        Step step;
        if (!parseFrame(frameWord, step.frame))
            return fail("bad frame number \"" + frameWord + "\"");
        if (!(words >> command))
            return fail("missing command");
        std::string extra;
        static const std::pair<const char*, Kind> kPointCommands[] = {
            {"tap", Kind::Tap}, {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}};
        const auto point = std::find_if(std::begin(kPointCommands), std::end(kPointCommands),
                                        [&command](const auto& c) { return command == c.first; });
        if (point != std::end(kPointCommands)) {
            std::string x, y;
            step.kind = point->second;
            if (!(words >> x >> y) || (words >> extra))
                return fail(command + " needs x and y");
            if (!parseCoordinate(x, frameWidth, step.x) || !parseCoordinate(y, frameHeight, step.y))
                return fail(command + " point " + x + " " + y + " is not inside the frame");
        } else if (command == "type") {
            step.kind = Kind::Type;
            const std::size_t at = line.find("type") + 4;
            step.text = at < line.size() ? line.substr(at + 1) : std::string();
            if (step.text.empty())
                return fail("type needs a text");
            if (!engine::Utf::isValidUtf8(step.text))
                return fail("the text is not UTF-8");
        } else if (command == "back") {
            step.kind = Kind::Back;
            if (words >> extra)
                return fail("back takes nothing more");
        } else {
            return fail("unknown command \"" + command + "\"");
        }
        steps.push_back(step);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    m_steps = std::move(steps);
    return true;
}

bool InputScript::load(const std::string& path, float frameWidth, float frameHeight, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path, frameWidth, frameHeight, error);
}

void InputScript::play(int frame, engine::FrameInput& input) const
{
    auto it = std::lower_bound(m_steps.begin(), m_steps.end(), frame,
                               [](const Step& s, int f) { return s.frame < f; });
    for (; it != m_steps.end() && it->frame == frame; ++it) {
        switch (it->kind) {
        case Kind::Tap:
            input.tap(engine::Vec2(it->x, it->y));
            break;
        case Kind::Down:
            input.pointerDown(0, engine::Vec2(it->x, it->y));
            break;
        case Kind::Move:
            input.pointerMove(0, engine::Vec2(it->x, it->y));
            break;
        case Kind::Up:
            input.pointerUp(0, engine::Vec2(it->x, it->y));
            break;
        case Kind::Type:
            input.typeText(it->text);
            break;
        case Kind::Back:
            input.back();
            break;
        }
    }
}
