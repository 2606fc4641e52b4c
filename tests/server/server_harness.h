#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Running the real dawnforge-server and a real PostgreSQL for the server's tests and its
// benchmark. Failures to set them up throw std::runtime_error.
namespace dawnforge::test {

// A self-signed certificate for 127.0.0.1 and its key, written into `dir`.
struct TestCertificate {
    explicit TestCertificate(const std::filesystem::path& dir);
    std::filesystem::path cert, key;
};

// dawnforge-server on 127.0.0.1, on the free port it picks itself. Its stderr goes to a
// file that `Log()` reads.
class ServerProcess {
  public:
    // `db` is the --db value; `extra` more options. Password hashing is made cheap
    // (--pbkdf2-iterations) and the cap per client address lifted unless `extra` says
    // otherwise; it takes a free port unless `extra` has a --listen.
    ServerProcess(const std::string& db, const TestCertificate& cert,
                  const std::vector<std::string>& extra = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    // SIGKILL: the server gets no chance to finish anything.
    void Kill();
    // SIGTERM and wait; the exit status.
    int Stop();
    std::string Log() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path log_;
};

// A PostgreSQL cluster of its own in a temporary folder: initdb, pg_ctl start, and on
// destruction pg_ctl stop and removal. It listens only on a Unix socket in that folder.
// PostgreSQL refuses to run as root, so as root its programs run as the `postgres` user.
class PostgresCluster {
  public:
    // Where initdb and pg_ctl are, if the server package is installed.
    static std::optional<std::filesystem::path> FindBinDir();

    // `durable`: keep fsync on (for measurements); tests run without it.
    explicit PostgresCluster(bool durable = false);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A new empty database; its postgresql:// address.
    std::string CreateDatabase();

  private:
    std::string Run(const std::string& command) const;
    void StopOrphans() const;
    std::filesystem::path bin_, dir_;
    int port_ = 5432;
    int databases_ = 0;
};

// One cluster for the whole test program, started on first use.
PostgresCluster& SharedPostgres();

}  // namespace dawnforge::test
