/*
 * Runs the server, PostgreSQL and nginx as child processes for the tests, and speaks to them over
 * raw sockets so that tests can also send what a normal client never would. The constructors
 * return only when the child is ready and throw otherwise, and the destructors stop the child and
 * remove its files. A certificate is made first, then servers that use it, then a proxy in front
 * of their ports. Single connections send hand-written HTTP, while a crowd of idle and slow ones
 * is kept open by a thread of its own. Where an outside program may be absent, the test asks for
 * the reason first, and an empty text means it can run.
 */
#include "server_harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/unprivileged.h"

// POSIX leaves the declaration of this variable to the program. It is passed to posix_spawn so
// that the children inherit the environment.
extern char** environ;

namespace dawnforge::test {

namespace {

// mkdtemp overwrites the six X characters in place, so the template has to be a writable string.
// The folder it makes is open to its owner alone, which matters wherever a child runs as another
// user.
std::filesystem::path MakeTempDir(const char* prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

// A file that cannot be opened reads as empty text, so the logs can be asked for before a child
// has written any.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a shell command, its output (both streams) back; throws when it fails.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) throw std::runtime_error("popen failed");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // pclose gives the raw wait status, so a command ended by a signal counts as a failure just
    // like one with a non-zero exit code.
    const int status = pclose(p);
    if (status != 0) throw std::runtime_error("'" + command + "' failed: " + out);
    return out;
}

}  // namespace

// The certificate signs itself, so the same cert.pem is what the server presents and what clients
// load as their authority. -nodes leaves the key without a passphrase, because nobody is there to
// type one when the server starts.
TestCertificate::TestCertificate(const std::filesystem::path& dir)
    : cert(dir / "cert.pem"), key(dir / "key.pem") {
    Shell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + cert.string() + "'");
}

