#include "server_harness.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace dawnforge::test {

namespace {

std::filesystem::path MakeTempDir(const char* prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}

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
    const int status = pclose(p);
    if (status != 0) throw std::runtime_error("'" + command + "' failed: " + out);
    return out;
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& dir)
    : cert(dir / "cert.pem"), key(dir / "key.pem") {
    Shell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key.string() + "' -out '" + cert.string() + "'");
}

ServerProcess::ServerProcess(const std::string& db, const TestCertificate& cert,
                             const std::vector<std::string>& extra) {
    std::vector<std::string> args{
        DAWNFORGE_SERVER_BIN, "--db", db, "--cert", cert.cert.string(), "--key", cert.key.string()};
    bool iterations_given = false, listen_given = false, cap_given = false;
    for (const auto& e : extra) {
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
        args.insert(args.end(), {"--pbkdf2-iterations", "1000"});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    log_ = cert.cert.parent_path() / ("server-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(reinterpret_cast<uintptr_t>(this)) + ".log");

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, args[0].c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    // The first line names the port; a server that does not come up within the time has
    // failed (its log says why).
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    const size_t colon = line.rfind(':');
    if (line.find("listening on") == std::string::npos || colon == std::string::npos) {
        Kill();
        throw std::runtime_error("the server did not start: " + Log());
    }
    port_ = std::atoi(line.c_str() + colon + 1);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop();
    std::error_code ec;
    std::filesystem::remove(log_, ec);
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // A server that does not stop within 20 s is killed: a test must not hang on it.
    for (int i = 0; i < 2000; ++i) {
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
    for (const auto& version : std::filesystem::directory_iterator(root, ec)) {
        const auto bin = version.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl")) {
            if (!found || bin > *found) found = bin;  // the newest
        }
    }
    return found;
}

std::string PostgresCluster::Run(const std::string& command) const {
    // As root, through runuser to the unprivileged user the package made.
    const std::string as = geteuid() == 0 ? "runuser -u postgres -- " : "";
    return Shell(as + (bin_ / command).string());
}

PostgresCluster::PostgresCluster(bool durable) {
    auto bin = FindBinDir();
    if (!bin) throw std::runtime_error("PostgreSQL's server programs are not installed");
    bin_ = *bin;
    StopOrphans();
    dir_ = MakeTempDir("dawnforge-pg-");
    std::ofstream(dir_ / "owner") << ::getpid();
    if (geteuid() == 0) Shell("chown postgres: '" + dir_.string() + "'");
    const std::string data = (dir_ / "data").string();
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
        if (!(in >> owner) || owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
        try {
            Run("pg_ctl -D '" + (entry.path() / "data").string() + "' -w -m immediate stop");
        } catch (const std::exception&) {
        }
        std::filesystem::remove_all(entry.path(), ec);
    }
}

PostgresCluster::~PostgresCluster() {
    try {
        Run("pg_ctl -D '" + (dir_ / "data").string() + "' -w -m fast stop");
    } catch (const std::exception&) {
    }
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string PostgresCluster::CreateDatabase() {
    const std::string name = "games" + std::to_string(++databases_);
    std::string host;
    for (char c : dir_.string()) host += c == '/' ? std::string("%2F") : std::string(1, c);
    const std::string base = "postgresql://postgres@/";
    const std::string query = "?host=" + host + "&port=" + std::to_string(port_);
    std::unique_ptr<PGconn, decltype(&PQfinish)> c(PQconnectdb((base + "postgres" + query).c_str()),
                                                   &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) {
        throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(c.get()));
    }
    PGresult* r = PQexec(c.get(), ("CREATE DATABASE " + name).c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) throw std::runtime_error(std::string("CREATE DATABASE: ") + PQerrorMessage(c.get()));
    return base + name + query;
}

PostgresCluster& SharedPostgres() {
    static PostgresCluster cluster;
    return cluster;
}

}  // namespace dawnforge::test
