/*
 * Runs one HTTP request on a libcurl easy handle. The constructor sets the options, onData gathers
 * the body as it arrives, and finish moves request and body into a response and posts it to the
 * main thread. Since finish empties both members, it can serve a transfer only once.
 */
#include "network/HttpTransfer.h"

#include "network/HttpResponse.h"

namespace engine {
namespace {

CurlTransfer::Limits limitsOf(const HttpRequest& request)
{
    CurlTransfer::Limits limits;
    limits.connectTimeout = request.getConnectTimeout();
    limits.totalTimeout = request.getTimeout();
    return limits;
}

} // namespace

HttpTransfer::HttpTransfer(HttpClient* client, std::weak_ptr<const void> clientAlive,
    HttpRequest request, const std::string& caFile)
    : CurlTransfer(request.getUrl(), limitsOf(request), caFile), m_client(client),
      m_clientAlive(std::move(clientAlive)), m_request(std::move(request))
{
    if (!valid())
        return;
    setOption(CURLOPT_WRITEFUNCTION, &HttpTransfer::onData);
    setOption(CURLOPT_WRITEDATA, this);
    if (m_request.getRequestType() == HttpRequest::Type::Post) {
        const std::string& body = m_request.getRequestData();
        setOption(CURLOPT_POST, 1L);
        setOption(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        // libcurl copies as many bytes as POSTFIELDSIZE says, so the size has to be set first;
        // without it the body would end at its first zero byte.
        setOption(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    for (const std::string& line : m_request.getHeaders()) {
        // A failed append returns null and leaves the old list intact, so m_headers is replaced
        // only on success.
        curl_slist* grown = curl_slist_append(m_headers, line.c_str());
        if (grown)
            m_headers = grown;
    }
    if (m_headers)
        setOption(CURLOPT_HTTPHEADER, m_headers);
}

HttpTransfer::~HttpTransfer()
{
    // The easy handle refers to the header list until it is cleaned up.
    if (handle())
        curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(m_headers);
}

size_t HttpTransfer::onData(char* data, size_t size, size_t count, void* self)
{
    auto* transfer = static_cast<HttpTransfer*>(self);
    transfer->m_body.insert(transfer->m_body.end(), data, data + size * count);
    // Any other count makes libcurl abort the transfer.
    return size * count;
}

void HttpTransfer::finish(CURLcode result, long status, const std::string& error)
{
    // A completed transfer with status 204 is a failure too, with the text "HTTP status 204".
    bool ok = result == CURLE_OK && status == 200;
    std::string text = error;
    if (result == CURLE_OK && status != 200)
        text = "HTTP status " + std::to_string(status);
    auto response = std::make_shared<HttpResponse>(
        std::move(m_request), ok, status, std::move(m_body), std::move(text));
    post([client = m_client, alive = m_clientAlive, response] {
        const HttpRequest& request = response->getHttpRequest();
        // Checked at delivery, since client or owner may go while the call is queued.
        if (alive.expired() || !request.ownerAlive() || !request.getResponseCallback())
            return;
        request.getResponseCallback()(client, response.get());
    });
}

} // namespace engine
