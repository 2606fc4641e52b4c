/*
 * Cuts the text of a comma-separated table into lines and cells, and turns cells into numbers or
 * strings. ReadTable walks the text once and hands each data row to a callback as views into that
 * text. A callback can wrap the row in a CsvRow, whose typed calls take the cells from left to
 * right. Bad input is reported by value: the converters return an empty optional, while CsvRow
 * returns a zero or empty value and keeps the first error. ReadTable turns the cell index of such
 * an error into a line and column.
 */
#include "content/tables/table_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dawnforge {

namespace {

// The white space the number conversions accept around a value (tab to carriage return
// and blank), so a table saved with CRLF line ends still reads its numbers.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A cell as it can be shown in a one-line message.
std::string Quote(std::string_view cell) {
    std::string out = "\"";
    for (char c : cell.substr(0, 40)) {
        // A CRLF file leaves a carriage return in the last cell of a row; spelled out, it can be
        // seen in the message.
        if (c == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += '?';
        } else {
            out += c;
        }
    }
    if (cell.size() > 40) out += "...";
    return out + "\"";
}

}  // namespace

std::optional<ContentError> TableReader::ReadTable(std::string_view csvFile,
                                                   const RowCallback& addDictionary,
                                                   std::string_view file,
                                                   std::vector<ContentError>* every_error,
                                                   int* current_line) {
    // Both vectors are reused from row to row, so the span a callback receives holds only until it
    // returns.
    std::vector<std::string_view> cells;
    std::vector<int> starts;  // column of each cell, for messages
    std::optional<ContentError> first;
    auto report = [&](int line, int column, std::string message) {
        ContentError e{std::string(file), line, column, std::move(message)};
        // The copy has to come before the move below, which empties `e`.
        if (every_error) {
            every_error->push_back(e);
        }
        if (!first) first = std::move(e);
    };

    size_t pos = 0;
    int line_number = 0;
    // The bound is inclusive so that an empty text still gets one pass and is reported as such,
    // and so that the empty piece after a final line feed is seen and dropped. For "A\n" the
    // second pass starts at 2, the size of the text.
    while (pos <= csvFile.size()) {
        size_t end = csvFile.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last) end = csvFile.size();
        std::string_view line = csvFile.substr(pos, end - pos);
        ++line_number;
        pos = end + 1;
        if (last && line.empty() && line_number > 1) break;  // text ends with a line feed
        if (line_number == 1) {
            if (last && line.empty()) {
                report(1, 1, "the table is empty (it needs at least its header line)");
                return first;
            }
            continue;  // the header is never data, whatever it holds
        }
        if (line.empty() || line == "\r") {
            report(line_number, 1, "empty line (every line after the header is a row)");
            if (!every_error) return first;
            continue;
        }
        cells.clear();
        starts.clear();
        size_t cell_start = 0;
        // A comma at the end of the line yields one more, empty cell. For "7,abc,3" the cells
        // start at columns 1, 3 and 7, counted in bytes.
        while (true) {
            size_t comma = line.find(',', cell_start);
            starts.push_back(static_cast<int>(cell_start) + 1);
            if (comma == std::string_view::npos) {
                cells.push_back(line.substr(cell_start));
                break;
            }
            cells.push_back(line.substr(cell_start, comma - cell_start));
            cell_start = comma + 1;
        }
        // Set before the callback runs, so the callback can already store the line of its row.
        if (current_line) *current_line = line_number;
        if (auto bad = addDictionary(cells)) {
            // A short row names the cell one past its last, which has no start; the error then
            // points just behind the end of the line.
            const int column = bad->cell >= 0 && bad->cell < static_cast<int>(starts.size())
                                   ? starts[static_cast<size_t>(bad->cell)]
                                   : static_cast<int>(line.size()) + 1;
            report(line_number, column, std::move(bad->message));
            if (!every_error) return first;
        }
        if (last) break;
    }
    return first;
}

std::optional<int32_t> ParseInt32Cell(std::string_view cell) {
    std::string_view s = Trim(cell);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The length limit keeps the sum below far inside int64. It counts leading zeros too, so
    // twelve digits are refused whatever their value.
    if (s.empty() || s.size() > 11) return std::nullopt;
    int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The sign is applied before the range check, which lets -2147483648 through although
    // 2147483648 alone would not fit.
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<uint8_t> ParseByteCell(std::string_view cell) {
    // Going through int32 lets 256 or -1 be refused instead of wrapping round in the narrowing
    // cast.
    auto v = ParseInt32Cell(cell);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return static_cast<uint8_t>(*v);
}

std::optional<float> ParseFloatCell(std::string_view cell) {
    std::string_view s = Trim(cell);
    // from_chars takes a leading minus but no leading plus, so the plus is removed by hand.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    // Only plain decimal notation: from_chars would also take "inf", "nan" and hex.
    for (char c : s) {
        const bool ok =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
        if (!ok) return std::nullopt;
    }
    float value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops quietly at the first character it cannot use: "1.5.2" gives 1.5 with the
    // pointer short of the end, so the pointer must be checked as well as the error code.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string_view> CsvRow::Next(const char* type) {
    // The index moves on even when the call fails, so `next_ - 1` in the typed readers is the cell
    // just asked for.
    const int cell = next_++;
    if (error_) return std::nullopt;
    // With three cells in the row, the fourth call asks for cell 3 and fails with index 3, one
    // past the last.
    if (cell >= static_cast<int>(cells_.size())) {
        const char* name = cell < count_ ? names_[cell] : "?";
        Fail(static_cast<int>(cells_.size()),
             "short row: " + std::to_string(cells_.size()) + " cells, but cell " +
                 std::to_string(cell) + " (" + name + ", " + type + ") is missing; the row needs " +
                 std::to_string(count_) + " cells");
        return std::nullopt;
    }
    return cells_[static_cast<size_t>(cell)];
}

void CsvRow::Fail(int cell, std::string message) {
    // Only the first failure is kept, because a missing or wrong cell often makes the later ones
    // meaningless.
    if (!error_) error_ = CellError{cell, std::move(message)};
}

// A zero from here can be a real value or a failure, so the row may be used only after the error
// has been checked. The same holds for the other typed readers.
int32_t CsvRow::Int() {
    auto cell = Next("int32");
    if (!cell) return 0;
    if (auto v = ParseInt32Cell(*cell)) return *v;
    const int index = next_ - 1;
    Fail(index, "cell " + std::to_string(index) + " (" + names_[index] + "): " + Quote(*cell) +
                    " is not an int32");
    return 0;
}

uint8_t CsvRow::Byte() {
    auto cell = Next("byte");
    if (!cell) return 0;
    if (auto v = ParseByteCell(*cell)) return *v;
    const int index = next_ - 1;
    Fail(index, "cell " + std::to_string(index) + " (" + names_[index] + "): " + Quote(*cell) +
                    " is not a byte (a whole number from 0 to 255)");
    return 0;
}

float CsvRow::Float() {
    auto cell = Next("float32");
    if (!cell) return 0;
    if (auto v = ParseFloatCell(*cell)) return *v;
    const int index = next_ - 1;
    Fail(index, "cell " + std::to_string(index) + " (" + names_[index] + "): " + Quote(*cell) +
                    " is not a decimal number");
    return 0;
}

std::string CsvRow::Text() {
    auto cell = Next("string");
    if (!cell) return {};
    return std::string(*cell);
}

}  // namespace dawnforge
