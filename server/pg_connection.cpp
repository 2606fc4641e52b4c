/*
 * Runs the server's SQL on one PostgreSQL session through libpq. Exec turns a statement's text
 * into a prepared statement, sends the parameters as text and passes the answer to Take, which
 * copies it into a SqlResult or throws StoreError. Scripts and the transaction commands skip the
 * preparation but end in Take as well. The statement cache lives in the connection object because
 * PostgreSQL keeps prepared statements per session.
 */
#include <libpq-fe.h>

#include <map>

#include "sql.h"

namespace dawnforge::server {

namespace {

class PgConnection : public SqlConnection {
  public:
    explicit PgConnection(const std::string& conninfo) {
        conn_ = PQconnectdb(conninfo.c_str());
        if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) {
            // libpq's message names the host and the reason, never the password.
            std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
            // The destructor does not run when a constructor throws, so the connection is closed
            // here; PQfinish accepts null. The message is copied first because its memory belongs
            // to the connection.
            PQfinish(conn_);
            conn_ = nullptr;
            throw StoreError("cannot connect to PostgreSQL: " + FirstLine(why));
        }
        // "already exists, skipping" and the like are not worth a line on stderr.
        PQsetNoticeProcessor(
            conn_, [](void*, const char*) {}, nullptr);
    }
    ~PgConnection() override { PQfinish(conn_); }

    SqlResult Exec(std::string_view sql, const SqlParams& params) override {
        const std::string& name = Prepare(sql, params.size());
        // `text` owns the characters and `values` points into them. Both get their full size up
        // front, since growing `text` later could move the strings and leave the pointers
        // dangling.
        std::vector<std::string> text(params.size());
        std::vector<const char*> values(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            if (const auto* n = std::get_if<int64_t>(&params[i])) {
                text[i] = std::to_string(*n);
            } else {
                text[i] = std::get<std::string>(params[i]);
                // libpq reads text parameters up to their first NUL: refuse rather than
                // keep a cut value (the API turns such text away before it gets here).
                if (text[i].find('\0') != std::string::npos) {
                    throw StoreError("PostgreSQL text cannot hold NUL");
                }
            }
            values[i] = text[i].c_str();
        }
        // With null lengths and formats, libpq reads each parameter as NUL-terminated text; the
        // last 0 asks for results as text too.
        PGresult* r = PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()),
                                     values.data(), nullptr, nullptr, 0);
        return Take(r);
    }

    void ExecScript(std::string_view sql) override {
        // PQexec takes several statements in one string, which a prepared statement cannot hold.
        // It returns the last result only.
        Take(PQexec(conn_, std::string(sql).c_str()));
    }
    void BeginWrite() override { ExecScript("BEGIN"); }
    void Commit() override { ExecScript("COMMIT"); }
    void Rollback() override { ExecScript("ROLLBACK"); }
    // Begins with a space so that it can be appended to a SELECT. The row locks last until the
    // transaction ends.
    std::string_view LockRows() const override { return " FOR UPDATE"; }
    bool Healthy() const override { return conn_ != nullptr && PQstatus(conn_) == CONNECTION_OK; }

  private:
    static std::string FirstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

    // The first distinct text becomes "q1", the next "q2". A name is stored only after the server
    // has accepted the statement. The returned reference stays valid as the cache grows, because
    // map nodes do not move.
    const std::string& Prepare(std::string_view sql, size_t n_params) {
        auto it = statements_.find(sql);
        if (it != statements_.end()) return it->second;
        std::string name = "q" + std::to_string(statements_.size() + 1);
        Take(PQprepare(conn_, name.c_str(), std::string(sql).c_str(), static_cast<int>(n_params),
                       nullptr));
        return statements_.emplace(std::string(sql), std::move(name)).first->second;
    }

    // Takes ownership of `r` and clears it on success and on an error status. A null result
    // carries no message, so the text then comes from the connection.
    SqlResult Take(PGresult* r) {
        const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            std::string why = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
            PQclear(r);
            throw StoreError("PostgreSQL: " + FirstLine(why));
        }
        SqlResult result;
        const int rows = PQntuples(r), cols = PQnfields(r);
        result.rows.resize(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            auto& row = result.rows[static_cast<size_t>(i)];
            row.reserve(static_cast<size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                // PQgetvalue gives an empty string for NULL as well, so only this test tells the
                // two apart.
                if (PQgetisnull(r, i, c)) {
                    row.emplace_back();
                } else {
                    row.emplace_back(std::string(PQgetvalue(r, i, c),
                                                 static_cast<size_t>(PQgetlength(r, i, c))));
                }
            }
        }
        // The count arrives as text: "3" after an UPDATE of three rows, empty after BEGIN, which
        // becomes 0.
        const char* changed = PQcmdTuples(r);
        result.changed = (changed && *changed) ? std::stoll(changed) : 0;
        PQclear(r);
        return result;
    }

    PGconn* conn_ = nullptr;
    std::map<std::string, std::string, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& conninfo) {
    return std::make_unique<PgConnection>(conninfo);
}

}  // namespace dawnforge::server
