/*
 * Holds the routes in the order they were added and tries them one by one, so an earlier pattern
 * wins; a path that matches under other methods only gets 405, and one that matches nowhere gets
 * 404.
 */
#include "router.h"

#include <nlohmann/json.hpp>

namespace dawnforge::server {

void SetJsonError(HttpResponse& res, int status, const std::string& message) {
    res.status = status;
    res.content_type = "application/json";
    res.body = nlohmann::json{{"error", message}}.dump();
}

void Router::Add(const std::string& method, const std::string& pattern, std::string label,
                 Handler handler) {
    routes_.push_back({method, std::regex(pattern), std::move(label), std::move(handler)});
}

std::string Router::Dispatch(HttpRequest& req, HttpResponse& res) const {
    std::string allowed;
    for (const Route& r : routes_) {
        std::smatch m;
        if (!std::regex_match(req.path, m, r.pattern)) continue;
        if (r.method != req.method) {
            // A PUT to a path that has GET and POST routes collects "GET, POST" for the Allow
            // header.
            if (allowed.find(r.method) == std::string::npos) {
                allowed += allowed.empty() ? r.method : ", " + r.method;
            }
            continue;
        }
        req.matches.clear();
        // Entry 0 is the whole path and the groups start at 1; a group that took no part becomes
        // an empty string.
        for (size_t i = 0; i < m.size(); ++i) req.matches.push_back(m[i].str());
        r.handler(req, res);
        return r.label;
    }
    if (!allowed.empty()) {
        SetJsonError(res, 405, "method not allowed");
        res.headers.emplace_back("Allow", allowed);
    } else {
        SetJsonError(res, 404, "no such address");
    }
    return "unmatched";
}

}  // namespace dawnforge::server
