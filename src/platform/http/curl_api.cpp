/*
 * Opens libcurl at run time, looks up each function the game calls by name, and hands the filled
 * table to callers. LoadCurl runs Open once per process and keeps its outcome, success or failure,
 * in a static that later calls share. Transfers then go through that table, and SetTransferBasics
 * uses it to give a handle its common options.
 */
#include "platform/http/curl_api.h"

#include <dlfcn.h>

#include <mutex>

namespace dawnforge {

namespace {

struct Loaded {
    CurlApi api{};
    bool ok = false;
    std::string why;
};

// Looks up one symbol and casts it to the type of the table's field. Only the first missing name
// is written to `why`, so a later failure does not hide it.
template <class F>
bool Bind(void* library, const char* name, F& out, std::string& why) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (out == nullptr && why.empty()) why = std::string("libcurl has no ") + name;
    return out != nullptr;
}

Loaded Open() {
    Loaded l;
    // The library is kept for the life of the process: transfers may run until exit.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        l.why = error ? error : "libcurl.so.4 cannot be opened";
        return l;
    }
    CurlApi& a = l.api;
    // `&=` does not short-circuit, so each lookup runs even after one has failed.
    bool ok = Bind(library, "curl_easy_init", a.easy_init, l.why);
    ok &= Bind(library, "curl_easy_setopt", a.easy_setopt, l.why);
    ok &= Bind(library, "curl_easy_perform", a.easy_perform, l.why);
    ok &= Bind(library, "curl_easy_getinfo", a.easy_getinfo, l.why);
    ok &= Bind(library, "curl_easy_reset", a.easy_reset, l.why);
    ok &= Bind(library, "curl_easy_cleanup", a.easy_cleanup, l.why);
    ok &= Bind(library, "curl_easy_strerror", a.easy_strerror, l.why);
    ok &= Bind(library, "curl_slist_append", a.slist_append, l.why);
    ok &= Bind(library, "curl_slist_free_all", a.slist_free_all, l.why);
    ok &= Bind(library, "curl_multi_init", a.multi_init, l.why);
    ok &= Bind(library, "curl_multi_add_handle", a.multi_add_handle, l.why);
    ok &= Bind(library, "curl_multi_remove_handle", a.multi_remove_handle, l.why);
    ok &= Bind(library, "curl_multi_perform", a.multi_perform, l.why);
    ok &= Bind(library, "curl_multi_info_read", a.multi_info_read, l.why);
    ok &= Bind(library, "curl_multi_cleanup", a.multi_cleanup, l.why);
    decltype(&curl_global_init) global_init = nullptr;
    ok &= Bind(library, "curl_global_init", global_init, l.why);
    if (!ok) return l;
    // Runs only once every pointer is bound, because the failure path already calls easy_strerror
    // through the table.
    if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        l.why = std::string("libcurl cannot start: ") + a.easy_strerror(code);
        return l;
    }
    l.ok = true;
    return l;
}

}  // namespace

const CurlApi* LoadCurl(std::string* why) {
    static std::once_flag once;
    static Loaded loaded;
    // A failed load is remembered too: later calls return nullptr with the same reason and do not
    // try to open the library again.
    std::call_once(once, [] { loaded = Open(); });
    if (!loaded.ok && why != nullptr) *why = loaded.why;
    return loaded.ok ? &loaded.api : nullptr;
}

void SetTransferBasics(const CurlApi& curl, CURL* e, const std::string& url, const char* protocols,
                       const std::string& ca_file, long connect_timeout_ms, long total_timeout_ms,
                       char* error) {
    curl.easy_setopt(e, CURLOPT_URL, url.c_str());
    curl.easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    // easy_setopt is variadic and reads a long for these options, hence the L suffixes.
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate's name match the host in the URL.
    curl.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file.empty()) curl.easy_setopt(e, CURLOPT_CAINFO, ca_file.c_str());
    curl.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A transfer dropped or timed out while its name lookup still runs would otherwise wait
    // for the lookup's thread to end, on the game's frame; this lets the thread end alone.
    curl.easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, total_timeout_ms);
    // libcurl keeps this pointer and does not copy the buffer, so it must stay valid for as long
    // as the handle may write to it.
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, error);
    curl.easy_setopt(e, CURLOPT_USERAGENT, "dawnforge");
}

}  // namespace dawnforge
