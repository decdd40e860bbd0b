#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class HostProgram;
class StandInServices;

// The host program in this process replaying a desktop walk (tests/desktop_host/walks/)
// against stand-in services of its own, in real time (the services answer on their threads),
// so that a benchmark measures a screen as the player reaches it. The walk's taps from frame
// `lastFrame` on are left out, so the session can stay on a screen the walk goes on from.
// One session runs at a time: opening another ends the one before.
class WalkSession {
public:
    struct Route {
        explicit Route(std::string walkFile, int last = 0, bool window = false, int prepareFrame = 0,
                      std::function<void()> prepareWith = nullptr)
            : walk(std::move(walkFile)), lastFrame(last), windowed(window), prepareAt(prepareFrame),
              prepare(std::move(prepareWith))
        {
        }
        std::string walk;  // file name in the walks folder
        int lastFrame = 0; // taps at or after this frame are dropped; 0 keeps them all
        bool windowed = false; // a window on SDL's dummy driver (presented frames), else headless
        // Called once when the walk reaches `prepareAt` (0: never), before that frame's taps.
        int prepareAt = 0;
        std::function<void()> prepare;
    };

    // The session of that name, opened (and the previous one ended) on first use.
    static WalkSession& open(const std::string& name, const Route& route);
    // Ends the session open now, if any.
    static void endAll();

    bool ready() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    HostProgram& host() { return *m_host; }

    // Steps in real time until the walk's frame `frame`, then while `until` is false, for at
    // most `limit` frames more; false (with error()) when the game ended or `until` never held.
    bool reach(int frame, const std::function<bool()>& until = nullptr, int limit = 600);

    // One frame of the screen as the benchmarks time it, the walk held where it is: the
    // game's frame and its drawing (headless: the desktop renderer draws the running scene),
    // or in a window the host's whole frame with its present.
    void frame();

    ~WalkSession();

private:
    WalkSession(const std::string& name, const Route& route);
    bool stepRealTime();

    std::string m_name;
    Route m_route;
    std::string m_dir;
    std::unique_ptr<StandInServices> m_services;
    std::unique_ptr<HostProgram> m_host;
    std::string m_error;
    bool m_prepared = false;
};
