/*
 * Runs a TCP server on loopback whose one thread polls a wake pipe, the listening socket and the
 * clients. Calls that touch sockets queue a task under the mutex and write a byte to the pipe;
 * most then block until the loop has run the task. Each received frame is recorded and, if a
 * script is set for its number, answered on its own connection after the hooks and watchers have
 * run. The mutex guards scripts, records, counters and tasks, while the client list belongs to the
 * server thread, so callbacks and socket writes run without the lock.
 */
#include "GameServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace zrntest
{
namespace
{
// Returns a bound descriptor, or -1 with nothing left open. Without listening the socket only
// occupies the port, and connection attempts to it are refused.
int loopbackSocket(uint16_t port, bool listening)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Lets a fixed port be bound again while connections of an earlier socket on it are still in
    // TIME_WAIT.
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        (listening && ::listen(fd, 8) != 0))
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Resetting to -1 makes a second call harmless and lets the rest of the code read fd >= 0 as open.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
}

GameServer::GameServer(uint16_t port)
{
    m_listenFd = loopbackSocket(port, true);
    if (m_listenFd < 0)
        throw std::runtime_error("game server: cannot listen on 127.0.0.1 port " + std::to_string(port));
    // With port 0 the system has chosen a number at bind, so the real one is read back from the
    // socket.
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    if (::pipe2(m_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        // The destructor does not run when a constructor throws, so the listening socket is closed
        // here.
        closeFd(m_listenFd);
        throw std::runtime_error("game server: cannot create its wake pipe");
    }
    // The thread starts last because serve uses the descriptors set up above from its first round.
    m_thread = std::thread([this] { serve(); });
}

// The quit flag is set before the wake byte, so the thread finds it when poll returns. The join
// comes before the closing, as the thread may still be using the descriptors. Tasks still queued
// when it sees the flag are not run.
GameServer::~GameServer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    const char byte = 0;
    (void)!::write(m_wakeFds[1], &byte, 1);
    m_thread.join();
    for (const std::unique_ptr<Client>& client : m_clients)
        closeFd(client->fd);
    closeFd(m_listenFd);
    closeFd(m_holdFd);
    closeFd(m_wakeFds[0]);
    closeFd(m_wakeFds[1]);
}

// The frames are copied into a script that gives the same answer to each request. A later reply
// for the same number replaces it.
void GameServer::reply(uint16_t number, std::vector<GameFrame> frames)
{
    reply(number, [frames](const GameFrame&) { return frames; });
}

void GameServer::reply(uint16_t number, Script script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[number] = std::move(script);
}

// Held until a frame of this number is written; a second call before then replaces the first mode.
void GameServer::hostileOnce(uint16_t number, Hostile mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hostile[number] = mode;
}

void GameServer::hostileOnce(uint16_t number, BodyChange change)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bodyChanges[number] = std::move(change);
}

void GameServer::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

// Set on the server thread because acceptClient reads the flag there without the mutex.
void GameServer::serveEveryClient()
{
    runOnServerThread([this] {
        m_everyClient = true;
        return true;
    });
}

// One hook at a time: a new one replaces the old, though a frame already being handled keeps the
// copy it took.
void GameServer::beforeEachScript(std::function<void(uint64_t connection)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_beforeScript = std::move(hook);
}

void GameServer::afterEachScript(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_afterScript = std::move(hook);
}

void GameServer::watch(uint16_t number, Watcher watcher)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_watchers[number].push_back(std::move(watcher));
}

uint64_t GameServer::requestConnection() const
{
    return m_requestConnection; // set and read on the server thread only
}

void GameServer::sendToConnection(uint64_t connection, GameFrame frame)
{
    m_sideFrames.emplace_back(connection, std::move(frame)); // server thread only
}

// Walks the client list without the mutex, so it belongs on the server thread. An id whose client
// has already been removed from the list gives false.
bool GameServer::isConnectionOpen(uint64_t connection) const
{
    for (const std::unique_ptr<Client>& client : m_clients)
        if (client->id == connection)
            return client->fd >= 0;
    return false;
}

// Blocks until the loop has run the task and hands back its result. It must not be called from a
// script, hook or watcher: the server thread would then wait for itself.
bool GameServer::runOnServerThread(std::function<bool()> task)
{
    // Shared because std::function needs a copyable callable and a promise can only be moved.
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back([task = std::move(task), done] { done->set_value(task()); });
    }
    // The pipe does not block, and a failed write because it is full does no harm: the bytes
    // already in it wake the thread.
    const char byte = 1;
    (void)!::write(m_wakeFds[1], &byte, 1);
    return result.get();
}

bool GameServer::push(const GameFrame& frame)
{
    return runOnServerThread([this, frame] { return writeFrames(newestClient(), {frame}); });
}

