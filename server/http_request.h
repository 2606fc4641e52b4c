#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dawnforge::server {

// One HTTP/1.1 request as the front read it: the path percent-decoded, header names in
// lower case.
struct HttpRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;  // the first value of each name
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool keep_alive = true;
    // Set by the front: who sent it (the proxy's word for it when the peer is a trusted
    // proxy), and by the router: the pattern's groups.
    std::string client;
    std::vector<std::string> matches;

    // The first header of that name (any case), or "".
    std::string Header(std::string_view name) const;
    bool HasQuery(const std::string& key) const { return query.count(key) != 0; }
    std::string Query(const std::string& key) const;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;  // beyond the ones above
};

// The status line and headers and the body, ready to send.
std::string SerializeResponse(const HttpResponse& res, bool keep_alive);
const char* ReasonPhrase(int status);

struct ParserLimits {
    size_t max_header_bytes = 16u << 10;  // request line and headers
    size_t max_target_bytes = 8u << 10;
    size_t max_headers = 100;
    size_t max_body_bytes = 1u << 20;
};

// Reads one request at a time from the front of what a connection has received so far.
// Parse() is called again with the grown buffer until it says complete or error; the
// headers are parsed once, when their end first arrives.
class RequestParser {
  public:
    enum class State { kNeedMore, kComplete, kError };

    explicit RequestParser(ParserLimits limits = {}) : limits_(limits) {}

    State Parse(std::string_view buffer);

    bool headers_done() const { return header_end_ != 0; }
    bool expects_continue() const { return expects_continue_; }
    // For kError: the status to answer with and a line for the client.
    int error_status() const { return error_status_; }
    const std::string& error_message() const { return error_message_; }
    // For kComplete: how many bytes of the buffer the request took.
    size_t consumed() const { return header_end_ + content_length_; }

    // The complete request; the parser is ready for the next one.
    HttpRequest Take();

  private:
    State Fail(int status, std::string message);
    State ParseHeaders(std::string_view head);

    ParserLimits limits_;
    HttpRequest request_;
    size_t header_end_ = 0;  // 0 until the blank line has arrived
    size_t content_length_ = 0;
    bool expects_continue_ = false;
    int error_status_ = 0;
    std::string error_message_;
};

// "%41b+c" -> "Ab c" (with `plus_is_space`); false for a broken escape.
bool PercentDecode(std::string_view in, bool plus_is_space, std::string& out);

}  // namespace dawnforge::server
