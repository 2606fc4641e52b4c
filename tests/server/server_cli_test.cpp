// The command line of dawnforge-server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "server_harness.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

// How one run of the server ended. The status is its exit code, or -1 if it did not exit normally,
// for example because a signal ended it.
struct ServerRun {
    int status;
    std::string out, err;
};

// Runs the server through the shell and waits for it to end, so the arguments must be ones that
// make it exit by itself. Each call overwrites out.txt and err.txt, which lets one folder serve
// many runs.
ServerRun RunServer(const TempDir& dir, const std::string& args) {
    const auto out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    const std::string cmd = std::string(DAWNFORGE_SERVER_BIN) + " " + args + " >" + out.string() +
                            " 2>" + err.string() + " </dev/null";
    const int rc = std::system(cmd.c_str());
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, read(out), read(err)};
}

TEST(ServerCommandLine, HelpDescribesTheOptions) {
    TempDir dir;
    ServerRun r = RunServer(dir, "--help");
    EXPECT_EQ(r.status, 0);
    for (const char* option : {"--db", "--cert", "--key", "--listen"}) {
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
}

TEST(ServerCommandLine, BadOptionsGiveOneLineAndStatusOne) {
    TempDir dir;
    TestCertificate cert(dir.path());
    // A real certificate and key, so that a row using them can fail only for the reason it names.
    const std::string pem = " --cert " + cert.cert.string() + " --key " + cert.key.string();
    const std::string db = " --db sqlite:" + (dir.path() / "g.db").string();
    struct Case {
        const char* what;
        std::string args;
    };
    // Apart from its one mistake, each row is a complete command line. Port 70000, for instance,
    // is a number but lies above 65535, the highest port there is.
    const Case cases[] = {
        {"no certificate", db},
        {"an unknown option", db + pem + " --colour blue"},
        {"an option without its value", db + pem + " --listen"},
        {"an unknown database", " --db mysql://x" + pem},
        {"sqlite without a file", " --db sqlite:" + pem},
        {"a listen address without a port", db + pem + " --listen 127.0.0.1"},
        {"a port out of range", db + pem + " --listen 127.0.0.1:70000"},
        {"no workers", db + pem + " --workers 0"},
        {"a certificate that is not there", db + " --cert /nonexistent.pem --key /nonexistent.pem"},
        {"a database that cannot be reached",
         " --db postgresql://nobody@/none?host=/nonexistent" + pem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServerRun r = RunServer(dir, c.args);
        EXPECT_EQ(r.status, 1);
        // One newline means exactly one finished line: no usage text after it and no second
        // message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.err.starts_with("dawnforge-server: ")) << r.err;
    }
}

TEST(ServerCommandLine, VersionNamesTheVersion) {
    TempDir dir;
    ServerRun r = RunServer(dir, "--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("dawnforge-server ")) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The README's example of the games server, its lines run as they are written in an empty
// folder (the server found on PATH): the certificate is made, the server answers over
// HTTPS with it, and stops cleanly.
TEST(ServerCommandLine, TheReadmeExampleRunsAsWritten) {
    const std::string readme = ReadAll(std::filesystem::path(DAWNFORGE_SOURCE_DIR) / "README.md");
    const size_t section = readme.find("## The games server");
    ASSERT_NE(section, std::string::npos);
    // The search starts at the section's heading, so a shell block earlier in the README is not
    // taken by mistake.
    const size_t start = readme.find("```sh\n", section);
    ASSERT_NE(start, std::string::npos);
    // The opening fence with "sh" and its newline is 6 characters long, so start + 6 is the first
    // character of the commands.
    const size_t end = readme.find("```", start + 6);
    std::vector<std::string> lines;
    std::istringstream block(readme.substr(start + 6, end - start - 6));
    for (std::string line; std::getline(block, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u) << "a certificate line and a server line";
    ASSERT_TRUE(lines[0].starts_with("openssl req ")) << lines[0];
    ASSERT_TRUE(lines[1].starts_with("dawnforge-server ")) << lines[1];

    TempDir dir;
    const std::string bin_dir = std::filesystem::path(DAWNFORGE_SERVER_BIN).parent_path();
    // Put in front of each README line: it enters the temporary folder, where relative paths in
    // the example then end up, and lets the shell find the server by its bare name.
    const std::string in_dir = "cd '" + dir.path().string() + "' && PATH='" + bin_dir + "':$PATH ";
    ASSERT_EQ(std::system((in_dir + lines[0] + " >/dev/null 2>&1").c_str()), 0) << lines[0];

    const auto out = dir.path() / "out.txt";
    // The text searched for is 19 characters long, so this starts at the port's first digit. atoi
    // stops at the first character that is not a digit, so the rest of the line does no harm.
    const std::string port_text = lines[1].substr(lines[1].find("--listen 127.0.0.1:") + 19);
    const int port = std::atoi(port_text.c_str());
    // The example's port may be another program's for a moment: a few tries.
    pid_t pid = -1;
    for (int attempt = 0; attempt < 5; ++attempt) {
        pid = fork();
        if (pid == 0) {
            // The "exec" makes the server take the place of the shell, so pid is the server
            // itself. The signals below then reach it, and waitpid returns its own exit status.
            execl("/bin/sh", "sh", "-c",
                  (in_dir + "exec " + lines[1] + " >'" + out.string() + "' 2>&1").c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if the shell could not be started. _exit leaves at once, without
            // running the exit handlers that the child copied from the test program.
            _exit(127);
        }
        std::string text;
        // Waits for the first whole line of output, at most 300 times 20 ms, which is about 6
        // seconds.
        for (int i = 0; i < 300 && text.find('\n') == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            text = ReadAll(out);
        }
        if (text.find("listening on 127.0.0.1:" + std::to_string(port)) != std::string::npos) break;
        // The failed try is ended and reaped before the next one. The -1 tells the code after the
        // loop that no server is running.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
        // Only a port in use is worth another try. Any other output fails the test at once.
        ASSERT_NE(text.find("cannot listen"), std::string::npos) << text;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // A port held by another program says nothing about the README, so the test is skipped, not
    // failed.
    if (pid < 0) GTEST_SKIP() << "port " << port << " stayed taken";
    {
        // The connection trusts the certificate that the first README line made. The inner scope
        // closes it before SIGTERM, so the server has no open connection to wait for when it
        // stops.
        RawConnection c(port, (dir.path() / "server.pem").string());
        EXPECT_TRUE(c.connected()) << "the certificate does not verify for 127.0.0.1";
        EXPECT_EQ(c.Request("GET", "/v1/health").status, 200);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // The server must handle SIGTERM and exit with 0. If the signal simply killed it, WIFEXITED
    // would be false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(out);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "games.db"));
}

}  // namespace
}  // namespace dawnforge::test
