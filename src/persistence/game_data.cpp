/*
 * Converts a GameData record to JSON text and back, with ForEachField supplying the member names
 * and fields in both directions. Writing picks a WriteValue overload by field type and appends to
 * one string. Reading first scans the text with LengthGuard, which refuses oversized arrays and
 * texts before a document is built, then parses it and checks each member through the matching
 * ReadValue. A field type needs an overload on both sides. The caller's record is replaced only
 * when every step has succeeded.
 */
#include "persistence/game_data.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace dawnforge {

namespace {

// ---- writing: by hand, straight into one string (the save path runs after most actions).

void WriteString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <class T>
void WriteNumber(std::string& out, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // JSON has no NaN or infinity; a record never holds them on purpose.
        if (!std::isfinite(value)) value = 0;
    }
    // 40 characters hold the longest int64_t or shortest-form double. to_chars adds no terminating
    // zero, so the text is appended up to r.ptr.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value);  // shortest text that reads back
    out.append(buf, r.ptr);
}

void WriteValue(std::string& out, int32_t v) {
    WriteNumber(out, v);
}
void WriteValue(std::string& out, int64_t v) {
    WriteNumber(out, v);
}
void WriteValue(std::string& out, float v) {
    WriteNumber(out, v);
}
void WriteValue(std::string& out, double v) {
    WriteNumber(out, v);
}
void WriteValue(std::string& out, bool v) {
    out += v ? "true" : "false";
}
// An absent text is written as null and an empty one as "", so the two remain distinct when read
// back.
void WriteValue(std::string& out, const std::optional<std::string>& v) {
    if (v) {
        WriteString(out, *v);
    } else {
        out += "null";
    }
}
void WriteValue(std::string& out, const ItemEntry& v) {
    out += "{\"INDEX\":";
    WriteNumber(out, v.INDEX);
    out += ",\"PLUS\":";
    WriteNumber(out, v.PLUS);
    out += '}';
}
template <class T>
void WriteValue(std::string& out, const std::vector<T>& v) {
    out += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        // The cast turns whatever a vector<bool> hands back into a plain bool, so that the bool
        // overload is chosen.
        WriteValue(out, static_cast<T>(v[i]));
    }
    out += ']';
}

// ---- reading: parse with nlohmann, then check every member's type before assigning.

using Json = nlohmann::json;

template <class Int>
bool ReadInt(const Json& j, Int& into) {
    // The parser stores non-negative whole numbers as unsigned, so they are compared with the
    // upper limit first. For an int32_t, 3000000000 exceeds 2147483647 and is refused instead of
    // wrapping. Negative numbers take the signed path below, and numbers with a fraction or
    // exponent are refused.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
        into = static_cast<Int>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    auto s = j.get<int64_t>();
    if (s < std::numeric_limits<Int>::min() || s > std::numeric_limits<Int>::max()) return false;
    into = static_cast<Int>(s);
    return true;
}