void GameServer::pushToConnection(uint64_t connection, const GameFrame& frame)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The frame is captured by value, since the caller does not wait and its own frame may be
        // gone when the task runs.
        m_tasks.push_back([this, connection, frame] {
            for (const std::unique_ptr<Client>& client : m_clients)
                if (client->id == connection && client->fd >= 0)
                    writeFrames(client.get(), {frame});
        });
    }
    const char byte = 1;
    (void)!::write(m_wakeFds[1], &byte, 1);
}

bool GameServer::sendRaw(const Bytes& bytes)
{
    // Capturing the bytes by reference works because the caller stays blocked until the task has
    // finished.
    return runOnServerThread([this, &bytes] { return writeAll(newestClient(), bytes.data(), bytes.size()); });
}

// The pauses are slept on the server thread, so no other client is read or answered meanwhile. Ten
// bytes with sizes 4, 0, 20 go out as 4 and then 6: the zero is skipped and the 20 is cut to what
// remains. With the single size 4, the other 6 follow as the last piece.
bool GameServer::sendChunks(const Bytes& bytes, const std::vector<size_t>& chunkSizes, Duration gap)
{
    return runOnServerThread([this, &bytes, &chunkSizes, gap] {
        Client* client = newestClient();
        size_t offset = 0;
        for (size_t size : chunkSizes)
        {
            size = std::min(size, bytes.size() - offset);
            if (size == 0)
                continue;
            if (!writeAll(client, bytes.data() + offset, size))
                return false;
            offset += size;
            std::this_thread::sleep_for(gap);
        }
        // Nothing left counts as success, so empty input returns true even without a client.
        return offset == bytes.size() || writeAll(client, bytes.data() + offset, bytes.size() - offset);
    });
}

void GameServer::closeClient()
{
    runOnServerThread([this] {
        if (Client* client = newestClient())
            dropClient(*client);
        return true;
    });
}

void GameServer::stopListening()
{
    runOnServerThread([this] {
        // The listening socket is closed first, because the holding socket binds the same port. A
        // repeated call finds both steps done and changes nothing.
        closeFd(m_listenFd);
        if (m_holdFd < 0)
            m_holdFd = loopbackSocket(m_port, false);
        return true;
    });
}

// The predicate runs with the mutex held, so it reads the fields directly and must not call a
// method that locks. On timeout its value at that moment is returned.
template <class Pred> bool GameServer::waitFor(Duration timeout, Pred pred) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, pred);
}

// Counts run from the start of the server, not from this call, so a connection accepted earlier
// satisfies the wait at once.
bool GameServer::waitForConnections(size_t count, Duration timeout) const
{
    return waitFor(timeout, [&] { return m_connections >= count; });
}

bool GameServer::waitForDisconnects(size_t count, Duration timeout) const
{
    return waitFor(timeout, [&] { return m_disconnects >= count; });
}

bool GameServer::waitForFrames(uint16_t number, size_t count, Duration timeout) const
{
    return waitFor(timeout, [&] {
        size_t seen = 0;
        for (const GameFrame& frame : m_frames)
            seen += frame.number == number;
        return seen >= count;
    });
}

// Gives the earliest recorded frame of this number, not the latest. Records are only ever added,
// so the list read after the wait cannot be empty.
std::optional<GameFrame> GameServer::waitForFrame(uint16_t number, Duration timeout) const
{
    if (!waitForFrames(number, 1, timeout))
        return std::nullopt;
    return framesOf(number).front();
}

std::vector<GameFrame> GameServer::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

std::vector<GameFrame> GameServer::framesOf(uint16_t number) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<GameFrame> out;
    for (const GameFrame& frame : m_frames)
        if (frame.number == number)
            out.push_back(frame);
    return out;
}

size_t GameServer::connectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

size_t GameServer::disconnectCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_disconnects;
}

