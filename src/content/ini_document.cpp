/*
 * Turns the text of a settings-style file into sections of key and value strings, then hands those
 * values out as checked numbers, flags, words and choices. ParseIni cuts the text into lines, and
 * LineParser files entries under the last section opened. An IniReader then works on one section:
 * its getters find an entry, mark it as used and convert it. Finish has to come last, since it
 * reports the entries no getter has marked by then. Problems stop neither stage; they are added to
 * the caller's error list with a line and column counted from 1.
 */
#include "content/ini_document.h"

#include "content/tables/table_reader.h"

namespace dawnforge {

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// Returns a view into the characters of `s`, so the result is valid only as long as the text
// behind it. A string of nothing but blanks comes back empty.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into `s`, which Ints relies on to find the column of a bad number. A run of
// blanks separates like a single one, and a blank string gives no words.
std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && Blank(s[i])) ++i;
        size_t start = i;
        while (i < s.size() && !Blank(s[i])) ++i;
        // After trailing blanks `start` is already the end of `s`; this test keeps an empty word
        // out of the list.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// "#" starts a comment at the start of a line or after a blank, so colours like
// "66CC66" stay values.
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // Only the tail is cut off, so positions in the result are still positions in the written
        // line.
        if (line[i] == '#' && (i == 0 || Blank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

// Reads one line after another into the document; a bad line is reported and skipped.
class LineParser {
  public:
    LineParser(IniDocument& doc, std::vector<ContentError>& errors) : doc_(doc), errors_(errors) {}

    void Line(std::string_view line, int number) {
        number_ = number;
        // Tested before the comment is cut off, so a carriage return inside a comment is reported
        // too.
        if (size_t cr = line.find('\r'); cr != std::string_view::npos) {
            Fail(static_cast<int>(cr) + 1, "carriage return (save the file with LF line ends)");
            return;
        }
        line = StripComment(line);
        const size_t indent = line.find_first_not_of(" \t");
        // Empty, blank and comment-only lines end here without an error, so `body` has at least
        // one character for front().
        if (indent == std::string_view::npos) return;
        std::string_view body = TrimBlanks(line);
        if (body.front() == '[') {
            Header(body, static_cast<int>(indent) + 1);
        } else {
            // Entry gets the untrimmed line because it derives its columns from positions in it.
            Entry(line, indent);
        }
    }

  private:
    void Fail(int column, std::string message) {
        errors_.push_back({doc_.file, number_, column, std::move(message)});
    }

    void Header(std::string_view body, int column) {
        // A lone "[" fails here as well, which leaves at least two characters and keeps size() - 2
        // from wrapping around.
        if (body.back() != ']') {
            Fail(column, "section header must end with ']'");
            return;
        }
        auto words = SplitWords(body.substr(1, body.size() - 2));
        if (words.empty()) {
            Fail(column, "empty section header");
            return;
        }
        IniSection section;
        section.kind = std::string(words[0]);
        std::string_view rest = TrimBlanks(body.substr(1, body.size() - 2));
        // Only the first word is taken away, so blanks within the name survive: "[wave Green
        // Slime ]" gives kind "wave" and name "Green  Slime".
        rest = TrimBlanks(rest.substr(words[0].size()));
        section.name = std::string(rest);
        section.line = number_;
        doc_.sections.push_back(std::move(section));
    }

    void Entry(std::string_view line, size_t indent) {
        // The first '=' divides key from value; a further '=' belongs to the value.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            Fail(static_cast<int>(indent) + 1, "expected 'key = value' or a '[section]' header");
            return;
        }
        if (doc_.sections.empty()) {
            Fail(static_cast<int>(indent) + 1, "value outside any [section]");
            return;
        }
        IniEntry entry;
        entry.key = std::string(TrimBlanks(line.substr(0, eq)));
        std::string_view value = line.substr(eq + 1);
        size_t lead = 0;
        while (lead < value.size() && Blank(value[lead])) ++lead;
        entry.value = std::string(TrimBlanks(value));
        entry.line = number_;
        entry.key_column = static_cast<int>(indent) + 1;
        // `eq` counts from 0 and columns from 1. In "  hp = 20" the '=' is at 5 and one blank
        // leads the value, so the column is 5 + 1 + 1 + 1 = 8.
        entry.value_column = static_cast<int>(eq + 1 + lead) + 1;
        if (entry.key.empty()) {
            Fail(entry.key_column, "missing key before '='");
            return;
        }
        auto& entries = doc_.sections.back().entries;
        // The first setting of a key wins and a repeat is dropped, so a parsed section holds a key
        // at most once and lookups can stop at their first match.
        for (const auto& e : entries) {
            if (e.key == entry.key) {
                Fail(entry.key_column, "'" + entry.key +
                                           "' is set twice in this section (first on line " +
                                           std::to_string(e.line) + ")");
                return;
            }
        }
        entries.push_back(std::move(entry));
    }

    IniDocument& doc_;
    std::vector<ContentError>& errors_;
    int number_ = 0;
};

}  // namespace