// Starts the server with defaults for whatever `extra` does not set, and reads its port from its
// output. When this returns, port() can be connected to.
ServerProcess::ServerProcess(const std::string& db, const TestCertificate& cert,
                             const std::vector<std::string>& extra) {
    std::vector<std::string> args{
        DAWNFORGE_SERVER_BIN, "--db", db, "--cert", cert.cert.string(), "--key", cert.key.string()};
    bool iterations_given = false, listen_given = false, cap_given = false;
    bool metrics_given = false;
    // Only the exact spelling of a flag is recognised. A flag found here suppresses its default,
    // so it does not appear on the command line twice.
    for (const auto& e : extra) {
        metrics_given = metrics_given || e == "--metrics-listen";
        iterations_given = iterations_given || e == "--pbkdf2-iterations";
        listen_given = listen_given || e == "--listen";
        cap_given = cap_given || e == "--max-per-address";
    }
    // Every test player connects from 127.0.0.1: the cap per address is for the tests that
    // test it.
    if (!cap_given) args.insert(args.end(), {"--max-per-address", "100000"});
    // A server brought back after a crash listens where the first one did.
    if (!listen_given) args.insert(args.end(), {"--listen", "127.0.0.1:0"});
    if (!iterations_given) {
        // The cost of PBKDF2 grows with the iteration count, so a low one keeps the sign-ups and
        // sign-ins of the tests quick.
        args.insert(args.end(), {"--pbkdf2-iterations", "1000"});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    // The process id and the object's address keep the logs apart when several servers share one
    // certificate folder, as when a new server is built while the old object still exists.
    log_ = cert.cert.parent_path() / ("server-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(reinterpret_cast<uintptr_t>(this)) + ".log");

    int out[2];
    // Both ends close themselves in the child when it starts the server. The copy that the dup2
    // action puts on descriptor 1 does not inherit that flag, so it is the one that stays open.
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    // argv points into the strings of `args`, so that vector must not change from here until the
    // spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, args[0].c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent has to give up its copy of the write end. Otherwise a server that dies would
    // never show as end of file, and the loop below would wait out its whole time.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    // The first line names the port (the second the metrics' port when asked for); a server
    // that does not come up within the time has failed (its log says why).
    std::string line;
    const size_t lines = metrics_given ? 2 : 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Newlines are counted in what has gathered so far, because one read may bring half a line or
    // both lines together.
    while (static_cast<size_t>(std::count(line.begin(), line.end(), '\n')) < lines &&
           std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        // The short poll returns ten times a second, so the deadline is noticed even when the
        // server prints nothing.
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    const std::string first = line.substr(0, line.find('\n'));
    const size_t colon = first.rfind(':');
    if (first.find("listening on") == std::string::npos || colon == std::string::npos) {
        // No destructor runs for an object whose constructor throws, so the child has to be ended
        // and reaped here.
        Kill();
        throw std::runtime_error("the server did not start: " + Log());
    }
    port_ = std::atoi(first.c_str() + colon + 1);
    if (metrics_given) {
        const size_t at = line.find("metrics on");
        // The search starts 10 characters on, which is the length of "metrics on". When the phrase
        // is missing, npos is passed through, so the one check below covers both failures.
        const size_t mcolon = at == std::string::npos ? at : line.find(':', at + 10);
        if (mcolon == std::string::npos) {
            Kill();
            throw std::runtime_error("the server named no metrics port: " + Log());
        }
        metrics_port_ = std::atoi(line.c_str() + mcolon + 1);
    }
}

// After Kill or Stop there is no process left and only the log is removed. The error code keeps a
// log that is already gone from throwing out of the destructor.
ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop();
    std::error_code ec;
    std::filesystem::remove(log_, ec);
}

// Ends the server as a crash would, with no chance to tidy up. The wait reaps the process, and
// resetting pid_ makes a second call harmless and keeps a later signal from hitting another
// process that was given the same number.
void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

// Asks the server to shut down and returns its exit code. The result is -1 when nothing was
// running, when a signal ended it, or when it had to be killed.
int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // A server that does not stop within 20 s is killed: a test must not hang on it.
    for (int i = 0; i < 2000; ++i) {
        // With WNOHANG the call returns 0 while the server still runs, so a match with pid_ means
        // it has ended and has been reaped.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Kill();
    return -1;
}

std::string ServerProcess::Log() const {
    return ReadFile(log_);
}

std::optional<std::filesystem::path> PostgresCluster::FindBinDir() {
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::error_code ec;
    std::optional<std::filesystem::path> found;
    // With an error code the iterator of a missing folder is simply at its end, so a machine
    // without PostgreSQL yields an empty result and no exception.
    for (const auto& version : std::filesystem::directory_iterator(root, ec)) {
        const auto bin = version.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl")) {
            // Paths compare as text, so a folder 16 wins over a folder 15 in whatever order the
            // system lists them.
            if (!found || bin > *found) found = bin;  // the newest
        }
    }
    return found;
}

std::string PostgresCluster::Unavailable() {
    if (!FindBinDir()) return "PostgreSQL is not installed";
    // An ordinary user runs the cluster as itself. Only root has to switch to another user, and
    // then that user must be able to reach the temporary folder.
    if (geteuid() != 0) return "";
    return UnreachableAs("postgres", {std::filesystem::temp_directory_path() / "cluster"});
}

// `command` begins with a program's name and may carry its arguments. Joining it to bin_ puts the
// folder in front, so the programs of the chosen version run and not those on the search path.
std::string PostgresCluster::Run(const std::string& command) const {
    // As root, through runuser to the unprivileged user the package made.
    const std::string as = geteuid() == 0 ? "runuser -u postgres -- " : "";
    return Shell(as + (bin_ / command).string());
}

// Builds a cluster in a folder of its own and starts it. A durable one keeps PostgreSQL's syncing
// to disk, while the default turns it off for speed.
PostgresCluster::PostgresCluster(bool durable) {
    auto bin = FindBinDir();
    if (!bin) throw std::runtime_error("PostgreSQL's server programs are not installed");
    bin_ = *bin;
    // This comes after bin_ is set, because stopping an old cluster goes through Run, which needs
    // it.
    StopOrphans();
    dir_ = MakeTempDir("dawnforge-pg-");
    // The process id tells a later test program whether this cluster still has an owner. The
    // temporary stream closes at the end of the statement, so the file is complete before anything
    // is started.
    std::ofstream(dir_ / "owner") << ::getpid();
    // As root, initdb and the server run as postgres, which has to own the folder to create its
    // files there.
    if (geteuid() == 0) Shell("chown postgres: '" + dir_.string() + "'");
    const std::string data = (dir_ / "data").string();
    // Trust lets local connections in without a password. In the start command that follows, -w
    // holds pg_ctl until the cluster takes connections, for at most 60 seconds. The port only
    // names the socket file inside this folder, so clusters in other folders can use the same
    // number.
    Run("initdb -D '" + data + "' -A trust -U postgres --no-sync --no-instructions -E UTF8");
    // Socket only, in our folder, and small: it lives for one test program.
    Run("pg_ctl -D '" + data + "' -w -t 60 -l '" + (dir_ / "log").string() + "' -o \"-p " +
        std::to_string(port_) + " -k '" + dir_.string() + "' -c listen_addresses=''" +
        (durable ? " -c shared_buffers=256MB" : " -c fsync=off -c shared_buffers=32MB") +
        " -c max_connections=60\" start");
}

// A test program that crashed left its cluster running: stop those whose owner is gone.
void PostgresCluster::StopOrphans() const {
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("dawnforge-pg-")) continue;
        std::ifstream in(entry.path() / "owner");
        pid_t owner = 0;
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // it is gone; a refusal for lack of rights means it lives under another user. A missing or
        // unreadable owner file also leaves the folder untouched.
        if (!(in >> owner) || owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        // The cluster may be dead already, as after a restart of the machine, and then the stop
        // fails. Its folder is removed all the same.
        try {
            Run("pg_ctl -D '" + (entry.path() / "data").string() + "' -w -m immediate stop");
        } catch (const std::exception&) {
        }
        std::filesystem::remove_all(entry.path(), ec);
    }
}

