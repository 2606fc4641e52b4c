/*
 * Fetches web addresses over libcurl, either blocking or driven by Poll. Prepare builds a Transfer
 * holding all that libcurl points to, and Finish turns its end state into an HttpResponse; both
 * styles share these two. An asynchronous transfer goes through Start into active_ and the multi
 * handle, and stays there until Poll delivers it or Cancel drops it. Start-up failures travel the
 * same way, as a Transfer with no easy handle, so callers get them as ordinary responses.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <cctype>

#include "platform/http/curl_api.h"

namespace dawnforge {

namespace {

// The cast to unsigned char matters: tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    const std::string l = Lower(url.substr(0, 8));
    const bool http = l.starts_with("http://") && url.size() > 7;
    const bool https = l.starts_with("https://") && url.size() > 8;
    if (!http && !https) return false;
    // No spaces or control characters: an address is one word.
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// One request with its buffers. libcurl holds raw pointers to this object, to `error` and to
// `post`, so it lives on the heap and must not move; active_ moves only the owning pointer.
struct HttpClient::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    const CurlApi* curl = nullptr;
    std::string body;
    std::string post;
    size_t limit = 0;
    bool too_big = false;
    std::string failed;  // why the transfer could not even start
    char error[CURL_ERROR_SIZE] = {};
    Callback done;
    ~Transfer() {
        // The handle goes first because it still refers to the header list. If it was added to the
        // multi handle, it must have been removed from there before this runs.
        if (easy) curl->easy_cleanup(easy);
        if (headers) curl->slist_free_all(headers);
    }
};

// Never returns null. On failure `failed` is set and `easy` stays null, the sign the other methods
// test for.
std::unique_ptr<HttpClient::Transfer> HttpClient::Prepare(const std::string& url,
                                                          const std::string* post_json) {
    auto t = std::make_unique<Transfer>();
    t->limit = options_.max_body_bytes;
    std::string why;
    t->curl = LoadCurl(&why);
    if (!t->curl) {
        t->failed = "no HTTP: " + why;
        return t;
    }
    const CurlApi& curl = *t->curl;
    t->easy = curl.easy_init();
    if (!t->easy) {
        t->failed = "cannot start a transfer";
        return t;
    }
    CURL* e = t->easy;
    SetTransferBasics(curl, e, url, "http,https", options_.ca_file, options_.connect_timeout_ms,
                      options_.total_timeout_ms, t->error);
    curl.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Refuses a body up front when the server announces a length above the limit; libcurl then
    // reports CURLE_FILESIZE_EXCEEDED.
    curl.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
    curl.easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // whatever libcurl can decode
    // The size cap must also hold for bodies sent without a length (chunked): stop
    // writing, and fail, the moment the body passes it.
    curl.easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // The unary plus turns the lambda into a plain function pointer, which a C callback option
    // needs. The bytes arrive already decoded, so the limit counts the unpacked size.
    curl.easy_setopt(
        e, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* tr = static_cast<Transfer*>(user);
            const size_t n = size * count;
            if (tr->body.size() + n > tr->limit) {
                tr->too_big = true;
                return 0;
            }
            tr->body.append(data, n);
            return n;
        });
    if (post_json != nullptr) {
        // Copied because libcurl keeps only the pointer and an asynchronous caller's string may be
        // gone before the data is sent.
        t->post = *post_json;
        t->headers = curl.slist_append(t->headers, "Content-Type: application/json");
        curl.easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl.easy_setopt(e, CURLOPT_POSTFIELDS, t->post.c_str());
        curl.easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->post.size()));
    }
    return t;
}

// Meant to run once per transfer, as it moves the body out. The status is kept even on failure: a
// 404 gives ok false, status 404, "HTTP status 404" and an empty body.
HttpResponse HttpClient::Finish(Transfer& t, int code) {
    HttpResponse r;
    if (!t.failed.empty()) {
        r.error = t.failed;
        return r;
    }
    t.curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Both ways of hitting the limit, the announced length and the running count, get the same
    // message.
    if (t.too_big || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the answer is larger than " + std::to_string(t.limit) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = t.error[0] ? t.error : t.curl->easy_strerror(static_cast<CURLcode>(code));
    } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP status " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    r.body = std::move(t.body);
    if (!r.ok) r.body.clear();
    return r;
}

HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {}

HttpClient::~HttpClient() {
    if (multi_) {
        const CurlApi& curl = *LoadCurl();
        // Handles leave the multi handle first, then are freed with their transfers, and the multi
        // handle goes last. Waiting callbacks are dropped without being called.
        for (auto& t : active_) {
            if (t->easy) curl.multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
        }
        active_.clear();
        curl.multi_cleanup(static_cast<CURLM*>(multi_));
    }
}

// A transfer that could not start has its answer, the error, at once.
int HttpClient::Perform(Transfer& t) {
    return t.easy ? t.curl->easy_perform(t.easy) : CURLE_FAILED_INIT;
}

HttpResponse HttpClient::Get(const std::string& url) {
    auto t = Prepare(url, nullptr);
    return Finish(*t, Perform(*t));
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& json) {
    auto t = Prepare(url, &json);
    return Finish(*t, Perform(*t));
}

uint64_t HttpClient::GetAsync(const std::string& url, Callback done) {
    auto t = Prepare(url, nullptr);
    return Start(std::move(t), std::move(done));
}

uint64_t HttpClient::PostJsonAsync(const std::string& url, const std::string& json, Callback done) {
    auto t = Prepare(url, &json);
    return Start(std::move(t), std::move(done));
}

// Does not run the callback, even for a transfer that failed in Prepare; Poll does that later, so
// the caller has the id first. Ids start at 1.
uint64_t HttpClient::Start(std::unique_ptr<Transfer> t, Callback done) {
    t->id = next_id_++;
    t->done = std::move(done);
    if (t->easy) {
        const CurlApi& curl = *t->curl;
        if (!multi_) multi_ = curl.multi_init();
        // Lets Poll get from a finished easy handle back to its Transfer.
        curl.easy_setopt(t->easy, CURLOPT_PRIVATE, t.get());
        curl.multi_add_handle(static_cast<CURLM*>(multi_), t->easy);
    }
    active_.push_back(std::move(t));
    return active_.back()->id;
}

void HttpClient::Poll() {
    if (active_.empty()) return;
    // Transfers that never started are answered first, as a finished one would be.
    for (auto it = active_.begin(); it != active_.end();) {
        if ((*it)->easy) {
            ++it;
            continue;
        }
        // Taken out of the list before the callback, which may call Start or Cancel and so change
        // active_.
        std::unique_ptr<Transfer> t = std::move(*it);
        it = active_.erase(it);
        const HttpResponse r = Finish(*t, CURLE_FAILED_INIT);
        if (t->done) t->done(r);
        // One failed start is answered per call, and the network is not driven in that call. With
        // two failed starts and one running download, the download advances on the third Poll.
        return;  // the callback may have changed the list
    }
    if (!multi_) return;
    const CurlApi& curl = *LoadCurl();
    auto* m = static_cast<CURLM*>(multi_);
    int running = 0;
    // Does whatever work is ready and returns without waiting, which keeps the frame from
    // blocking.
    curl.multi_perform(m, &running);
    int left = 0;
    while (CURLMsg* msg = curl.multi_info_read(m, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Read before the handle is removed, because removal invalidates the message.
        const int code = msg->data.result;
        curl.multi_remove_handle(m, msg->easy_handle);
        auto it = std::find_if(active_.begin(), active_.end(),
                               [raw](const auto& t) { return t.get() == raw; });
        if (it == active_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        active_.erase(it);
        HttpResponse r = Finish(*t, code);
        // The callback may start new transfers or destroy what asked; it runs last.
        if (t->done) t->done(r);
    }
}

// An unknown or already delivered id does nothing. The handle must leave the multi handle before
// erase destroys the transfer.
void HttpClient::Cancel(uint64_t id) {
    auto it =
        std::find_if(active_.begin(), active_.end(), [id](const auto& t) { return t->id == id; });
    if (it == active_.end()) return;
    if ((*it)->easy) LoadCurl()->multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
    active_.erase(it);
}

size_t HttpClient::Pending() const {
    // Counts failed starts too, until Poll has answered them.
    return active_.size();
}

}  // namespace dawnforge
