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
int loopbackSocket(uint16_t port, bool listening)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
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

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
}

GameServer::GameServer()
{
    m_listenFd = loopbackSocket(0, true);
    if (m_listenFd < 0)
        throw std::runtime_error("game server: cannot listen on 127.0.0.1");
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    if (::pipe2(m_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        closeFd(m_listenFd);
        throw std::runtime_error("game server: cannot create its wake pipe");
    }
    m_thread = std::thread([this] { serve(); });
}

GameServer::~GameServer()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    const char byte = 0;
    (void)!::write(m_wakeFds[1], &byte, 1);
    m_thread.join();
    closeFd(m_clientFd);
    closeFd(m_listenFd);
    closeFd(m_holdFd);
    closeFd(m_wakeFds[0]);
    closeFd(m_wakeFds[1]);
}

void GameServer::reply(uint16_t number, std::vector<GameFrame> frames)
{
    reply(number, [frames](const GameFrame&) { return frames; });
}

void GameServer::reply(uint16_t number, Script script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[number] = std::move(script);
}

void GameServer::hostileOnce(uint16_t number, Hostile mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hostile[number] = mode;
}

void GameServer::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

bool GameServer::runOnServerThread(std::function<bool()> task)
{
    auto done = std::make_shared<std::promise<bool>>();
    std::future<bool> result = done->get_future();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back([task = std::move(task), done] { done->set_value(task()); });
    }
    const char byte = 1;
    (void)!::write(m_wakeFds[1], &byte, 1);
    return result.get();
}

bool GameServer::push(const GameFrame& frame)
{
    return runOnServerThread([this, frame] { return writeFrames({frame}); });
}

bool GameServer::sendRaw(const Bytes& bytes)
{
    return runOnServerThread([this, &bytes] { return writeAll(bytes.data(), bytes.size()); });
}

bool GameServer::sendChunks(const Bytes& bytes, const std::vector<size_t>& chunkSizes, Duration gap)
{
    return runOnServerThread([this, &bytes, &chunkSizes, gap] {
        size_t offset = 0;
        for (size_t size : chunkSizes)
        {
            size = std::min(size, bytes.size() - offset);
            if (size == 0)
                continue;
            if (!writeAll(bytes.data() + offset, size))
                return false;
            offset += size;
            std::this_thread::sleep_for(gap);
        }
        return offset == bytes.size() || writeAll(bytes.data() + offset, bytes.size() - offset);
    });
}

void GameServer::closeClient()
{
    runOnServerThread([this] {
        dropClient();
        return true;
    });
}

void GameServer::stopListening()
{
    runOnServerThread([this] {
        closeFd(m_listenFd);
        if (m_holdFd < 0)
            m_holdFd = loopbackSocket(m_port, false);
        return true;
    });
}

template <class Pred> bool GameServer::waitFor(Duration timeout, Pred pred) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, pred);
}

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

void GameServer::serve()
{
    for (;;)
    {
        pollfd fds[3];
        nfds_t count = 0;
        fds[count++] = {m_wakeFds[0], POLLIN, 0};
        const int listenAt = m_listenFd >= 0 ? static_cast<int>(count) : -1;
        if (m_listenFd >= 0)
            fds[count++] = {m_listenFd, POLLIN, 0};
        const int clientAt = m_clientFd >= 0 ? static_cast<int>(count) : -1;
        if (m_clientFd >= 0)
            fds[count++] = {m_clientFd, POLLIN, 0};
        if (::poll(fds, count, -1) < 0 && errno != EINTR)
            return;

        if (fds[0].revents != 0)
        {
            char drain[64];
            while (::read(m_wakeFds[0], drain, sizeof drain) > 0)
            {
            }
            std::deque<std::function<void()>> tasks;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_quit)
                    return;
                tasks.swap(m_tasks);
            }
            for (auto& task : tasks)
                task();
            continue; // descriptors may have changed
        }
        if (listenAt >= 0 && fds[listenAt].revents != 0)
            acceptClient();
        if (clientAt >= 0 && fds[clientAt].revents != 0)
            readClient();
    }
}

