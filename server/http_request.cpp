/*
 * Turns the bytes a connection has received into an HttpRequest, and an HttpResponse into bytes to
 * send. Parse() finds the end of the headers and hands that part once to ParseHeaders(), which
 * fills request_ and content_length_; later calls only wait for the body. Once Parse() says
 * complete, the caller needs consumed() before Take(), because Take() clears the offsets it is
 * computed from. A failure is kept in the parser and repeated by every later Parse().
 */
#include "http_request.h"

#include <algorithm>
#include <charconv>

namespace dawnforge::server {

namespace {

// Folds ASCII letters only and ignores the locale, so other bytes compare as they are.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// RFC 9110's token characters, for methods and header names.
bool IsTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 maps A-Z onto a-z (0x41 becomes 0x61), so one range test covers both cases.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return IsTokenChar(static_cast<unsigned char>(c));
    });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Whether a comma-separated header value names `word` (Connection: keep-alive, close).
bool ListHas(std::string_view value, std::string_view word) {
    while (!value.empty()) {
        const size_t comma = value.find(',');
        // With no comma left, substr takes the whole rest, so the last word is compared before the
        // loop ends.
        if (EqualsNoCase(Trim(value.substr(0, comma)), word)) return true;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return false;
}

// The digit's value from 0 to 15, or -1 when the character is not hexadecimal.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
    // The scan is in arrival order, so a repeated header yields its first value.
    for (const auto& [k, v] : headers) {
        if (EqualsNoCase(k, name)) return v;
    }
    return {};
}

std::string HttpRequest::Query(const std::string& key) const {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

// Decodes in one pass, so an escape that decodes to a percent sign is not decoded again. On false,
// `out` holds only what came before the broken escape.
bool PercentDecode(std::string_view in, bool plus_is_space, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '%') {
            // Both digits must be inside the input: "%41" has i = 0 and size 3 and passes, "%4"
            // has size 2 and fails.
            if (i + 2 >= in.size()) return false;
            const int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            // For "%41", hi is 4 and lo is 1, giving 65, the letter A.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c == '+' && plus_is_space) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return true;
}

const char* ReasonPhrase(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 411:
            return "Length Required";
        case 413:
            return "Content Too Large";
        case 414:
            return "URI Too Long";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 503:
            return "Service Unavailable";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Unknown";
    }
}

std::string SerializeResponse(const HttpResponse& res, bool keep_alive) {
    std::string out;
    // The 160 is only a guess at the size of the status line and headers; the string still grows
    // when they are longer.
    out.reserve(160 + res.body.size());
    out += "HTTP/1.1 ";
    out += std::to_string(res.status);
    out += ' ';
    out += ReasonPhrase(res.status);
    out += "\r\nContent-Type: ";
    out += res.content_type;
    out += "\r\nContent-Length: ";
    // Counted in bytes; on a kept-alive connection this is how the client knows where the body
    // ends.
    out += std::to_string(res.body.size());
    out += keep_alive ? "\r\nConnection: keep-alive" : "\r\nConnection: close";
    for (const auto& [k, v] : res.headers) {
        out += "\r\n";
        out += k;
        out += ": ";
        out += v;
    }
    out += "\r\n\r\n";
    out += res.body;
    return out;
}

RequestParser::State RequestParser::Fail(int status, std::string message) {
    // A nonzero status also marks the parser as failed, so `status` must not be 0.
    error_status_ = status;
    error_message_ = std::move(message);
    return State::kError;
}

RequestParser::State RequestParser::Parse(std::string_view buffer) {
    if (error_status_ != 0) return State::kError;
    // 0 means the headers are not parsed yet. Afterwards header_end_ is an offset into `buffer`,
    // so until Take() each call must pass the same bytes from the same start, with new ones only
    // appended.
    if (header_end_ == 0) {
        // A client may send blank lines between requests; they are not part of one.
        size_t start = 0;
        while (start < buffer.size() && (buffer[start] == '\r' || buffer[start] == '\n')) ++start;
        if (start > 0 && start == buffer.size()) {
            if (start > 64) return Fail(400, "the request is only blank lines");
            return State::kNeedMore;
        }
        const size_t end = buffer.find("\r\n\r\n", start);
        const size_t lf_end = buffer.find("\n\n", start);
        size_t head_end = std::string_view::npos, blank = 0;
        // Lines may end in CRLF or bare LF, and the blank line that comes first wins. Otherwise a
        // body containing the other form could be taken for part of the headers.
        if (end != std::string_view::npos && (lf_end == std::string_view::npos || end < lf_end)) {
            head_end = end;
            blank = 4;
        } else if (lf_end != std::string_view::npos) {
            head_end = lf_end;
            blank = 2;
        }
        if (head_end == std::string_view::npos) {
            // Checked while the end is still missing too, so headers that never finish cannot grow
            // the buffer without bound. Leading blank lines are not counted.
            if (buffer.size() - start > limits_.max_header_bytes) {
                return Fail(431, "the request's headers are too large");
            }
            return State::kNeedMore;
        }
        if (head_end - start > limits_.max_header_bytes) {
            return Fail(431, "the request's headers are too large");
        }
        // Success comes back as kNeedMore, so only kError is tested here. header_end_ stays 0
        // after a failure.
        if (State s = ParseHeaders(buffer.substr(start, head_end - start)); s == State::kError) {
            return s;
        }
        // For "GET / HTTP/1.1", "Content-Length: 5" and a blank line, all with CRLF, head_end is
        // 14 + 2 + 17 = 33 and header_end_ is 37; with its body the request is complete at 42
        // bytes.
        header_end_ = head_end + blank;
    }
    if (buffer.size() < header_end_ + content_length_) return State::kNeedMore;
    request_.body.assign(buffer.substr(header_end_, content_length_));
    return State::kComplete;
}

