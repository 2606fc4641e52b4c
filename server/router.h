#pragma once

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "http_request.h"

namespace dawnforge::server {

// Which handler answers a request: the first route whose method matches and whose pattern
// matches the whole path. Every answer, the router's own 404 and 405 too, is JSON.
class Router {
  public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

    // `label` names the route in the metrics (a pattern, never a player's value).
    void Add(const std::string& method, const std::string& pattern, std::string label,
             Handler handler);

    // Runs the request's handler (its groups in req.matches); the route's label back, or
    // "unmatched".
    std::string Dispatch(HttpRequest& req, HttpResponse& res) const;

  private:
    struct Route {
        std::string method;
        std::regex pattern;
        std::string label;
        Handler handler;
    };
    std::vector<Route> routes_;
};

// {"error": message} with that status.
void SetJsonError(HttpResponse& res, int status, const std::string& message);

}  // namespace dawnforge::server