void GameServer::acceptClient()
{
    int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    dropClient();
    m_clientFd = fd;
    m_reader = GameFrameReader();
    m_muted = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_connections;
    m_changed.notify_all();
}

void GameServer::readClient()
{
    uint8_t chunk[65536];
    const ssize_t n = ::recv(m_clientFd, chunk, sizeof chunk, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0)
    {
        dropClient();
        return;
    }
    m_reader.append(chunk, static_cast<size_t>(n));
    GameFrame frame;
    while (m_reader.next(frame))
    {
        Script script;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(frame);
            m_changed.notify_all();
            auto found = m_scripts.find(frame.number);
            if (!m_silent && found != m_scripts.end())
                script = found->second;
        }
        if (script)
            writeFrames(script(frame));
    }
    if (m_reader.isBroken())
        dropClient();
}

void GameServer::dropClient()
{
    if (m_clientFd < 0)
        return;
    ::shutdown(m_clientFd, SHUT_RDWR);
    closeFd(m_clientFd);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_disconnects;
    m_changed.notify_all();
}

bool GameServer::writeAll(const uint8_t* bytes, size_t n)
{
    if (m_clientFd < 0 || m_muted)
        return false;
    while (n > 0)
    {
        const ssize_t sent = ::send(m_clientFd, bytes, n, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

bool GameServer::writeFrames(const std::vector<GameFrame>& frames)
{
    for (const GameFrame& frame : frames)
    {
        std::optional<Hostile> mode;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto found = m_hostile.find(frame.number);
            if (found != m_hostile.end())
            {
                mode = found->second;
                m_hostile.erase(found);
            }
        }
        if (mode)
        {
            if (!writeHostile(frame, *mode))
                return false;
            continue;
        }
        const Bytes bytes = frame.encode();
        if (bytes.empty() || !writeAll(bytes.data(), bytes.size()))
            return false;
    }
    return true;
}

bool GameServer::writeHostile(const GameFrame& frame, Hostile mode)
{
    const Bytes whole = frame.encode();
    auto withBody = [&](Bytes body) { return GameFrame{frame.number, frame.flag, std::move(body)}.encode(); };
    switch (mode)
    {
    case Hostile::ShortLength:
        return writeAll(Bytes{0x00, 0x03, 0x00}.data(), 3);
    case Hostile::StalledFrame:
    {
        const Bytes start = {0xFF, 0xFF, 0x00, static_cast<uint8_t>(frame.number >> 8),
                             static_cast<uint8_t>(frame.number), 1, 2, 3};
        const bool written = writeAll(start.data(), start.size());
        m_muted = true;
        return written;
    }
    case Hostile::TruncatedThenClosed:
    {
        const Bytes cut = withBody(Bytes(frame.body.begin(), frame.body.begin() + frame.body.size() / 2));
        writeAll(cut.data(), cut.size());
        dropClient();
        return false;
    }
    case Hostile::UnknownNumbers:
    {
        Bytes unknown;
        for (uint16_t number : {0, 1, 40000, 65535})
        {
            const Bytes one = GameFrame{number, 0, {7, 7, 7}}.encode();
            unknown.insert(unknown.end(), one.begin(), one.end());
        }
        unknown.insert(unknown.end(), whole.begin(), whole.end());
        return writeAll(unknown.data(), unknown.size());
    }
    case Hostile::CountsBeyondPayload:
    {
        const Bytes wild = withBody(Bytes(std::max<size_t>(frame.body.size(), 8), 0xFF));
        return writeAll(wild.data(), wild.size());
    }
    case Hostile::Burst:
    {
        Bytes burst;
        for (int i = 0; i < 1000; ++i)
            burst.insert(burst.end(), whole.begin(), whole.end());
        return writeAll(burst.data(), burst.size());
    }
    case Hostile::ClosedMidFrame:
        writeAll(whole.data(), std::min<size_t>(whole.size(), 4));
        dropClient();
        return false;
    case Hostile::ZeroRecords:
    {
        const Bytes zeros = withBody(Bytes(frame.body.size(), 0));
        return writeAll(zeros.data(), zeros.size());
    }
    }
    return false;
}
}