IniDocument ParseIni(std::string_view text, std::string file, std::vector<ContentError>& errors) {
    IniDocument doc;
    doc.file = std::move(file);
    LineParser parser(doc, errors);
    int line_number = 0;
    size_t pos = 0;
    // A last line without a line feed is still read: `end` is then the text size and the next
    // `pos` lies beyond it. A line feed at the very end adds no empty line.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        parser.Line(text.substr(pos, end - pos), ++line_number);
        pos = end + 1;
    }
    return doc;
}

// Keeps references to the document, the section and the error list, so all three must outlive the
// reader. `used_` matches the entries by index, so the section must not gain or lose entries
// meanwhile.
IniReader::IniReader(const IniDocument& doc, const IniSection& section,
                     std::vector<ContentError>& errors)
    : doc_(doc), section_(section), errors_(errors), used_(section.entries.size(), false) {}

// Looks without marking the entry as used, so a key only tested with Has is still reported by
// Finish.
bool IniReader::Has(std::string_view key) const {
    for (const auto& e : section_.entries) {
        if (e.key == key) return true;
    }
    return false;
}

const IniEntry* IniReader::Find(std::string_view key) {
    for (size_t i = 0; i < section_.entries.size(); ++i) {
        if (section_.entries[i].key == key) {
            used_[i] = true;
            return &section_.entries[i];
        }
    }
    return nullptr;
}

void IniReader::Missing(std::string_view key) {
    std::string header =
        "[" + section_.kind + (section_.name.empty() ? "" : " " + section_.name) + "]";
    errors_.push_back(
        {doc_.file, section_.line, 1, header + ": '" + std::string(key) + "' is missing"});
}

// An absent key gives the section header's line and column 1, so Error can also be called for a
// key that was never written.
std::pair<int, int> IniReader::Where(std::string_view key) const {
    for (const auto& e : section_.entries) {
        if (e.key == key) return {e.line, e.value_column};
    }
    return {section_.line, 1};
}

void IniReader::Error(std::string_view key, std::string message) {
    auto [line, column] = Where(key);
    errors_.push_back({doc_.file, line, column, std::string(key) + ": " + std::move(message)});
}

