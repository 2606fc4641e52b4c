#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace dawnforge {

// The text of one cell of a tab-separated sheet, located the way the promotion sheet has
// always been read: lines split at line feeds (a carriage return stays in the last cell),
// and each tab search starts one character after the previous cell's first character, so
// a one-character first cell or an empty cell is passed over. A row or column past the
// end of the sheet gives "" instead of failing.
std::string LocateCell(std::string_view sheet, int column, int row);

// The last downloaded sheet. It outlives the promotion scene, so a second visit in the
// same run needs no download.
struct SheetCache : EngineSystem {
    explicit SheetCache(Engine& /*engine*/) {}
    std::string cachedURL;
    std::string cachedSheet;
};

// Downloads a published sheet as tab-separated text and answers single-cell requests,
// keeping the last sheet so that later requests for the same address need no download.
class SheetCellReader : public Component {
  public:
    using CellMethod =
        std::function<void(const std::string& url, int column, int row, const std::string& value)>;

    bool ERROR_BOOL = false;
    SheetCache& cache() const;

    void GetCell(const std::string& url, int column, int row, CellMethod method);
    void ClearCache();

    void OnDestroy() override;

  private:
    void Answer(const std::string& url, int column, int row, const CellMethod& method);
    uint64_t download_ = 0;
};

}  // namespace dawnforge