bool ReadValue(const Json& j, int32_t& v) {
    return ReadInt(j, v);
}
bool ReadValue(const Json& j, int64_t& v) {
    return ReadInt(j, v);
}
// A number too large for its field is not something we wrote: reject it rather than keep
// an infinity that cannot be written back.
bool ReadValue(const Json& j, double& v) {
    // Whole numbers are accepted too, because the writer's shortest form of 5.0 is "5", which the
    // parser reads as an integer.
    if (!j.is_number()) return false;
    v = j.get<double>();
    return std::isfinite(v);
}
bool ReadValue(const Json& j, float& v) {
    double d = 0;
    // The range is checked as a double before narrowing: 1e39 fits a double but not a float, so it
    // is refused.
    if (!ReadValue(j, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    v = static_cast<float>(d);
    return true;
}
bool ReadValue(const Json& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}
bool ReadValue(const Json& j, std::optional<std::string>& v) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
bool ReadValue(const Json& j, ItemEntry& v) {
    if (!j.is_object()) return false;
    // A missing member keeps the value v already has; one that is present but not a fitting
    // integer fails the whole entry.
    if (auto it = j.find("INDEX"); it != j.end() && !ReadInt(*it, v.INDEX)) return false;
    if (auto it = j.find("PLUS"); it != j.end() && !ReadInt(*it, v.PLUS)) return false;
    return true;
}
template <class T>
bool ReadValue(const Json& j, std::vector<T>& v) {
    if (!j.is_array()) return false;
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        // Each element is read into a local because an entry of a vector<bool> cannot be bound to
        // a bool reference. The result is built aside, so a bad element leaves v unchanged.
        T element{};
        if (!ReadValue(j[i], element)) return false;
        out[i] = element;
    }
    v = std::move(out);
    return true;
}

// Counts array elements while the text is scanned, before anything is built, and stops at
// the first array that is too long.
class LengthGuard : public nlohmann::json_sax<Json> {
  public:
    explicit LengthGuard(size_t max_text) : max_text_(max_text) {}

    // Set only when a limit is exceeded. ReadRecord tells a refusal by this text, so each limit
    // has to fill it before returning false.
    std::string why;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& s) override {
        // The limit counts bytes of the decoded value, not of its escaped form. Member names go
        // through key() and are not measured.
        if (s.size() > max_text_) {
            why = "the member '" + member_ + "' has a text longer than " +
                  std::to_string(max_text_) + " characters, the most a record may hold";
            return false;
        }
        return Value();
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        // The new container is counted as an element of its parent before it is pushed. For
        // [[1,2],[3]] the outer array reaches 2, and the inner ones 2 and 1.
        if (!Value()) return false;
        open_.push_back(kObject);
        return true;
    }
    bool key(string_t& k) override {
        // Only names at the outermost level are kept, so a refusal deep inside a nested value
        // still names the record member that holds it.
        if (open_.size() == 1) member_ = k;
        return true;
    }
    bool end_object() override {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (!Value()) return false;
        open_.push_back(0);
        return true;
    }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Broken JSON ends the scan with why still empty; the full parse in ReadRecord then
        // reports it.
        return false;
    }

  private:
    static constexpr size_t kObject = SIZE_MAX;
    bool Value() {
        // Values at the top level or directly inside an object are not counted; only array
        // elements are limited.
        if (open_.empty() || open_.back() == kObject) return true;
        if (++open_.back() <= kMaxRecordArrayLength) return true;
        why = "the member '" + member_ + "' has more than " +
              std::to_string(kMaxRecordArrayLength) + " elements, the most a record may hold";
        return false;
    }
    std::vector<size_t> open_;  // per open container: elements so far, or kObject
    std::string member_;
    size_t max_text_;
};

bool ReadRecord(std::string_view json, GameData& into, std::string* why, size_t max_text);

}  // namespace

std::string ToJsonText(const GameData& data) {
    std::string out;
    out.reserve(64 * 1024);
    out += '{';
    bool first = true;
    ForEachField(data, [&](std::string_view name, const auto& field) {
        if (!first) out += ',';
        first = false;
        WriteString(out, name);
        out += ':';
        WriteValue(out, field);
    });
    out += '}';
    return out;
}

bool FromJsonText(std::string_view json, GameData& into, std::string* why) {
    // SIZE_MAX turns off the text limit for this path, while the array limit still applies.
    return ReadRecord(json, into, why, SIZE_MAX);
}

bool FromImportedJsonText(std::string_view json, GameData& into, std::string* why) {
    return ReadRecord(json, into, why, kMaxImportedTextLength);
}

namespace {

bool ReadRecord(std::string_view json, GameData& into, std::string* why, size_t max_text) {
    LengthGuard guard(max_text);
    // The return value is not used, since only guard.why marks a refusal. Text after the first
    // JSON value is let through here and rejected by the stricter parse that follows.
    Json::sax_parse(json, &guard, nlohmann::json::input_format_t::json, /*strict=*/false);
    if (!guard.why.empty()) {
        if (why != nullptr) *why = guard.why;
        return false;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // meets the same refusal as a bare array or number.
    Json doc = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        if (why != nullptr) *why = "the text is not a JSON object";
        return false;
    }
    // Filling starts from a fresh record, so members missing from the text take their defaults,
    // not the old values in into. Members the record does not know are ignored.
    GameData d;
    bool ok = true;
    ForEachField(d, [&](std::string_view name, auto& field) {
        // After the first failure the remaining fields are skipped, so why names the first bad
        // member. Its message also covers numbers out of range.
        if (!ok) return;
        auto it = doc.find(name);
        if (it == doc.end()) return;
        ok = ReadValue(*it, field);
        if (!ok && why != nullptr)
            *why = "the member '" + std::string(name) + "' has the wrong type";
    });
    if (!ok) return false;
    into = std::move(d);
    return true;
}

}  // namespace

}  // namespace dawnforge
