#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/content_error.h"

namespace dawnforge {

// The readable format of the content that is not a table (settings, templates,
// line-ups): sections "[kind name]" holding "key = value" lines; "#" starts a comment at
// the start of a line or after a blank. Every entry remembers where it was written, so a
// bad value is reported at its own line and column.
struct IniEntry {
    std::string key;
    std::string value;
    int line = 0;
    int key_column = 0;
    int value_column = 0;
};

struct IniSection {
    std::string kind;  // first word inside the brackets
    std::string name;  // the rest, trimmed ("" when there is none)
    int line = 0;
    std::vector<IniEntry> entries;
};

struct IniDocument {
    std::string file;
    std::vector<IniSection> sections;
};

// Parses `text`; syntax problems go to `errors` and the offending lines are skipped.
IniDocument ParseIni(std::string_view text, std::string file, std::vector<ContentError>& errors);

// Typed access to one section. Each getter reports a missing key or a bad value to the
// error list (at the section's or the value's position) and returns a harmless default;
// `Finish` reports keys nobody asked for, which are nearly always typos.
class IniReader {
  public:
    IniReader(const IniDocument& doc, const IniSection& section, std::vector<ContentError>& errors);

    bool Has(std::string_view key) const;
    int Int(std::string_view key, int lo, int hi, std::optional<int> fallback = std::nullopt);
    float Float(std::string_view key, float lo, float hi,
                std::optional<float> fallback = std::nullopt);
    bool Bool(std::string_view key, std::optional<bool> fallback = std::nullopt);
    std::string Text(std::string_view key, std::optional<std::string> fallback = std::nullopt);
    // Blank-separated words.
    std::vector<std::string> Words(std::string_view key, size_t min_count = 1);
    // Blank-separated whole numbers, exactly `count` of them.
    std::vector<int> Ints(std::string_view key, size_t count, int lo, int hi);
    // One of `choices`; returns its index.
    int Choice(std::string_view key, const std::vector<std::string_view>& choices,
               std::optional<int> fallback = std::nullopt);
    // '|'-separated texts (names with blanks in them).
    std::vector<std::string> Texts(std::string_view key, size_t count);

    // Where a key's value stands, for checks made after reading (0, 0 when absent).
    std::pair<int, int> Where(std::string_view key) const;
    void Error(std::string_view key, std::string message);
    void Finish();

  private:
    const IniEntry* Find(std::string_view key);
    void Missing(std::string_view key);

    const IniDocument& doc_;
    const IniSection& section_;
    std::vector<ContentError>& errors_;
    std::vector<bool> used_;
};

}  // namespace dawnforge