// Both `lo` and `hi` are allowed values. The fallback serves only an absent key and is not checked
// against the range; a bad value gives `lo`. With a range of 1 to 5 and fallback 3, no entry gives
// 3, but "9" gives an error and 1.
int IniReader::Int(std::string_view key, int lo, int hi, std::optional<int> fallback) {
    const IniEntry* e = Find(key);
    if (!e) {
        if (fallback) return *fallback;
        Missing(key);
        return lo;
    }
    auto v = ParseInt32Cell(e->value);
    if (!v || *v < lo || *v > hi) {
        Error(key, "'" + e->value + "' is not a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi));
        return lo;
    }
    return *v;
}

float IniReader::Float(std::string_view key, float lo, float hi, std::optional<float> fallback) {
    const IniEntry* e = Find(key);
    if (!e) {
        if (fallback) return *fallback;
        Missing(key);
        return lo;
    }
    auto v = ParseFloatCell(e->value);
    if (!v || *v < lo || *v > hi) {
        Error(key, "'" + e->value + "' is not a number from " + std::to_string(lo) + " to " +
                       std::to_string(hi));
        return lo;
    }
    return *v;
}

// Only the exact lower-case words pass. "True" or an empty value is an error and gives false, even
// when the fallback is true.
bool IniReader::Bool(std::string_view key, std::optional<bool> fallback) {
    const IniEntry* e = Find(key);
    if (!e) {
        if (fallback) return *fallback;
        Missing(key);
        return false;
    }
    if (e->value == "true") return true;
    if (e->value == "false") return false;
    Error(key, "'" + e->value + "' is not true or false");
    return false;
}

// An entry with nothing after '=' counts as present, so it gives an empty string and not the
// fallback.
std::string IniReader::Text(std::string_view key, std::optional<std::string> fallback) {
    const IniEntry* e = Find(key);
    if (!e) {
        if (fallback) return *fallback;
        Missing(key);
        return {};
    }
    return e->value;
}

// Too few words are reported but still returned, so the result can be shorter than `min_count`.
std::vector<std::string> IniReader::Words(std::string_view key, size_t min_count) {
    const IniEntry* e = Find(key);
    if (!e) {
        Missing(key);
        return {};
    }
    std::vector<std::string> out;
    for (auto w : SplitWords(e->value)) out.emplace_back(w);
    if (out.size() < min_count) {
        Error(key, "needs at least " + std::to_string(min_count) + " entries");
    }
    return out;
}

// The result has `count` numbers in every case. A wrong number of words leaves all of them at
// `lo`, while a single bad word leaves only its own place at `lo`.
std::vector<int> IniReader::Ints(std::string_view key, size_t count, int lo, int hi) {
    const IniEntry* e = Find(key);
    std::vector<int> out(count, lo);
    if (!e) {
        Missing(key);
        return out;
    }
    auto words = SplitWords(e->value);
    if (words.size() != count) {
        Error(key, "needs exactly " + std::to_string(count) + " numbers, has " +
                       std::to_string(words.size()));
        return out;
    }
    for (size_t i = 0; i < count; ++i) {
        auto v = ParseInt32Cell(words[i]);
        if (!v || *v < lo || *v > hi) {
            // Points at the word itself, not the start of the value: with "10 x 30" at column 9,
            // "x" has offset 3 and is reported at column 12.
            const int column =
                e->value_column + static_cast<int>(words[i].data() - e->value.data());
            errors_.push_back({doc_.file, e->line, column,
                               std::string(key) + ": '" + std::string(words[i]) +
                                   "' is not a whole number from " + std::to_string(lo) + " to " +
                                   std::to_string(hi)});
            continue;
        }
        out[i] = *v;
    }
    return out;
}

// Unlike Int, a value outside the list gives the fallback if there is one, and index 0 otherwise.
// The result follows the order of `choices`, so reordering them changes its meaning.
int IniReader::Choice(std::string_view key, const std::vector<std::string_view>& choices,
                      std::optional<int> fallback) {
    const IniEntry* e = Find(key);
    if (!e) {
        if (fallback) return *fallback;
        Missing(key);
        return 0;
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        if (e->value == choices[i]) return static_cast<int>(i);
    }
    std::string all;
    for (auto c : choices) all += (all.empty() ? "" : ", ") + std::string(c);
    Error(key, "'" + e->value + "' is not one of " + all);
    return fallback.value_or(0);
}

// Returns `count` texts even after an error, cutting extra ones or adding empty ones. An empty
// value still makes one empty text, and "a||b" makes three.
std::vector<std::string> IniReader::Texts(std::string_view key, size_t count) {
    const IniEntry* e = Find(key);
    std::vector<std::string> out;
    if (!e) {
        Missing(key);
        return std::vector<std::string>(count);
    }
    std::string_view rest = e->value;
    while (true) {
        size_t bar = rest.find('|');
        out.emplace_back(TrimBlanks(rest.substr(0, bar)));
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    if (out.size() != count) {
        Error(key, "needs exactly " + std::to_string(count) + " texts separated by '|', has " +
                       std::to_string(out.size()));
        out.resize(count);
    }
    return out;
}

// Call it after the last getter, because a key not yet asked for at this point is reported as
// unknown.
void IniReader::Finish() {
    for (size_t i = 0; i < section_.entries.size(); ++i) {
        if (!used_[i]) {
            const auto& e = section_.entries[i];
            errors_.push_back({doc_.file, e.line, e.key_column,
                               "unknown key '" + e.key + "' in [" + section_.kind +
                                   (section_.name.empty() ? "" : " " + section_.name) + "]"});
        }
    }
}

}  // namespace dawnforge
