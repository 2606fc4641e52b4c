/*
 * Answers requests for single sheet cells, downloading the sheet when its address is not the
 * cached one. The text is kept whole and LocateCell scans it again for each request. A successful
 * download fills the shared SheetCache and then answers; a failed one sets ERROR_BOOL and never
 * calls the caller's method, so callers must watch that flag.
 */
#include "lobby/promotion/sheet_cell_reader.h"

#include "platform/engine/engine.h"
#include "platform/http/http_system.h"
#include "platform/log/log.h"

namespace dawnforge {

std::string LocateCell(std::string_view sheet, int column, int row) {
    if (column < 1 || row < 1) return {};
    // Line row - 1.
    size_t begin = 0;
    for (int r = 1; r < row; ++r) {
        size_t lf = sheet.find('\n', begin);
        if (lf == std::string_view::npos) return {};
        begin = lf + 1;
    }
    size_t end = sheet.find('\n', begin);
    std::string_view line = sheet.substr(begin, end == std::string_view::npos ? end : end - begin);

    // For the line "id", tab, "name", tab, "url" and column 2, the first pass ends at the tab at
    // 2, the second starts at 3 and ends at the tab at 7, which yields "name".
    size_t last = 0, start = 0;
    for (int c = 0; c < column; ++c) {
        start = last + 1;
        // The search begins one past `start`; past the end of the line there is no tab.
        size_t from = start + 1;
        size_t tab = from <= line.size() ? line.find('\t', from) : std::string_view::npos;
        last = tab == std::string_view::npos ? line.size() : tab;
    }
    // `start` is already 1 after the first pass, so column 1 has to be cut from 0 instead.
    if (column == 1) return std::string(line.substr(0, last));
    if (start >= last) return {};
    return std::string(line.substr(start, last - start));
}

SheetCache& SheetCellReader::cache() const {
    return engine().GetSystem<SheetCache>();
}

void SheetCellReader::GetCell(const std::string& url, int column, int row, CellMethod method) {
    // The cached address starts out empty, so an empty url must not count as a hit.
    if (url == cache().cachedURL && !url.empty()) {
        // Scheduled with zero delay instead of answered inside this call. The arguments are copied
        // because they are used later, and the sheet is read only then.
        After(0.0, [this, url, column, row, method] { Answer(url, column, row, method); });
        return;
    }
    LogInfo("Downloading Sheet with URL: " + url);
    auto& http = engine().GetSystem<HttpSystem>().client();
    download_ = http.GetAsync(url, [this, url, column, row, method](const HttpResponse& r) {
        download_ = 0;
        if (!r.ok || r.body.empty()) {
            ERROR_BOOL = true;
            LogInfo("NO INTERNET" + (r.error.empty() ? std::string() : " (" + r.error + ")"));
            return;
        }
        ERROR_BOOL = false;
        // The cache must be filled before Answer, since the method may call GetCell again for the
        // same address and expect a hit.
        cache().cachedURL = url;
        cache().cachedSheet = r.body;
        Answer(url, column, row, method);
    });
}

void SheetCellReader::Answer(const std::string& url, int column, int row,
                             const CellMethod& method) {
    method(url, column, row, LocateCell(cache().cachedSheet, column, row));
}

void SheetCellReader::ClearCache() {
    cache().cachedURL.clear();
    cache().cachedSheet.clear();
}

void SheetCellReader::OnDestroy() {
    // An answer must never reach a component that is gone.
    if (download_ != 0) engine().GetSystem<HttpSystem>().client().Cancel(download_);
}

}  // namespace dawnforge
