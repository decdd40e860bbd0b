#include "StubHttpServer.h"

#include <algorithm>
#include <stdexcept>

namespace zrntest {

std::string HttpRecord::param(const std::string& key) const
{
    auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

StubHttpServer::StubHttpServer()
{
    start(false);
}

StubHttpServer::StubHttpServer(const Tls& tls)
{
    m_server = std::make_unique<httplib::SSLServer>(
        tls.certificatePath.c_str(), tls.privateKeyPath.c_str());
    start(true);
}

StubHttpServer::~StubHttpServer()
{
    stop();
}

void StubHttpServer::start(bool tls)
{
    m_tls = tls;
    if (!m_server)
        m_server = std::make_unique<httplib::Server>();
    if (!m_server->is_valid())
        throw std::runtime_error("stub HTTP server: invalid setup");
    auto serve = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
    // stop() waits for idle kept-alive connections: keep them short.
    m_server->set_keep_alive_timeout(1);
    m_server->Get(".*", serve);
    m_server->Post(".*", serve);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("stub HTTP server: cannot bind 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() is a no-op until the loop runs, so wait for it before handing the server out.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void StubHttpServer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_server)
        m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

std::string StubHttpServer::baseUrl() const
{
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) + "/";
}

void StubHttpServer::on(const std::string& path, HttpReply reply)
{
    on(path, [reply](const HttpRecord&) { return reply; });
}

void StubHttpServer::on(
    const std::string& path, std::function<HttpReply(const HttpRecord&)> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

std::vector<HttpRecord> StubHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

bool StubHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_records.size() >= count; });
}

bool StubHttpServer::pause(std::chrono::milliseconds duration) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_changed.wait_for(lock, duration, [this] { return m_stopping; });
}

void StubHttpServer::handle(const httplib::Request& req, httplib::Response& res)
{
    HttpRecord record;
    record.method = req.method;
    record.path = req.path;
    record.target = req.target;
    record.body = req.body;
    record.params = req.params;
    record.headers = req.headers;

    std::function<HttpReply(const HttpRecord&)> handler;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.push_back(record);
        auto it = m_handlers.find(req.path);
        if (it != m_handlers.end())
            handler = it->second;
    }
    m_changed.notify_all();

    HttpReply reply;
    if (handler) {
        reply = handler(record);
    } else {
        reply.status = 404;
        reply.body = "no such path";
        reply.contentType = "text/plain";
    }
    res.status = reply.status;
    if (reply.delay.count() > 0 && !pause(reply.delay))
        return;

    if (reply.trickleBytes == 0 && reply.dropAfter == HttpReply::kNoDrop) {
        res.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    auto body = std::make_shared<std::string>(reply.body);
    res.set_content_provider(body->size(), reply.contentType.c_str(),
        [this, body, reply](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset >= reply.dropAfter)
                return false; // closes the connection mid-body
            std::size_t n = std::min(length, reply.dropAfter - offset);
            if (reply.trickleBytes > 0) {
                n = std::min(n, reply.trickleBytes);
                if (reply.trickleInterval.count() > 0 && !pause(reply.trickleInterval))
                    return false;
            }
            return sink.write(body->data() + offset, n);
        });
}

} // namespace zrntest
