#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_error.h"

namespace dawnforge {

// What a row callback reports back when a cell of its row is unusable.
struct CellError {
    int cell = 0;  // index of the cell in the row; one past the last cell for a short row
    std::string message;
};

// The row callback: the cells of one data row (never the header), in file order.
// Returns nothing when the row was taken, or which cell is wrong.
using RowCallback = std::function<std::optional<CellError>(std::span<const std::string_view>)>;

// The table reader shared by every content table.
//
// The format is deliberately dumb, because designers edit it by hand in a spreadsheet:
// lines end at LF, the first line is a header, cells are split at every comma (no quoting,
// no escaping, no trimming). A carriage return before the LF therefore stays in the last
// cell; the number conversions below skip it like any other surrounding white space.
class TableReader {
  public:
    // Reads `csvFile` and calls `addDictionary` once per row after the header. `file` only
    // names the table in errors. Stops at the first problem and returns it, unless
    // `every_error` is given: then each bad row is recorded there and reading goes on.
    //
    // The one empty line allowed is the one after the final line feed (the usual end of a
    // text file); any other empty line is an error rather than a row of one empty cell.
    // `current_line`, when given, holds the line number of the row being handed over.
    static std::optional<ContentError> ReadTable(std::string_view csvFile,
                                                 const RowCallback& addDictionary,
                                                 std::string_view file = "table",
                                                 std::vector<ContentError>* every_error = nullptr,
                                                 int* current_line = nullptr);
};

// Cell conversions, all with the invariant culture: optional white space around, an
// optional sign, decimal digits; floats also take a point and an exponent. Anything
// else, overflow and non-finite floats do not convert.
std::optional<int32_t> ParseInt32Cell(std::string_view cell);
std::optional<uint8_t> ParseByteCell(std::string_view cell);
std::optional<float> ParseFloatCell(std::string_view cell);

// Reads one typed row. Each Int/Byte/Float/Text call takes the next cell in order, so a
// record builder reads like the column table; the first failure is kept and later calls
// do nothing.
class CsvRow {
  public:
    CsvRow(std::span<const std::string_view> cells, const char* const* column_names,
           int column_count)
        : cells_(cells), names_(column_names), count_(column_count) {}

    int32_t Int();
    uint8_t Byte();
    float Float();
    std::string Text();

    std::optional<CellError> TakeError() { return std::move(error_); }
    bool ok() const { return !error_; }

  private:
    std::optional<std::string_view> Next(const char* type);
    void Fail(int cell, std::string message);

    std::span<const std::string_view> cells_;
    const char* const* names_;
    int count_;
    int next_ = 0;
    std::optional<CellError> error_;
};

}  // namespace dawnforge