// A fast stop disconnects clients that are still there and does not wait for them. Errors are
// swallowed because a destructor must not throw.
PostgresCluster::~PostgresCluster() {
    try {
        Run("pg_ctl -D '" + (dir_ / "data").string() + "' -w -m fast stop");
    } catch (const std::exception&) {
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Makes a new, empty database and returns the URL to connect to it. The counter gives the calls
// different names, so tests can share one cluster without seeing each other's data.
std::string PostgresCluster::CreateDatabase() {
    const std::string name = "games" + std::to_string(++databases_);
    std::string host;
    // The host is a folder here, and its slashes must be escaped inside a URL: /tmp/x becomes
    // %2Ftmp%2Fx.
    for (char c : dir_.string()) host += c == '/' ? std::string("%2F") : std::string(1, c);
    const std::string base = "postgresql://postgres@/";
    const std::string query = "?host=" + host + "&port=" + std::to_string(port_);
    // CREATE DATABASE needs a connection to a database that exists, so it goes through "postgres".
    // libpq wants PQfinish even after a failed connection, and the unique_ptr sees to that on the
    // throwing paths too.
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb((base + "postgres" + query).c_str()),
                                                   &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) {
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(c.get()));
    }
    PGresult* r = PQexec(c.get(), ("CREATE DATABASE " + name).c_str());
    // The status has to be read before PQclear frees the result. The error text belongs to the
    // connection and is still there afterwards.
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) throw std::runtime_error(std::string("CREATE DATABASE: ") + PQerrorMessage(c.get()));
    return base + name + query;
}

// The cluster starts on the first call, so programs that never ask for it pay nothing, and it is
// stopped when the program exits. If the start throws, the next call tries again.
PostgresCluster& SharedPostgres() {
    static PostgresCluster cluster;
    return cluster;
}

// Raises the number of files this process may hold open and returns the limit now in force, which
// may be below `wanted`. The caller has to size its test by the result; 0 means the limit could
// not be read.
size_t RaiseFileLimit(size_t wanted) {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return 0;
    if (r.rlim_cur < wanted) {
        // A process may raise its soft limit up to the hard one without special rights. With 20000
        // wanted, a soft limit of 1024 and a hard one of 4096, the result is 4096.
        r.rlim_cur = r.rlim_max == RLIM_INFINITY ? wanted : std::min<rlim_t>(wanted, r.rlim_max);
        setrlimit(RLIMIT_NOFILE, &r);
        // The limit is read back so that the return value is right even when the change was
        // refused.
        getrlimit(RLIMIT_NOFILE, &r);
    }
    return r.rlim_cur == RLIM_INFINITY ? wanted : static_cast<size_t>(r.rlim_cur);
}

