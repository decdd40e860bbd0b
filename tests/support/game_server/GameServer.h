#ifndef ZRN_TESTS_GAME_SERVER_GAMESERVER_H
#define ZRN_TESTS_GAME_SERVER_GAMESERVER_H

#include "GameFrame.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zrntest
{
// A scriptable stand-in for the game server on 127.0.0.1, on a port the system picks. It
// serves one client at a time (a new connection replaces the old one) unless told to serve
// every client, records every frame it receives, and answers frames by message number from a
// script, on the connection the frame came from. All socket work happens on its own thread;
// the calls below post it there and wait until it is done, so a test's writes reach the
// socket in the order the test made them. Pushes, raw writes and closing go to the newest
// connection.
class GameServer
{
public:
    using Duration = std::chrono::milliseconds;
    // Ways a broken or hostile server sends a frame.
    enum class Hostile
    {
        ShortLength,         // a length field below the five header bytes instead
        StalledFrame,        // the start of a 65,535-byte frame, then nothing on that connection
        TruncatedThenClosed, // the frame with its body cut in half, then the connection closed
        UnknownNumbers,      // frames of numbers no client reads first
        CountsBeyondPayload, // a body of 0xFF bytes: every count and length far beyond the rest
        Burst,               // the frame 1,000 times in one write
        ClosedMidFrame,      // the first bytes of the frame, then the connection closed
        ZeroRecords,         // the body's bytes all zero
    };
    // Builds the frames that answer one received frame.
    using Script = std::function<std::vector<GameFrame>(const GameFrame& request)>;

    // On the given port, or one the system picks (0).
    explicit GameServer(uint16_t port = 0);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    uint16_t port() const { return m_port; }

    void reply(uint16_t number, std::vector<GameFrame> frames);
    void reply(uint16_t number, Script script);
    // The next frame of this number the server writes (an answer or a push) goes out in the
    // hostile form; later ones are sent as they are.
    void hostileOnce(uint16_t number, Hostile mode);
    // The hostile forms that keep a reply's own records (see HostileRecords.h): the next frame
    // of this number goes out with its body as `change` makes it of the body it would have had.
    using BodyChange = std::function<Bytes(const Bytes& body)>;
    void hostileOnce(uint16_t number, BodyChange change);
    // Silent: frames are still recorded, but nothing is ever answered.
    void setSilent(bool silent);
    // Several clients at once: a new connection no longer replaces the others.
    void serveEveryClient();
    // In a script: the connection whose frame it answers (1 for the first accepted, and so on).
    uint64_t requestConnection() const;
    // In a script: a frame for another connection (or the same one), written after the script's
    // answer; dropped when that connection has closed by then.
    void sendToConnection(uint64_t connection, GameFrame frame);
    // In a script: whether the connection is still open.
    bool isConnectionOpen(uint64_t connection) const;
    // Called on the server thread with that connection before each script answers its frame.
    void beforeEachScript(std::function<void(uint64_t connection)> hook);
    // Called on the server thread after each script answered, before its frames are written.
    void afterEachScript(std::function<void()> hook);
    // Called on the server thread after the script of that number answered a frame, with the
    // frame and the answer, to which it may add frames (another feature hearing what the player
    // did). Several per number run in the order they were added.
    using Watcher = std::function<void(const GameFrame& request, std::vector<GameFrame>& answer)>;
    void watch(uint16_t number, Watcher watcher);

    // Writes to the current client; false when there is none or the write failed.
    bool push(const GameFrame& frame);
    // From any thread, scripts included: writes the frame to that connection (see
    // requestConnection) soon after, without waiting; nothing when it has closed.
    void pushToConnection(uint64_t connection, const GameFrame& frame);
    bool sendRaw(const Bytes& bytes);
    // Writes bytes in pieces of the given sizes (the rest in one last piece), pausing gap
    // between pieces.
    bool sendChunks(const Bytes& bytes, const std::vector<size_t>& chunkSizes, Duration gap);
    // The server closes the current connection.
    void closeClient();
    // New connections are refused from now on; the port stays held so nothing else takes it.
    void stopListening();

    bool waitForConnections(size_t count, Duration timeout) const;
    // Ends of accepted connections, whichever side closed.
    bool waitForDisconnects(size_t count, Duration timeout) const;
    bool waitForFrames(uint16_t number, size_t count, Duration timeout) const;
    std::optional<GameFrame> waitForFrame(uint16_t number, Duration timeout) const;

    std::vector<GameFrame> frames() const;
    std::vector<GameFrame> framesOf(uint16_t number) const;
    size_t connectionCount() const;
    size_t disconnectCount() const;

private:
    bool runOnServerThread(std::function<bool()> task);
    template <class Pred> bool waitFor(Duration timeout, Pred pred) const;
    struct Client
    {
        uint64_t id = 0;
        int fd = -1;
        GameFrameReader reader;
        // Set by a stalled frame: nothing more is written on that connection.
        bool muted = false;
    };
    void serve();
    void acceptClient();
    void readClient(Client& client);
    void dropClient(Client& client);
    // The newest connection; null without one.
    Client* newestClient();
    void removeClosedClients();
    bool writeAll(Client* client, const uint8_t* bytes, size_t n);
    bool writeFrames(Client* client, const std::vector<GameFrame>& frames);
    // False when the hostile form ended the connection.
    bool writeHostile(Client& client, const GameFrame& frame, Hostile mode);

    uint16_t m_port = 0;
    int m_listenFd = -1;
    int m_holdFd = -1;
    int m_wakeFds[2] = {-1, -1};
    // In accepting order; closed ones are removed after each round of the loop.
    std::vector<std::unique_ptr<Client>> m_clients;
    bool m_everyClient = false;
    uint64_t m_requestConnection = 0;
    // Server thread only: what scripts sent to other connections, written after their answer.
    std::vector<std::pair<uint64_t, GameFrame>> m_sideFrames;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<uint16_t, Script> m_scripts;
    std::function<void(uint64_t)> m_beforeScript;
    std::function<void()> m_afterScript;
    std::map<uint16_t, std::vector<Watcher>> m_watchers;
    bool m_silent = false;
    std::map<uint16_t, Hostile> m_hostile;
    std::map<uint16_t, BodyChange> m_bodyChanges;
    std::vector<GameFrame> m_frames;
    size_t m_connections = 0;
    size_t m_disconnects = 0;
    std::deque<std::function<void()>> m_tasks;
    bool m_quit = false;

    std::thread m_thread;
};
}

#endif
