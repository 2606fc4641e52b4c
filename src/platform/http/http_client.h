#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dawnforge {

struct HttpOptions {
    long connect_timeout_ms = 5'000;
    long total_timeout_ms = 15'000;
    // A body larger than this aborts the download: a broken or hostile server must not be
    // able to exhaust the game's memory.
    size_t max_body_bytes = 8u << 20;
    // Extra certificate authorities to trust (a PEM file); empty: the system's only.
    std::string ca_file;
};

struct HttpResponse {
    bool ok = false;  // transfer complete, status 2xx, body within the limit
    long status = 0;  // HTTP status, 0 when there was no answer
    std::string body;
    std::string error;  // one line when !ok
};

// HTTP GET and POST over libcurl (opened on the first transfer): TLS certificates and host names
// are verified, only http and https are spoken (also after redirects), every transfer has a connect
// and a total time-out and a body size cap.
//
// The blocking calls are for tools and tests. The game uses the asynchronous ones: they
// never block a frame, and Poll() (once a frame, from the engine's thread) runs the
// transfers and delivers each result to its callback on that same thread.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResponse Get(const std::string& url);
    HttpResponse PostJson(const std::string& url, const std::string& json);

    uint64_t GetAsync(const std::string& url, Callback done);
    uint64_t PostJsonAsync(const std::string& url, const std::string& json, Callback done);
    void Poll();
    // Drops a transfer; its callback is never called.
    void Cancel(uint64_t id);
    size_t Pending() const;

    const HttpOptions& options() const { return options_; }

  private:
    struct Transfer;
    std::unique_ptr<Transfer> Prepare(const std::string& url, const std::string* post_json);
    uint64_t Start(std::unique_ptr<Transfer> t, Callback done);
    static int Perform(Transfer& t);
    static HttpResponse Finish(Transfer& t, int curl_code);

    HttpOptions options_;
    void* multi_ = nullptr;
    uint64_t next_id_ = 1;
    std::vector<std::unique_ptr<Transfer>> active_;
};

// True for an absolute http:// or https:// address (the only ones the game fetches or opens).
bool IsWebAddress(const std::string& url);

}  // namespace dawnforge