// Read stores the names in lower case, so `name` must be given that way. The first match wins, and
// a missing header looks the same as an empty one.
std::string RawResponse::Header(const std::string& name) const {
    for (const auto& [k, v] : headers) {
        if (k == name) return v;
    }
    return {};
}

namespace {

// Returns the socket, or -1 on failure. Without `blocking` the connection may still be under way
// when it returns.
int ConnectLoopback(int port, bool blocking, const std::string& from = "") {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0) return -1;
    if (!from.empty()) {
        sockaddr_in src{};
        src.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &src.sin_addr);
        if (bind(fd, reinterpret_cast<sockaddr*>(&src), sizeof src) != 0) {
            close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // EINPROGRESS is the normal result of a non-blocking connect, not a failure.
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    return fd;
}

// Makes a TLS context that trusts only what `ca` holds and fails the handshake with any other
// server. The caller has to free it.
SSL_CTX* ClientTls(const std::string& ca) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    SSL_CTX_load_verify_locations(ctx, ca.c_str(), nullptr);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    return ctx;
}

}  // namespace

// A failure here does not throw. It leaves fd_ at -1, which the other methods check, so a test can
// treat a refused connection as a result.
RawConnection::RawConnection(int port, const std::string& ca, int timeout_ms,
                             const std::string& from, bool handshake) {
    fd_ = ConnectLoopback(port, true, from);
    if (fd_ < 0) return;
    // The time-out is split into seconds and microseconds: 1500 ms becomes 1 and 500000.
    timeval tv{timeout_ms / 1000, (timeout_ms % 1000) * 1000};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    const int one = 1;
    // Small writes leave at once and are not gathered up, so a request sent in pieces travels in
    // pieces.
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // With no CA, or with the handshake turned off, ssl_ stays empty, and Send and Read then use
    // the bare socket.
    if (ca.empty() || !handshake) return;
    SSL_CTX* ctx = ClientTls(ca);
    SSL* ssl = SSL_new(ctx);
    // Both pointers are stored before the handshake is tried, so the destructor frees them when it
    // fails too.
    ctx_ = ctx;
    ssl_ = ssl;
    SSL_set_fd(ssl, fd_);
    SSL_set1_host(ssl, "127.0.0.1");
    if (SSL_connect(ssl) != 1) {
        // OpenSSL keeps its errors in a queue for each thread. One left behind would mislead the
        // next call that asks what went wrong.
        ERR_clear_error();
        close(fd_);
        fd_ = -1;
    }
}

// SSL_set_fd does not hand the socket over, so freeing the TLS state leaves it open and it has to
// be closed separately.
RawConnection::~RawConnection() {
    if (ssl_) SSL_free(static_cast<SSL*>(ssl_));
    if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
    if (fd_ >= 0) close(fd_);
}

// Writes until all the bytes are taken, since one call may accept only some. MSG_NOSIGNAL turns a
// write to a closed plain connection into an error, where a signal would end the test program.
bool RawConnection::Send(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n =
            ssl_ ? SSL_write(static_cast<SSL*>(ssl_), bytes.data(), static_cast<int>(bytes.size()))
                 : send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) {
            ERR_clear_error();
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Reads one whole response. The status is set last, so a connection that closes or times out
// half-way leaves it unset, though headers may already be filled in.
RawResponse RawConnection::Read() {
    RawResponse r;
    auto more = [this]() {
        if (fd_ < 0) return false;
        char buf[16384];
        const ssize_t n = ssl_ ? SSL_read(static_cast<SSL*>(ssl_), buf, sizeof buf)
                               : recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) {
            ERR_clear_error();
            return false;
        }
        in_.append(buf, static_cast<size_t>(n));
        return true;
    };
    size_t end;
    // The headers end at the first empty line. in_ may already hold it, left from an earlier read
    // that brought more than one response.
    while ((end = in_.find("\r\n\r\n")) == std::string::npos) {
        if (!more()) return r;
    }
    std::istringstream head(in_.substr(0, end));
    std::string line;
    std::getline(head, line);
    // "HTTP/1.1 200" is 12 characters long with the status at index 9, so a shorter line cannot
    // hold one.
    if (line.size() < 12 || !line.starts_with("HTTP/1.")) return r;
    const int status = std::atoi(line.c_str() + 9);
    size_t length = 0;
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // Header names do not depend on case, so they are stored in one form for Header to find.
        // The cast is needed because tolower is undefined for negative characters.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (name == "content-length") length = std::stoul(value);
        r.headers.emplace_back(std::move(name), std::move(value));
    }
    // The 4 is the empty line itself. With the headers ending at 100 and a length of 20, 124 bytes
    // are needed. Without a Content-Length the body counts as empty.
    while (in_.size() < end + 4 + length) {
        if (!more()) return r;
    }
    r.body = in_.substr(end + 4, length);
    // Only this response is removed. Bytes that follow belong to the next one and stay for the
    // next Read.
    in_.erase(0, end + 4 + length);
    r.status = status;
    return r;
}

