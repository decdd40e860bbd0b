#include "StubHttpServer.h"

#include <algorithm>
#include <stdexcept>

namespace zrntest {

std::string HttpRecord::param(const std::string& key) const {
  auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

StubHttpServer::StubHttpServer() { start(false); }

StubHttpServer::StubHttpServer(const Tls& tls) {
  server_ = std::make_unique<httplib::SSLServer>(tls.certificatePath.c_str(),
                                                 tls.privateKeyPath.c_str());
  start(true);
}

StubHttpServer::~StubHttpServer() { stop(); }

void StubHttpServer::start(bool tls) {
  tls_ = tls;
  if (!server_) server_ = std::make_unique<httplib::Server>();
  if (!server_->is_valid()) throw std::runtime_error("stub HTTP server: invalid setup");
  auto serve = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
  // stop() waits for idle kept-alive connections: keep them short.
  server_->set_keep_alive_timeout(1);
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("stub HTTP server: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is a no-op until the loop runs, so wait for it before handing the server out.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void StubHttpServer::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string StubHttpServer::baseUrl() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

void StubHttpServer::on(const std::string& path, HttpReply reply) {
  on(path, [reply](const HttpRecord&) { return reply; });
}

void StubHttpServer::on(const std::string& path,
                        std::function<HttpReply(const HttpRecord&)> handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_[path] = std::move(handler);
}

std::vector<HttpRecord> StubHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return records_;
}

bool StubHttpServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return records_.size() >= count; });
}

bool StubHttpServer::pause(std::chrono::milliseconds duration) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return !changed_.wait_for(lock, duration, [this] { return stopping_; });
}

void StubHttpServer::handle(const httplib::Request& req, httplib::Response& res) {
  HttpRecord record;
  record.method = req.method;
  record.path = req.path;
  record.target = req.target;
  record.body = req.body;
  record.params = req.params;
  record.headers = req.headers;

  std::function<HttpReply(const HttpRecord&)> handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
    auto it = handlers_.find(req.path);
    if (it != handlers_.end()) handler = it->second;
  }
  changed_.notify_all();

  HttpReply reply;
  if (handler) {
    reply = handler(record);
  } else {
    reply.status = 404;
    reply.body = "no such path";
    reply.contentType = "text/plain";
  }
  res.status = reply.status;
  if (reply.delay.count() > 0 && !pause(reply.delay)) return;

  if (reply.trickleBytes == 0 && reply.dropAfter == HttpReply::kNoDrop) {
    res.set_content(reply.body, reply.contentType.c_str());
    return;
  }
  auto body = std::make_shared<std::string>(reply.body);
  res.set_content_provider(
      body->size(), reply.contentType.c_str(),
      [this, body, reply](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        if (offset >= reply.dropAfter) return false;  // closes the connection mid-body
        std::size_t n = std::min(length, reply.dropAfter - offset);
        if (reply.trickleBytes > 0) {
          n = std::min(n, reply.trickleBytes);
          if (reply.trickleInterval.count() > 0 && !pause(reply.trickleInterval)) return false;
        }
        return sink.write(body->data() + offset, n);
      });
}

}  // namespace zrntest
