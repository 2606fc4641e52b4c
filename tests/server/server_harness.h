#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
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
    // The plain-HTTP metrics port when `extra` had a --metrics-listen, else 0.
    int metrics_port() const { return metrics_port_; }
    pid_t pid() const { return pid_; }
    // SIGKILL: the server gets no chance to finish anything.
    void Kill();
    // SIGTERM and wait; the exit status.
    int Stop();
    std::string Log() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0, metrics_port_ = 0;
    std::filesystem::path log_;
};

// A PostgreSQL cluster of its own in a temporary folder: initdb, pg_ctl start, and on
// destruction pg_ctl stop and removal. It listens only on a Unix socket in that folder.
// PostgreSQL refuses to run as root, so as root its programs run as the `postgres` user.
class PostgresCluster {
  public:
    // Where initdb and pg_ctl are, if the server package is installed.
    static std::optional<std::filesystem::path> FindBinDir();
    // Why no cluster can run here, for a test to skip with; "" when one can. As root the
    // `postgres` user must reach the temporary folder the cluster lives in.
    static std::string Unavailable();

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

// Raises this process's descriptor limit towards `wanted` (up to the hard limit); what it
// is afterwards.
size_t RaiseFileLimit(size_t wanted);

struct RawResponse {
    int status = 0;  // 0: no answer (the connection failed or closed first)
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;
    std::string Header(const std::string& name) const;
};

// One blocking connection to 127.0.0.1:`port` that sends exactly the bytes it is given:
// for requests the game's client would never make. TLS (verified against `ca`) unless `ca`
// is empty; from the loopback address `from` when given (any 127.x.y.z is this host).
// Every wait is bounded by `timeout_ms`; `handshake` false leaves TLS unstarted.
class RawConnection {
  public:
    RawConnection(int port, const std::string& ca, int timeout_ms = 10'000,
                  const std::string& from = "", bool handshake = true);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    bool Send(std::string_view bytes);
    // Reads one answer (its body by Content-Length).
    RawResponse Read();
    // A request with Host and Content-Length added; its answer.
    RawResponse Request(const std::string& method, const std::string& target,
                        const std::string& body = "",
                        const std::vector<std::pair<std::string, std::string>>& headers = {});
    // Whether the server closed the connection within `wait_ms` (nothing else arriving).
    bool ClosedWithin(int wait_ms);

  private:
    int fd_ = -1;
    void* ssl_ = nullptr;
    void* ctx_ = nullptr;
    std::string in_;
};

// Connections that take a server's room without doing anything useful: `idle` ones that
// connect and never send a byte, and `slow` ones that finish the TLS handshake and then
// send a request's headers a byte every few hundred milliseconds. They come from 200
// loopback addresses (127.1.0.1 to 127.1.0.200), as from many clients. One thread keeps
// them all open, opening again any the server closes, until the object goes.
class ConnectionCrowd {
  public:
    ConnectionCrowd(int port, const std::string& ca, size_t idle, size_t slow);
    ~ConnectionCrowd();
    ConnectionCrowd(const ConnectionCrowd&) = delete;
    ConnectionCrowd& operator=(const ConnectionCrowd&) = delete;

    // Connections the server closed and the crowd opened again.
    size_t reopened() const { return reopened_; }
    // Idle and slow connections open now.
    size_t open() const { return open_; }

  private:
    struct Member;
    void Keep();
    bool Open(Member& m);
    int port_;
    void* ctx_;  // the client's TLS settings (SSL_CTX)
    std::vector<std::unique_ptr<Member>> members_;
    std::atomic<size_t> reopened_{0}, open_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Debian's nginx on loopback in front of several servers, round robin, with the shipped
// configuration (packaging/nginx/dawnforge-server.conf) and only its addresses and files
// changed to this test's. It serves HTTPS with `cert` and reaches the servers over HTTPS.
class NginxFront {
  public:
    static constexpr const char* kBinary = "/usr/sbin/nginx";
    static bool Installed();
    // Why no front can run here, for a test to skip with; "" when one can. As root the
    // workers run as nobody, who must reach the temporary folder.
    static std::string Unavailable();

    NginxFront(const std::vector<int>& server_ports, const TestCertificate& cert);
    ~NginxFront();
    NginxFront(const NginxFront&) = delete;
    NginxFront& operator=(const NginxFront&) = delete;

    int port() const { return port_; }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    std::string Log() const;

  private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// A free TCP port on 127.0.0.1 (free when asked; bind it soon).
int FreePort();

}  // namespace dawnforge::test