RequestParser::State RequestParser::ParseHeaders(std::string_view head) {
    // Cuts the next line off `head` without its ending. The last line has no LF, since Parse()
    // left the blank line out, and then takes all that remains.
    auto next_line = [&head]() {
        const size_t lf = head.find('\n');
        std::string_view line = head.substr(0, lf);
        head = lf == std::string_view::npos ? std::string_view() : head.substr(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };

    // METHOD SP TARGET SP HTTP/1.x
    const std::string_view line = next_line();
    const size_t sp1 = line.find(' ');
    // A missing first space is passed on as npos, because npos + 1 would wrap to 0 and search from
    // the start.
    const size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    // Exactly two spaces are allowed, so "GET  / HTTP/1.1" with a doubled space is refused.
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos) {
        return Fail(400, "the request line is malformed");
    }
    const std::string_view method = line.substr(0, sp1);
    const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string_view version = line.substr(sp2 + 1);
    if (!IsToken(method)) return Fail(400, "the request line is malformed");
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        if (version.starts_with("HTTP/")) return Fail(505, "only HTTP/1.1 is served");
        return Fail(400, "the request line is malformed");
    }
    if (target.size() > limits_.max_target_bytes) return Fail(414, "the address is too long");
    if (target.empty() || target.front() != '/') return Fail(400, "the address must start with /");
    for (unsigned char c : target) {
        if (c <= 0x20 || c >= 0x7f) return Fail(400, "the address has characters it may not");
    }
    request_.method.assign(method);
    const size_t question = target.find('?');
    // The target is split at the question mark before decoding, so an escaped "%3F" stays part of
    // the path. A plus sign is literal here and a space only in the query.
    if (!PercentDecode(target.substr(0, question), false, request_.path)) {
        return Fail(400, "the address has a broken %-escape");
    }
    if (question != std::string_view::npos) {
        std::string_view q = target.substr(question + 1);
        while (!q.empty()) {
            const size_t amp = q.find('&');
            const std::string_view pair = q.substr(0, amp);
            const size_t eq = pair.find('=');
            std::string key, value;
            if (!PercentDecode(pair.substr(0, eq), true, key) ||
                (eq != std::string_view::npos &&
                 !PercentDecode(pair.substr(eq + 1), true, value))) {
                return Fail(400, "the query has a broken %-escape");
            }
            // emplace leaves an existing key alone: "a=1&a=2" keeps 1. A name without "=" gets an
            // empty value, and empty names are dropped.
            if (!key.empty()) request_.query.emplace(std::move(key), std::move(value));
            if (amp == std::string_view::npos) break;
            q.remove_prefix(amp + 1);
        }
    }

    bool have_length = false;
    // HTTP/1.0 closes by default and HTTP/1.1 stays open; a Connection header can change either.
    bool close = version == "HTTP/1.0";
    while (!head.empty()) {
        const std::string_view h = next_line();
        if (h.empty()) break;
        if (h.front() == ' ' || h.front() == '\t') return Fail(400, "folded headers are not taken");
        const size_t colon = h.find(':');
        // A space is not a token character, so "Host : a" fails here, as does an empty name.
        if (colon == std::string_view::npos || !IsToken(h.substr(0, colon))) {
            return Fail(400, "a header is malformed");
        }
        const std::string_view value = Trim(h.substr(colon + 1));
        for (unsigned char c : value) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) return Fail(400, "a header is malformed");
        }
        if (request_.headers.size() >= limits_.max_headers) {
            return Fail(431, "the request has too many headers");
        }
        std::string name(h.substr(0, colon));
        // Lowered once, so the comparisons below can be exact.
        for (char& c : name) c = Lower(c);
        if (name == "content-length") {
            size_t n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be digits that fit a size_t: "+5", "5, 5" and a number that
            // overflows all fail. A repeated header passes only if it gives the same number.
            if (value.empty() || ec != std::errc{} || end != value.data() + value.size()) {
                return Fail(400, "Content-Length is not a number");
            }
            if (have_length && n != content_length_) return Fail(400, "two Content-Lengths");
            have_length = true;
            content_length_ = n;
        } else if (name == "transfer-encoding") {
            // The body is measured by Content-Length alone, so a chunked one has no length the
            // parser could use.
            return Fail(411, "send the body with a Content-Length");
        } else if (name == "connection") {
            if (ListHas(value, "close")) close = true;
            if (ListHas(value, "keep-alive")) close = false;
        } else if (name == "expect") {
            if (!EqualsNoCase(value, "100-continue")) return Fail(400, "unknown expectation");
            expects_continue_ = true;
        }
        request_.headers.emplace_back(std::move(name), std::string(value));
    }
    // Refused as soon as the headers are in, before the body is awaited. Without a Content-Length
    // the length is 0 and the body empty.
    if (content_length_ > limits_.max_body_bytes) return Fail(413, "the request is too large");
    request_.keep_alive = !close;
    // The headers are good; Parse() goes on to decide whether the body has arrived.
    return State::kNeedMore;
}

HttpRequest RequestParser::Take() {
    HttpRequest out = std::move(request_);
    // A moved-from request has unspecified contents, so it is reset to keep old headers or query
    // values out of the next one. The caller still has to drop the consumed bytes from its buffer.
    request_ = {};
    header_end_ = 0;
    content_length_ = 0;
    expects_continue_ = false;
    return out;
}

}  // namespace dawnforge::server
