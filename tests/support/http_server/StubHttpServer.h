#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zrntest {

// What the server does for one request.
struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Wait before the status line is sent.
    std::chrono::milliseconds delay {0};
    // Send the body in pieces of this many bytes, waiting trickleInterval before each (0: at once).
    std::size_t trickleBytes = 0;
    std::chrono::milliseconds trickleInterval {0};
    // Close the connection after this many body bytes, while the full length stays announced.
    std::size_t dropAfter = kNoDrop;

    static constexpr std::size_t kNoDrop = static_cast<std::size_t>(-1);
};

// One request as the server received it.
struct HttpRecord {
    std::string method;
    std::string path; // without the query
    std::string target; // path and query exactly as sent
    std::string body;
    httplib::Params params; // decoded query and form fields
    httplib::Headers headers;

    std::string param(const std::string& key) const;
};

// Listens on 127.0.0.1 at a port chosen by the system. Each path gets a fixed reply or a
// function of the request; any other path answers 404. GET and POST are served alike.
// Waits (delay, trickle) end early when the server stops, so tests never wait them out.
class StubHttpServer {
public:
    struct Tls {
        std::string certificatePath;
        std::string privateKeyPath;
    };

    StubHttpServer();
    explicit StubHttpServer(const Tls& tls);
    ~StubHttpServer();
    StubHttpServer(const StubHttpServer&) = delete;
    StubHttpServer& operator=(const StubHttpServer&) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>/" (or https), ending with '/' like the services' base addresses.
    std::string baseUrl() const;

    void on(const std::string& path, HttpReply reply);
    void on(const std::string& path, std::function<HttpReply(const HttpRecord&)> handler);

    std::vector<HttpRecord> requests() const;
    // True once at least `count` requests have arrived, false at the deadline.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    void stop();

private:
    void start(bool tls);
    void handle(const httplib::Request& req, httplib::Response& res);
    bool pause(std::chrono::milliseconds duration) const; // false when stopping

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    bool m_tls = false;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::string, std::function<HttpReply(const HttpRecord&)>> m_handlers;
    std::vector<HttpRecord> m_records;
};

} // namespace zrntest
