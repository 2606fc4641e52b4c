// The command line of dawnforge-server.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server_harness.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

struct ServerRun {
    int status;
    std::string out, err;
};

// Runs the server to its end through the shell, which splits args at spaces, so a case is written
// as it would be typed. Both output files lie in dir and are overwritten by each run.
ServerRun RunServer(const TempDir& dir, const std::string& args) {
    const auto out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    const std::string cmd = std::string(DAWNFORGE_SERVER_BIN) + " " + args + " >" + out.string() +
                            " 2>" + err.string() + " </dev/null";
    // Standard input is /dev/null, so a server that reads it meets end of file instead of waiting
    // on the terminal.
    const int rc = std::system(cmd.c_str());
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // What system returns is a wait status, not an exit code. Anything but a normal exit becomes
    // -1, which matches neither the 0 nor the 1 the tests expect.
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
    const std::string pem = " --cert " + cert.cert.string() + " --key " + cert.key.string();
    const std::string db = " --db sqlite:" + (dir.path() / "g.db").string();
    struct Case {
        const char* what;
        std::string args;
    };
    // Each case spoils one part of an otherwise complete command line, so the failure can be laid
    // to it. In the sqlite case pem begins with a space, so the value of --db ends right after the
    // colon.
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
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.err.starts_with("dawnforge-server: ")) << r.err;
    }
}

}  // namespace
}  // namespace dawnforge::test