RawResponse RawConnection::Request(
    const std::string& method, const std::string& target, const std::string& body,
    const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string req = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [k, v] : headers) req += k + ": " + v + "\r\n";
    // POST and PUT carry a length of 0 even when the body is empty, so the server knows the
    // request is complete. A GET without a body sends neither header.
    if (!body.empty() || method == "POST" || method == "PUT") {
        req += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n";
    }
    req += "\r\n" + body;
    if (!Send(req)) return {};
    return Read();
}

// Tells whether the server closes the connection in time; one that never opened counts as closed.
// Bytes that arrive are thrown away past the TLS layer and in_, so do not use Read on this
// connection afterwards.
bool RawConnection::ClosedWithin(int wait_ms) {
    if (fd_ < 0) return true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buf[4096];
        // Zero is an orderly close, and an error such as a reset counts as one too. "Nothing to
        // read at the moment" does not.
        const ssize_t n = recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
    return false;
}

// One client of the crowd. Its index and kind stay for good, while the socket, the TLS state and
// the progress are replaced on each reopening.
struct ConnectionCrowd::Member {
    size_t index = 0;
    bool slow = false;
    int fd = -1;
    SSL* ssl = nullptr;
    size_t sent = 0;
    ~Member() { Drop(); }
    // The fields are reset after freeing, so a second Drop does nothing and the member can be
    // opened again.
    void Drop() {
        if (ssl) SSL_free(ssl);
        if (fd >= 0) close(fd);
        ssl = nullptr;
        fd = -1;
        sent = 0;
    }
};

namespace {

// What a slow client sends, a byte at a time: headers that never end.
constexpr std::string_view kSlowRequest =
    "GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: "
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

}  // namespace

// The idle members come first: with 3 idle and 2 slow, indexes 0 to 2 are idle and 3 and 4 are
// slow.
ConnectionCrowd::ConnectionCrowd(int port, const std::string& ca, size_t idle, size_t slow)
    : port_(port), ctx_(ClientTls(ca)) {
    for (size_t i = 0; i < idle + slow; ++i) {
        auto m = std::make_unique<Member>();
        m->index = i;
        m->slow = i >= idle;
        members_.push_back(std::move(m));
    }
    // A member that cannot be opened now is not an error. Keep finds it without a socket and tries
    // again.
    for (auto& m : members_) {
        if (Open(*m)) ++open_;
    }
    // The thread starts last, when the list is complete. From then until the join it alone touches
    // the members, so they need no lock.
    thread_ = std::thread([this] { Keep(); });
}

