#pragma once

#include <string>
#include <vector>

namespace engine {
class FrameInput;
class Node;
} // namespace engine

// Input to replay, one step a line, applied before the frame of its number (frames count
// from 1):
//   <frame> tap <x> <y>     a finger down and up at frame pixels from the top-left corner
//   <frame> down <x> <y>    the finger goes down there (a drag: down, moves, up)
//   <frame> move <x> <y>    the finger moves there
//   <frame> up <x> <y>      the finger is lifted there
//   <frame> type <text>     the rest of the line to the text field the input method serves
//   <frame> back            the hardware back key pressed and released
//   <frame> wait <name> [n] the script's clock stands still until a node of that name shows
//                           (visible, its centre inside the frame), for at most n frames
//                           (kWaitLimit by default); "a/b" names a node b under a node a.
//                           Later steps keep their distance from the wait.
//   <frame> gone <name> [n] as wait, until no node of that name shows
//   <frame> tapnode <name>  a tap at the centre of the node of that name drawn last
// Blank lines and lines starting with '#' are skipped. Steps of one frame run in file order.
class InputScript {
public:
    enum class Kind { Tap, Down, Move, Up, Type, Back, Wait, Gone, TapNode };
    struct Step {
        int frame = 0;
        int line = 0;
        Kind kind = Kind::Back;
        float x = 0.f, y = 0.f;
        int limit = 0; // a wait's most frames
        std::string text; // typed text, or the node a wait or tapnode names
    };
    // A wait gives up after this many frames (a minute at 60 per second).
    static constexpr int kWaitLimit = 3600;

    // False with "<name>:<line>: <what>" in `error` on the first bad line; nothing is kept then.
    bool parse(const std::string& text, const std::string& name, float frameWidth, float frameHeight,
               std::string& error);
    bool load(const std::string& path, float frameWidth, float frameHeight, std::string& error);

    // Applies the steps of the script's next frame to `input`, looking up named nodes under
    // `scene` (may be null); a wait not yet met holds the script's clock instead.
    void play(engine::FrameInput& input, const engine::Node* scene);
    // Frames the script's clock stood still in waits (gone included).
    int heldFrames() const { return m_held; }
    // "<name>:<line>: ..." for each wait or gone that gave up and each tapnode that found no node.
    const std::vector<std::string>& failures() const { return m_failures; }
    int lastFrame() const { return m_steps.empty() ? 0 : m_steps.back().frame; }
    const std::vector<Step>& steps() const { return m_steps; }

    // The centre, in frame pixels, of the visible node `path` names drawn last under `root`.
    static bool findNode(const engine::Node* root, const std::string& path, float frameWidth, float frameHeight,
                         float& x, float& y);

private:
    bool apply(const Step& step, engine::FrameInput& input, const engine::Node* scene);

    std::vector<Step> m_steps; // by frame, then file order
    std::string m_name;
    float m_frameWidth = 0.f, m_frameHeight = 0.f;
    int m_time = 0;       // the script's frames played
    std::size_t m_next = 0;
    int m_held = 0;
    int m_waited = 0;     // frames the current wait has held
    std::vector<std::string> m_failures;
};
