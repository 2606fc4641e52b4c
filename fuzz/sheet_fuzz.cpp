// Random sheets and cell positions for the promotion sheet's cell locator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lobby/promotion/sheet_cell_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int column = data[0] % 12 - 1;
    const int row = data[1] % 120 - 1;
    std::string_view sheet(reinterpret_cast<const char*>(data + 2), size - 2);
    auto cell = dawnforge::LocateCell(sheet, column, row);
    if (cell.size() > sheet.size()) __builtin_trap();
    return 0;
}