ConnectionCrowd::~ConnectionCrowd() {
    // The thread has to be joined before the members and the context are freed, because it uses
    // both until it sees the flag.
    stop_ = true;
    thread_.join();
    members_.clear();
    SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

bool ConnectionCrowd::Open(Member& m) {
    m.Drop();
    m.fd = ConnectLoopback(port_, m.slow, "127.1.0." + std::to_string(1 + m.index % 200));
    if (m.fd < 0) return false;
    if (!m.slow) return true;
    // A server that does not answer the handshake would otherwise hold up the whole crowd. Each
    // wait for its bytes ends after 5 seconds.
    timeval tv{5, 0};
    setsockopt(m.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    m.ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(m.ssl, m.fd);
    if (SSL_connect(m.ssl) != 1) {
        ERR_clear_error();
        m.Drop();
        return false;
    }
    // From here on nothing may block the thread that keeps every member.
    fcntl(m.fd, F_SETFL, fcntl(m.fd, F_GETFL) | O_NONBLOCK);
    return true;
}

// The thread's loop: watch all members, send the slow ones' next byte when it is due, and reopen
// those the server has closed.
void ConnectionCrowd::Keep() {
    std::vector<pollfd> polls;
    auto next_byte = std::chrono::steady_clock::now();
    while (!stop_) {
        polls.clear();
        // The list is built anew each round because reopening changes the sockets. It keeps the
        // order of the members, so polls[i] belongs to members_[i], and poll skips an entry of -1.
        for (auto& m : members_) polls.push_back({m->fd, POLLIN, 0});
        poll(polls.data(), polls.size(), 20);
        const bool trickle = std::chrono::steady_clock::now() >= next_byte;
        // Adding to the planned time and not to the present one keeps the average pace when a
        // round runs late.
        if (trickle) next_byte += std::chrono::milliseconds(300);
        size_t open = 0;
        for (size_t i = 0; i < members_.size() && !stop_; ++i) {
            Member& m = *members_[i];
            bool lost = m.fd < 0;
            if (!lost && (polls[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                // An idle or slow client gets no answer: anything readable is the close.
                char buf[4096];
                // A TLS server may send session tickets after the handshake. SSL_read takes those
                // in and then asks for more data, which does not count as a loss.
                const ssize_t n = m.ssl ? SSL_read(m.ssl, buf, sizeof buf)
                                        : recv(m.fd, buf, sizeof buf, MSG_DONTWAIT);
                if (m.ssl && n <= 0) {
                    // SSL_get_error looks at the thread's error queue, so it has to be asked
                    // before the queue is cleared.
                    const int err = SSL_get_error(m.ssl, static_cast<int>(n));
                    lost = err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE;
                    ERR_clear_error();
                } else {
                    lost = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
                }
            }
            if (!lost && m.slow && trickle) {
                const char byte = kSlowRequest[m.sent % kSlowRequest.size()];
                // The position moves on only when the byte was taken. A full socket is no loss;
                // the member simply waits for the next turn.
                const int n = SSL_write(m.ssl, &byte, 1);
                if (n == 1) {
                    // Past the request line the padding goes on for ever.
                    if (++m.sent == kSlowRequest.size()) m.sent = kSlowRequest.size() - 20;
                } else {
                    const int err = SSL_get_error(m.ssl, n);
                    lost = err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE;
                    ERR_clear_error();
                }
            }
            if (lost) {
                // This counts losses found, whether or not the reopening works. A member that
                // stays closed is counted again in the next round.
                ++reopened_;
                if (!Open(m)) {
                    m.Drop();
                    continue;
                }
            }
            ++open;
        }
        // The total is gathered in a local and stored once, so another thread does not see it
        // climb from 0 in every round.
        open_ = open;
    }
}

// Binds to port 0 so that the kernel picks an unused port, then reads which one it was. This is
// for programs that must be told their port in advance.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd >= 0) close(fd);
        throw std::runtime_error("no free port");
    }
    // The socket is closed before returning, since the program that gets the number could not
    // listen on it otherwise.
    close(fd);
    return ntohs(a.sin_port);
}

std::string NginxFront::Unavailable() {
    if (!Installed()) return "nginx is not installed";
    // Only as root do nginx's workers switch to another user, so only then does it matter whether
    // that user can reach the folder.
    if (geteuid() != 0) return "";
    return UnreachableAs(kNobody, kNoGroup, {std::filesystem::temp_directory_path() / "front"});
}

bool NginxFront::Installed() {
    return access(kBinary, X_OK) == 0;
}

namespace {

// The shipped file with one pattern replaced; throws when the pattern is not in it, so a
// change to the file cannot leave the test running something else.
std::string ReplaceIn(const std::string& text, const std::string& pattern,
                      const std::string& with) {
    // The pattern is a regular expression, which is why callers escape the dots. Every match is
    // replaced, not only the first.
    const std::regex re(pattern);
    if (!std::regex_search(text, re)) {
        throw std::runtime_error("the nginx configuration has no '" + pattern + "'");
    }
    return std::regex_replace(text, re, with);
}

}  // namespace

// Starts nginx with the shipped site file, changed only where the test needs its own ports and
// certificate, and returns once it takes connections.
NginxFront::NginxFront(const std::vector<int>& server_ports, const TestCertificate& cert) {
    dir_ = MakeTempDir("dawnforge-nginx-");
    std::string conf = ReadFile(std::filesystem::path(DAWNFORGE_SOURCE_DIR) /
                                "packaging/nginx/dawnforge-server.conf");
    std::string servers;
    for (int p : server_ports) {
        // One failed attempt takes a server out of the rotation and 2 seconds later it is tried
        // again, so tests that stop a server see both without a long wait.
        servers += "server 127.0.0.1:" + std::to_string(p) + " max_fails=1 fail_timeout=2s;\n    ";
    }
    // The shipped servers, one line each, become this test's.
    conf = ReplaceIn(conf, R"((server 127\.0\.0\.1:[0-9]+[^;]*;\s*)+)", servers);
    // The port has to be known before the configuration is written, because nginx reads it from
    // there.
    port_ = FreePort();
    conf = ReplaceIn(conf, R"(listen 443 ssl;)",
                     "listen 127.0.0.1:" + std::to_string(port_) + " ssl;");
    conf = ReplaceIn(conf, R"(/etc/dawnforge/cert\.pem)", cert.cert.string());
    conf = ReplaceIn(conf, R"(/etc/dawnforge/key\.pem)", cert.key.string());
    std::ofstream(dir_ / "dawnforge-server.conf") << conf;

    // The rest of a system's nginx.conf, kept inside the folder. As root the workers run
    // as nobody, who must reach the folder.
    const std::string d = dir_.string();
    // "daemon off" keeps the master as our direct child. If it went to the background, pid_ would
    // name a process that exits at once, and it could be neither watched nor stopped.
    std::ofstream(dir_ / "nginx.conf")
        << "daemon off;\nworker_processes 2;\npid " << d << "/nginx.pid;\nerror_log " << d
        << "/error.log warn;\n"
        << (geteuid() == 0 ? "user nobody nogroup;\n" : "")
        << "events { worker_connections 4096; }\nhttp {\n  access_log off;\n"
        << "  client_body_temp_path " << d << "/body;\n  proxy_temp_path " << d << "/proxy;\n"
        << "  fastcgi_temp_path " << d << "/fastcgi;\n  uwsgi_temp_path " << d << "/uwsgi;\n"
        << "  scgi_temp_path " << d << "/scgi;\n  include " << d << "/dawnforge-server.conf;\n}\n";
    // The folder was made for its owner alone. The workers of a root master run as another user
    // and must create files in it.
    std::filesystem::permissions(dir_, std::filesystem::perms::all);

    // -e: not even the start-up log goes to the system's folder (not writable for a user).
    std::vector<std::string> args{kBinary,         "-p", d, "-c", d + "/nginx.conf", "-e",
                                  d + "/error.log"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, (d + "/stdout.log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in order, so descriptor 1 is already the log file when it is copied to 2,
    // and both streams end up there.
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    const int rc = posix_spawn(&pid_, kBinary, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) throw std::runtime_error("cannot start nginx");
    // Up when its port takes connections.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // A bad configuration makes nginx exit at once. Checking for that first reports the reason
        // straight away and does not wait out the 20 seconds.
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("nginx did not start: " + Log());
        }
        const int fd = ConnectLoopback(port_, true);
        if (fd >= 0) {
            close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The log lies in the folder about to be removed, so it is read first. The clean-up is done by
    // hand because a throwing constructor gets no destructor call.
    const std::string log = Log();
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    std::filesystem::remove_all(dir_);
    throw std::runtime_error("nginx did not start in time: " + log);
}

NginxFront::~NginxFront() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);  // the master stops its workers
        // The master gets up to 1000 waits of 10 ms, about 10 seconds, to finish, and the loop
        // ends as soon as it has been reaped.
        for (int i = 0; i < 1000 && waitpid(pid_, nullptr, WNOHANG) != pid_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, WNOHANG);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// What nginx prints itself and what it writes to its error log land in different files, and a
// failed start may show up in either.
std::string NginxFront::Log() const {
    return ReadFile(dir_ / "stdout.log") + ReadFile(dir_ / "error.log");
}

}  // namespace dawnforge::test
