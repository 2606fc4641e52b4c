#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace dawnforge::server {

// A failure of the database itself (connection lost, disk full, a constraint we did not
// expect). The API answers it with 503; it never carries user data.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every value reaches the database as a bound parameter, never inside the SQL text.
using SqlParam = std::variant<int64_t, std::string>;
using SqlParams = std::vector<SqlParam>;

struct SqlResult {
    std::vector<std::vector<std::optional<std::string>>> rows;  // text of each column
    int64_t changed = 0;                                        // rows written

    bool empty() const { return rows.empty(); }
    const std::string& Text(size_t row, size_t col) const;
    int64_t Int(size_t row, size_t col) const;
};

// One connection to one database. The SQL is written once for both back ends, with
// parameters as $1, $2, ...; the few dialect differences are asked for by name.
class SqlConnection {
  public:
    virtual ~SqlConnection() = default;
    virtual SqlResult Exec(std::string_view sql, const SqlParams& params = {}) = 0;
    // Runs a script of several statements without parameters (the schema).
    virtual void ExecScript(std::string_view sql) = 0;
    // A transaction that will write: SQLite takes the write lock up front, so two writers
    // never deadlock upgrading from read to write.
    virtual void BeginWrite() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // " FOR UPDATE" where row locks exist; SQLite's write lock already covers the database.
    virtual std::string_view LockRows() const = 0;
    // False once the connection is known to be broken; the pool then opens a new one.
    virtual bool Healthy() const = 0;
};

using ConnectionFactory = std::function<std::unique_ptr<SqlConnection>()>;

// A fixed number of connections shared by the request threads; a thread waits for a free
// one rather than opening its own (a database has far fewer connections than we have
// workers).
class ConnectionPool {
  public:
    ConnectionPool(ConnectionFactory factory, size_t size);

    class Lease {
      public:
        Lease(ConnectionPool& pool, std::unique_ptr<SqlConnection> c)
            : pool_(&pool), c_(std::move(c)) {}
        Lease(Lease&& o) noexcept = default;
        Lease(const Lease&) = delete;
        ~Lease() {
            if (pool_ != nullptr && c_) pool_->Return(std::move(c_));
        }
        SqlConnection* operator->() const { return c_.get(); }
        SqlConnection& operator*() const { return *c_; }

      private:
        ConnectionPool* pool_;
        std::unique_ptr<SqlConnection> c_;
    };

    Lease Acquire();

    // Connections lent out now, open, and allowed.
    struct Use {
        size_t in_use, open, size;
    };
    Use InUse();

  private:
    void Return(std::unique_ptr<SqlConnection> c);

    ConnectionFactory factory_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
    size_t open_ = 0;
    size_t size_;
};

// Runs `work` inside a write transaction, rolling back on any exception.
template <class F>
auto InWriteTransaction(SqlConnection& c, F&& work) {
    c.BeginWrite();
    try {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            c.Commit();
        } else {
            auto result = work();
            c.Commit();
            return result;
        }
    } catch (...) {
        try {
            c.Rollback();
        } catch (...) {
        }
        throw;
    }
}

// One SQLite file. The connections of one process share `write_lock`, so writers queue in
// order instead of polling the file lock; the busy time-out still covers other processes
// (a backup tool).
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& file,
                                          std::shared_ptr<std::mutex> write_lock);
// A libpq connection string or postgresql:// address.
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& conninfo);

}  // namespace dawnforge::server
