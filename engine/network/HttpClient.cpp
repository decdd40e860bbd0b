/*
 * Keeps the single client, created on first use, and passes requests to its worker as HttpTransfer
 * objects that can tell whether the client still lives.
 */
#include "network/HttpClient.h"

#include "network/CurlWorker.h"
#include "network/HttpTransfer.h"

namespace engine {
namespace {

HttpClient* s_instance = nullptr;

} // namespace

HttpClient* HttpClient::getInstance()
{
    if (!s_instance)
        s_instance = new HttpClient();
    return s_instance;
}

void HttpClient::destroyInstance()
{
    delete s_instance;
    // Cleared so that a later getInstance() creates a new client.
    s_instance = nullptr;
}

HttpClient::HttpClient() : m_worker(std::make_unique<CurlWorker>()) { }

HttpClient::~HttpClient() = default;

void HttpClient::send(const HttpRequest& request)
{
    m_worker->add(std::make_unique<HttpTransfer>(this, m_alive.watch(), request, m_caFile));
}

std::size_t HttpClient::getPendingCount() const
{
    return m_worker->pendingCount();
}

} // namespace engine
