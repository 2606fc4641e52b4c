#pragma once

#include <curl/curl.h>

#include <string>

namespace dawnforge {

// The libcurl functions the game calls, from the library opened on the first transfer.
// Linking libcurl made every command load the thirty-odd libraries it brings (TLS,
// Kerberos, LDAP, ...) and run their set-up, which took most of the start of a headless
// command that never goes online.
struct CurlApi {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_reset) easy_reset;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

// libcurl, opened and set up once (thread-safe); nullptr when it cannot be, with the reason
// in `why` ("libcurl.so.4: cannot open shared object file ...").
const CurlApi* LoadCurl(std::string* why = nullptr);

// What every transfer of the game sets: only `protocols` spoken, certificates and host names
// verified (`ca_file`, when set, trusted besides the system's), no signals, the time-outs,
// errors written to `error` (CURL_ERROR_SIZE bytes), the game's user agent.
void SetTransferBasics(const CurlApi& curl, CURL* e, const std::string& url, const char* protocols,
                       const std::string& ca_file, long connect_timeout_ms, long total_timeout_ms,
                       char* error);

}  // namespace dawnforge
