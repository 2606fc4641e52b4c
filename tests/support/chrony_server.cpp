/*
 * Runs a real chronyd as a child process for tests. The constructor picks a free loopback port,
 * writes a configuration into a temporary folder and spawns the daemon with its output going to a
 * log there. It doesn't wait for the daemon, so call WaitUntilAnswering before relying on replies.
 * The destructor ends the process before it removes the folder.
 */
#include "support/chrony_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/ntp/sntp_client.h"

extern char** environ;

namespace dawnforge::test {

namespace {

// Binding to port 0 makes the kernel pick a free port, which getsockname then reads back. The
// socket is closed so that the daemon can bind that port itself.
uint16_t FreeUdpPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace

bool ChronyServer::Installed() {
    return std::filesystem::exists(kBinary);
}

ChronyServer::ChronyServer() {
    char pattern[] = "/tmp/dawnforge-chrony-XXXXXX";
    dir_ = mkdtemp(pattern);
    port_ = FreeUdpPort();
    const std::string conf = dir_ + "/chrony.conf";
    std::ofstream(conf) << "port " << port_ << "\n"
                        << "bindaddress 127.0.0.1\n"
                        << "local stratum 8\n"
                        << "allow 127.0.0.1\n"
                        << "cmdport 0\n"
                        << "pidfile " << dir_ << "/chronyd.pid\n"
                        << "driftfile " << dir_ << "/drift\n";
    // -d: stay in the foreground; -x: never touch the system clock; as another user than
    // root, -U lets it start without dropping privileges.
    std::vector<std::string> args = {kBinary, "-d", "-x", "-f", conf};
    if (geteuid() != 0) args.emplace_back("-U");
    std::vector<char*> argv;
    // These pointers refer to the strings in `args`, so nothing may be added to `args` after this
    // loop.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = dir_ + "/chronyd.log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT, 0644);
    // Error output joins the log through descriptor 1, so this must follow the action that opens
    // it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // On failure -1 marks that there is no child. The `pid_ > 0` checks elsewhere matter because
    // kill with -1 signals every process it may reach.
    if (posix_spawn(&pid_, kBinary, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChronyServer::~ChronyServer() {
    if (pid_ > 0) {
        // A stopped process doesn't act on SIGTERM until it is continued, so without this the
        // waitpid below would block.
        if (frozen_) kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(dir_);
}

std::string ChronyServer::Log() const {
    std::ifstream in(dir_ + "/chronyd.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool ChronyServer::WaitUntilAnswering() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (QuerySntp("127.0.0.1", port_, 300).time) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void ChronyServer::Freeze() {
    if (pid_ > 0 && kill(pid_, SIGSTOP) == 0) frozen_ = true;
}

}  // namespace dawnforge::test
