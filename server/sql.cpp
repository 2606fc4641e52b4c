/*
 * Reads text and numbers out of query results and lends a bounded set of database connections to
 * threads. A connection leaves through Acquire inside a Lease, whose destructor hands it to
 * Return; both change idle_ and open_ under mutex_. open_ counts idle and lent connections
 * together, so it is what size_ limits.
 */
#include "sql.h"

#include <charconv>

namespace dawnforge::server {

const std::string& SqlResult::Text(size_t row, size_t col) const {
    static const std::string kNull;
    const auto& v = rows.at(row).at(col);
    return v ? *v : kNull;
}

int64_t SqlResult::Int(size_t row, size_t col) const {
    const std::string& t = Text(row, col);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || end != t.data() + t.size()) {
        throw StoreError("the database returned a non-number where a number was expected");
    }
    return v;
}

ConnectionPool::ConnectionPool(ConnectionFactory factory, size_t size)
    : factory_(std::move(factory)), size_(size == 0 ? 1 : size) {}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_ < size_; });
    if (!idle_.empty()) {
        auto c = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(c));
    }
    ++open_;
    // The place is already counted in open_, so a slow opening need not hold the mutex. A failed
    // one gives the place back and wakes a waiter.
    lock.unlock();
    try {
        return Lease(*this, factory_());
    } catch (...) {
        lock.lock();
        --open_;
        freed_.notify_one();
        throw;
    }
}

ConnectionPool::Use ConnectionPool::InUse() {
    std::lock_guard lock(mutex_);
    return {open_ - idle_.size(), open_, size_};
}

void ConnectionPool::Return(std::unique_ptr<SqlConnection> c) {
    std::lock_guard lock(mutex_);
    if (c->Healthy()) {
        idle_.push_back(std::move(c));
    } else {
        --open_;  // dropped: the next Acquire opens a fresh one
    }
    freed_.notify_one();
}

}  // namespace dawnforge::server
