/*
 * Turns a text script into steps sorted by frame and replays them into the frame input, with one
 * play() call for each frame of the host. m_time is the script's own clock and stands still while
 * a wait holds, m_next is the first step not yet done, and m_held counts the frames spent waiting.
 * Steps that name a node find it in the running scene when their turn comes, and a step that fails
 * is recorded without stopping the script.
 */
#include "InputScript.h"

#include "base/Utf.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "ui/ClippingNode.h"
#include "ui/ScrollView.h"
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
    // "5 tap 10 20 # here" loses its end, while "5 type a#b" keeps the #, which is inside a word.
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
    // strtof also accepts "nan" and "inf", hence isfinite(). The limit itself is outside: with a
    // width of 640, 639.5 passes and 640 does not.
    if (word.empty() || *end != '\0' || !std::isfinite(v) || v < 0.f || v >= limit)
        return false;
    out = v;
    return true;
}

} // namespace

bool InputScript::parse(const std::string& text, const std::string& name, float frameWidth, float frameHeight,
                        std::string& error)
{
    // Steps gather in a local list and the members change after the last line has passed, so a
    // failed parse leaves the former script as it was.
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
        step.line = number;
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
            // A number is all that precedes the command, so the first "type" in the line is the
            // command itself. One separator is dropped and further spaces belong to the text;
            // blanks at the line's end were cut before.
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
        } else if (command == "wait" || command == "gone") {
            step.kind = command == "wait" ? Kind::Wait : Kind::Gone;
            step.limit = kWaitLimit;
            if (!(words >> step.text))
                return fail(command + " needs a node name");
            // The frame count is optional: when present it must be a number from 1 up with nothing
            // after it, and when absent kWaitLimit stays.
            if (words >> extra && (!parseFrame(extra, step.limit) || (words >> extra)))
                return fail(command + " takes a node name and at most a number of frames");
        } else if (command == "tapnode") {
            step.kind = Kind::TapNode;
            if (!(words >> step.text) || (words >> extra))
                return fail("tapnode needs one node name");
        } else {
            return fail("unknown command \"" + command + "\"");
        }
        steps.push_back(step);
    }
    // The sort is stable, so steps of the same frame keep their order in the file, such as a down
    // before its up.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    m_steps = std::move(steps);
    m_name = name;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    m_time = m_held = m_waited = 0;
    m_next = 0;
    m_failures.clear();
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

namespace {

// Walks the tree in child order and keeps the last match, so of two visible siblings with the name
// the later one wins. An invisible node keeps its whole subtree out of the search, and found comes
// back unchanged when nothing matches.
const engine::Node* lastNamed(const engine::Node* node, const std::string& name, const engine::Node* found)
{
    if (!node->isVisible())
        return found;
    if (node->getName() == name)
        found = node;
    for (const engine::Node* child : node->getChildren())
        found = lastNamed(child, name, found);
    return found;
}

} // namespace

bool InputScript::findNode(const engine::Node* root, const std::string& path, float frameWidth, float frameHeight,
                           float& x, float& y)
{
    const engine::Node* node = root;
    // For "a/b" the first turn finds a, with slash at 1, and the second starts at 2 and looks for
    // b from that a down. The last a is settled on first; an earlier one is not tried when it has
    // no b.
    for (std::size_t from = 0; node;) {
        const std::size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        node = lastNamed(node, name, nullptr);
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    if (!node || !node->isVisibleInTree())
        return false;
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // A node scrolled out of a clipped view is not shown, whatever the frame holds there.
    for (const engine::Node* up = node->getParent(); up; up = up->getParent()) {
        if (!dynamic_cast<const engine::ScrollView*>(up) && !dynamic_cast<const engine::ClippingNode*>(up))
            continue;
        const engine::Vec2 a = up->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 b = up->convertToWorldSpace(engine::Vec2(up->getContentSize().width, up->getContentSize().height));
        // A flipped or turned view can give its corners in either order, so min and max sort them.
        // The node's centre is what has to lie inside, not its whole area.
        if (centre.x < std::min(a.x, b.x) || centre.x > std::max(a.x, b.x) || centre.y < std::min(a.y, b.y) ||
            centre.y > std::max(a.y, b.y))
            return false;
    }
    const engine::Vec2 frame = engine::Director::getInstance()->convertGLToFramePoint(centre);
    if (!(frame.x >= 0.f && frame.x < frameWidth && frame.y >= 0.f && frame.y < frameHeight))
        return false;
    x = frame.x;
    y = frame.y;
    return true;
}

// Answers false just while a wait or gone step still holds. A failed step is recorded and counts
// as done, so the script goes on.
bool InputScript::apply(const Step& step, engine::FrameInput& input, const engine::Node* scene)
{
    const engine::Vec2 at(step.x, step.y);
    float x = 0.f, y = 0.f;
    switch (step.kind) {
    case Kind::Tap:
        input.tap(at);
        break;
    case Kind::Down:
        input.pointerDown(0, at);
        break;
    case Kind::Move:
        input.pointerMove(0, at);
        break;
    case Kind::Up:
        input.pointerUp(0, at);
        break;
    case Kind::Type:
        input.typeText(step.text);
        break;
    case Kind::Back:
        input.back();
        break;
    case Kind::Wait:
    case Kind::Gone: {
        const bool shown = scene && findNode(scene, step.text, m_frameWidth, m_frameHeight, x, y);
        // A wait ends when the node shows and a gone step when it does not; without a scene
        // nothing shows, so gone ends at once.
        if (shown == (step.kind == Kind::Wait))
            break;
        // With a limit of 3 the first two checks hold the script, and the third records the
        // failure and lets it go on.
        if (++m_waited < step.limit)
            return false;
        m_failures.push_back(m_name + ":" + std::to_string(step.line) + ": waited " + std::to_string(m_waited) +
                             " frames for \"" + step.text + "\", which " +
                             (step.kind == Kind::Wait ? "never showed" : "never went"));
        break;
    }
    case Kind::TapNode:
        if (scene && findNode(scene, step.text, m_frameWidth, m_frameHeight, x, y))
            input.tap(engine::Vec2(x, y));
        else
            m_failures.push_back(m_name + ":" + std::to_string(step.line) + ": no node \"" + step.text +
                                 "\" to tap");
        break;
    }
    m_waited = 0;
    return true;
}

void InputScript::play(engine::FrameInput& input, const engine::Node* scene)
{
    const int frame = m_time + 1;
    // A held step returns before m_time moves, so later steps shift by the frames held: if a wait
    // at frame 10 holds for 5 frames, a step at frame 12 runs in the 17th call. Steps already done
    // in the held frame are not repeated, as m_next has passed them.
    for (; m_next < m_steps.size() && m_steps[m_next].frame <= frame; ++m_next) {
        if (!apply(m_steps[m_next], input, scene)) {
            ++m_held;
            return;
        }
    }
    m_time = frame;
}