// One round handles either the queued tasks or the sockets, then builds the poll list anew from
// the current descriptors.
void GameServer::serve()
{
    for (;;)
    {
        // Clients are freed only here, between rounds; a client dropped during a round keeps its
        // object, so pointers held further down remain valid.
        removeClosedClients();
        std::vector<pollfd> fds;
        fds.push_back({m_wakeFds[0], POLLIN, 0});
        const bool listening = m_listenFd >= 0;
        if (listening)
            fds.push_back({m_listenFd, POLLIN, 0});
        const size_t firstClient = fds.size();
        for (const std::unique_ptr<Client>& client : m_clients)
            fds.push_back({client->fd, POLLIN, 0});
        // After an interrupted poll the revents fields are still 0, so the round finds nothing
        // ready and starts over.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;

        if (fds[0].revents != 0)
        {
            char drain[64];
            // The read end does not block, so this empties the pipe and stops; many wake bytes
            // then cost one round.
            while (::read(m_wakeFds[0], drain, sizeof drain) > 0)
            {
            }
            std::deque<std::function<void()>> tasks;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_quit)
                    return;
                // Taken out under the lock but run without it, because tasks lock the mutex
                // themselves when they write frames or drop a client.
                tasks.swap(m_tasks);
            }
            for (auto& task : tasks)
                task();
            continue; // descriptors may have changed
        }
        // The clients polled, before an accept may drop them.
        std::vector<Client*> ready;
        // Poll entries and clients share one order. While listening, clients start at index 2, so
        // entry 3 is m_clients[1].
        for (size_t i = firstClient; i < fds.size(); ++i)
            if (fds[i].revents != 0)
                ready.push_back(m_clients[i - firstClient].get());
        if (listening && fds[1].revents != 0)
            acceptClient();
        // The accept may have replaced a client that also had data waiting; its descriptor is now
        // -1 and that data is not read.
        for (Client* client : ready)
            if (client->fd >= 0)
                readClient(*client);
    }
}

void GameServer::acceptClient()
{
    int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // The old clients are dropped before the lock is taken, because dropClient locks the same
    // mutex, which is not recursive.
    if (!m_everyClient)
        for (const std::unique_ptr<Client>& client : m_clients)
            dropClient(*client);
    auto client = std::make_unique<Client>();
    client->fd = fd;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ids equal the running connection count and start at 1, which leaves 0 to mean that no script
    // is running.
    client->id = ++m_connections;
    m_clients.push_back(std::move(client));
    m_changed.notify_all();
}

// Makes one recv per readiness report, since the socket is blocking and a second could stall the
// thread. An incomplete frame stays in the client's reader until more bytes arrive.
void GameServer::readClient(Client& client)
{
    uint8_t chunk[65536];
    const ssize_t n = ::recv(client.fd, chunk, sizeof chunk, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // Zero means the peer closed its side; other errors end the connection in the same way.
    if (n <= 0)
    {
        dropClient(client);
        return;
    }
    client.reader.append(chunk, static_cast<size_t>(n));
    GameFrame frame;
    // The descriptor is tested each time because writing an answer may drop this client; frames
    // left in its reader are then not handled.
    while (client.fd >= 0 && client.reader.next(frame))
    {
        Script script;
        std::function<void(uint64_t)> before;
        std::function<void()> after;
        std::vector<Watcher> watchers;
        {
            // The handlers are copied under the lock and run after it is released, so a script may
            // itself call reply, watch or pushToConnection.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(frame);
            m_changed.notify_all();
            auto found = m_scripts.find(frame.number);
            // When silent, or without a script for the number, script stays empty and the hooks
            // and watchers below are skipped as well.
            if (!m_silent && found != m_scripts.end())
                script = found->second;
            before = m_beforeScript;
            after = m_afterScript;
            if (const auto watched = m_watchers.find(frame.number); watched != m_watchers.end())
                watchers = watched->second;
        }
        if (script)
        {
            m_requestConnection = client.id;
            if (before)
                before(client.id);
            std::vector<GameFrame> answer = script(frame);
            // Watchers get the answer by reference and in turn, so each sees the frames added by
            // those before it.
            for (const Watcher& watcher : watchers)
                watcher(frame, answer);
            if (after)
                after();
            m_requestConnection = 0;
            writeFrames(&client, answer);
            std::vector<std::pair<uint64_t, GameFrame>> side;
            // The side frames are written after the answer, in the order they were queued.
            // Swapping them out leaves the list empty for the next script.
            side.swap(m_sideFrames);
            for (const auto& frameFor : side)
                for (const std::unique_ptr<Client>& other : m_clients)
                    if (other->id == frameFor.first && other->fd >= 0)
                        writeFrames(other.get(), {frameFor.second});
        }
    }
    // Tested after the loop, so complete frames that arrived ahead of the bad length are still
    // recorded and answered.
    if (client.fd >= 0 && client.reader.isBroken())
        dropClient(client);
}

// Closes the socket but keeps the object for the cleanup at the next round. The test of the
// descriptor makes a repeated call do nothing, so a connection is counted as ended once.
void GameServer::dropClient(Client& client)
{
    if (client.fd < 0)
        return;
    ::shutdown(client.fd, SHUT_RDWR);
    closeFd(client.fd);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_disconnects;
    m_changed.notify_all();
}

GameServer::Client* GameServer::newestClient()
{
    // Searched from the back, as accepting appends; closed clients may still be in the list until
    // the next round.
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it)
        if ((*it)->fd >= 0)
            return it->get();
    return nullptr;
}

