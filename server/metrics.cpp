/*
 * Counts what the server does and writes the totals out as Prometheus text. Requests and dropped
 * connections are added to maps under one mutex, and Render reads those maps under the same mutex,
 * so a scrape never sees a request counted in one map and missing from the other. The open
 * connection gauge is atomic and the pool's numbers come from a callback, so both are read outside
 * the lock.
 */
#include "metrics.h"

#include <cstdio>

namespace dawnforge::server {

namespace {

// Six significant digits without trailing zeros: 0.0025 stays "0.0025" and 10.0 becomes "10". The
// bucket labels are made with it, so changing the format would rename the series.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace

void Metrics::ObserveRequest(const std::string& route, int status, double seconds) {
    std::lock_guard lock(mutex_);
    ++requests_[{route, status}];
    Histogram& h = latency_[route];
    // Buckets are cumulative, as Prometheus expects: 0.03 seconds adds one to the 0.05 bucket and
    // to the six above it. A request of 12 seconds fits none and shows only in count, which Render
    // prints as the +Inf bucket.
    for (size_t i = 0; i < kBuckets.size(); ++i) {
        if (seconds <= kBuckets[i]) ++h.counts[i];
    }
    ++h.count;
    h.sum += seconds;
}

void Metrics::CountDropped(const std::string& reason) {
    std::lock_guard lock(mutex_);
    ++dropped_[reason];
}

std::string Metrics::Render() const {
    std::string out;
    {
        std::lock_guard lock(mutex_);
        out += "# HELP dawnforge_requests_total Requests answered, by route and status.\n";
        out += "# TYPE dawnforge_requests_total counter\n";
        for (const auto& [key, n] : requests_) {
            out += "dawnforge_requests_total{route=\"" + key.first + "\",status=\"" +
                   std::to_string(key.second) + "\"} " + std::to_string(n) + "\n";
        }
        out += "# HELP dawnforge_request_seconds Time from a request's last byte to its answer.\n";
        out += "# TYPE dawnforge_request_seconds histogram\n";
        for (const auto& [route, h] : latency_) {
            const std::string l = "{route=\"" + route + "\",le=\"";
            for (size_t i = 0; i < kBuckets.size(); ++i) {
                out += "dawnforge_request_seconds_bucket" + l + Number(kBuckets[i]) + "\"} " +
                       std::to_string(h.counts[i]) + "\n";
            }
            out += "dawnforge_request_seconds_bucket" + l + "+Inf\"} " + std::to_string(h.count) +
                   "\n";
            out += "dawnforge_request_seconds_sum{route=\"" + route + "\"} " + Number(h.sum) + "\n";
            out += "dawnforge_request_seconds_count{route=\"" + route + "\"} " +
                   std::to_string(h.count) + "\n";
        }
        out += "# HELP dawnforge_connections_dropped_total Connections refused or closed early.\n";
        out += "# TYPE dawnforge_connections_dropped_total counter\n";
        for (const auto& [reason, n] : dropped_) {
            out += "dawnforge_connections_dropped_total{reason=\"" + reason + "\"} " +
                   std::to_string(n) + "\n";
        }
    }
    out += "# HELP dawnforge_open_connections Client connections open now.\n";
    out += "# TYPE dawnforge_open_connections gauge\n";
    out += "dawnforge_open_connections " + std::to_string(open_connections.load()) + "\n";
    // An unset callback leaves these lines out. It runs after mutex_ is released, so a slow answer
    // from the pool does not hold up threads that are recording requests.
    if (pool) {
        const Pool p = pool();
        out += "# HELP dawnforge_db_connections Database connections: in use, open, allowed.\n";
        out += "# TYPE dawnforge_db_connections gauge\n";
        out += "dawnforge_db_connections{state=\"in_use\"} " + std::to_string(p.in_use) + "\n";
        out += "dawnforge_db_connections{state=\"open\"} " + std::to_string(p.open) + "\n";
        out += "dawnforge_db_connections{state=\"max\"} " + std::to_string(p.size) + "\n";
    }
    return out;
}

}  // namespace dawnforge::server
