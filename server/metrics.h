#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace dawnforge::server {

// What the operator's scraper reads at GET /metrics, in Prometheus's text format:
// requests by route and status, a latency histogram by route, the open connections,
// the connections refused or timed out, and the database pool's use.
class Metrics {
  public:
    static constexpr std::array<double, 12> kBuckets = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                        0.1,   0.25,   0.5,   1.0,  2.5,   10.0};

    void ObserveRequest(const std::string& route, int status, double seconds);
    // `reason`: per_address, full, handshake_timeout, header_timeout, ...
    void CountDropped(const std::string& reason);
    std::atomic<int64_t> open_connections{0};

    struct Pool {
        size_t in_use = 0, open = 0, size = 0;
    };
    std::function<Pool()> pool;  // set by whoever owns the database

    std::string Render() const;

  private:
    struct Histogram {
        std::array<uint64_t, kBuckets.size()> counts{};
        uint64_t count = 0;
        double sum = 0;
    };
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, uint64_t> requests_;
    std::map<std::string, Histogram> latency_;
    std::map<std::string, uint64_t> dropped_;
};

}  // namespace dawnforge::server