void GameServer::removeClosedClients()
{
    m_clients.erase(std::remove_if(m_clients.begin(), m_clients.end(),
                                   [](const std::unique_ptr<Client>& client) { return client->fd < 0; }),
                    m_clients.end());
}

// Repeats send until all bytes are taken, since one call may accept only a part. A failure returns
// false but leaves the client in place; only the reading side or an explicit drop closes it.
bool GameServer::writeAll(Client* client, const uint8_t* bytes, size_t n)
{
    if (!client || client->fd < 0 || client->muted)
        return false;
    while (n > 0)
    {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the process.
        const ssize_t sent = ::send(client->fd, bytes, n, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

// Sends the frames in order and stops at the first failure, leaving the rest unsent.
bool GameServer::writeFrames(Client* client, const std::vector<GameFrame>& frames)
{
    if (!client)
        return false;
    for (const GameFrame& sent : frames)
    {
        // Both one-shot settings are taken out of their maps before the write, so they are used up
        // even if it fails.
        std::optional<Hostile> mode;
        BodyChange change;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto found = m_hostile.find(sent.number);
            if (found != m_hostile.end())
            {
                mode = found->second;
                m_hostile.erase(found);
            }
            auto changed = m_bodyChanges.find(sent.number);
            if (changed != m_bodyChanges.end())
            {
                change = std::move(changed->second);
                m_bodyChanges.erase(changed);
            }
        }
        // The body change comes first, so when both are set for a number the hostile form works on
        // the changed body.
        const GameFrame frame = change ? GameFrame{sent.number, sent.flag, change(sent.body)} : sent;
        if (mode)
        {
            if (!writeHostile(*client, frame, *mode))
                return false;
            continue;
        }
        const Bytes bytes = frame.encode();
        // An empty encoding means the frame is too long for its length field, which counts as a
        // failed write.
        if (bytes.empty() || !writeAll(client, bytes.data(), bytes.size()))
            return false;
    }
    return true;
}

bool GameServer::writeHostile(Client& client, const GameFrame& frame, Hostile mode)
{
    const Bytes whole = frame.encode();
    auto withBody = [&](Bytes body) { return GameFrame{frame.number, frame.flag, std::move(body)}.encode(); };
    switch (mode)
    {
    case Hostile::ShortLength:
        return writeAll(&client, Bytes{0x00, 0x03, 0x00}.data(), 3);
    case Hostile::StalledFrame:
    {
        // Announces 65,535 bytes but sends 8. The client is muted only after the write, because
        // writeAll refuses a muted client.
        const Bytes start = {0xFF, 0xFF, 0x00, static_cast<uint8_t>(frame.number >> 8),
                             static_cast<uint8_t>(frame.number), 1, 2, 3};
        const bool written = writeAll(&client, start.data(), start.size());
        client.muted = true;
        return written;
    }
    case Hostile::TruncatedThenClosed:
    {
        // The length field is rebuilt to match, so the frame itself is well formed: a 7-byte body
        // becomes 3 bytes with length 8.
        const Bytes cut = withBody(Bytes(frame.body.begin(), frame.body.begin() + frame.body.size() / 2));
        writeAll(&client, cut.data(), cut.size());
        dropClient(client);
        return false;
    }
    case Hostile::UnknownNumbers:
    {
        Bytes unknown;
        // Four frames of 8 bytes each, then the real one in the same write, so a reader has to
        // step over 32 bytes to reach it.
        for (uint16_t number : {0, 1, 40000, 65535})
        {
            const Bytes one = GameFrame{number, 0, {7, 7, 7}}.encode();
            unknown.insert(unknown.end(), one.begin(), one.end());
        }
        unknown.insert(unknown.end(), whole.begin(), whole.end());
        return writeAll(&client, unknown.data(), unknown.size());
    }
    case Hostile::CountsBeyondPayload:
    {
        // At least 8 bytes, so that even a frame with an empty body carries some.
        const Bytes wild = withBody(Bytes(std::max<size_t>(frame.body.size(), 8), 0xFF));
        return writeAll(&client, wild.data(), wild.size());
    }
    case Hostile::Burst:
    {
        Bytes burst;
        for (int i = 0; i < 1000; ++i)
            burst.insert(burst.end(), whole.begin(), whole.end());
        return writeAll(&client, burst.data(), burst.size());
    }
    case Hostile::ClosedMidFrame:
        // Four bytes end inside the five-byte header, after the high byte of the number.
        writeAll(&client, whole.data(), std::min<size_t>(whole.size(), 4));
        dropClient(client);
        return false;
    case Hostile::ZeroRecords:
    {
        // The body keeps its size, so the length field stays the same and only the content is
        // lost.
        const Bytes zeros = withBody(Bytes(frame.body.size(), 0));
        return writeAll(&client, zeros.data(), zeros.size());
    }
    }
    return false;
}
}
