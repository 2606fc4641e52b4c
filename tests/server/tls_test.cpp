// What TLS the server (and the shipped nginx front) offers: TLS 1.3, and TLS 1.2 with
// forward-secret AEAD suites only. Scanned from outside with Debian's sslscan, and each
// weak suite asked for by openssl s_client.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "server_harness.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

constexpr const char* kSslscan = "/usr/bin/sslscan";

struct Run {
    int status;
    std::string out;
};

Run Shell(const std::string& command) {
    Run r{-1, {}};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    r.status = pclose(p);
    return r;
}

bool IsStrongSuite(const std::string& protocol, const std::string& suite) {
    if (protocol == "TLSv1.3") return true;  // every TLS 1.3 suite is AEAD with (EC)DHE
    const bool forward_secret = suite.starts_with("ECDHE-");
    const bool aead = suite.find("-GCM-") != std::string::npos ||
                      suite.find("CHACHA20-POLY1305") != std::string::npos;
    return protocol == "TLSv1.2" && forward_secret && aead;
}

// Every suite sslscan finds accepted at `port` is strong; the old protocols are off.
void ScanWithSslscan(int port) {
    if (access(kSslscan, X_OK) != 0) {
        std::cout << "sslscan is not installed (scripts/install-deps.sh): s_client only\n";
        return;
    }
    const Run r = Shell(std::string(kSslscan) + " --no-colour 127.0.0.1:" + std::to_string(port));
    ASSERT_EQ(r.status, 0) << r.out;
    const std::regex accepted(R"(^(Preferred|Accepted)\s+(\S+)\s+\d+ bits\s+(\S+))");
    const std::regex protocol(R"(^(SSLv2|SSLv3|TLSv1\.0|TLSv1\.1)\s+enabled)");
    std::istringstream in(r.out);
    std::string line;
    int suites = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, accepted)) {
            ++suites;
            EXPECT_TRUE(IsStrongSuite(m[2], m[3])) << line;
        }
        EXPECT_FALSE(std::regex_search(line, protocol)) << line;
    }
    EXPECT_GE(suites, 3) << r.out;  // the scan saw the suites at all
    std::cout << "sslscan found " << suites << " suites at port " << port << ", all AEAD\n";
}

// The weak suites one by one, each refused; a strong one as the control.
void AskForEachWeakSuite(int port) {
    const std::string connect =
        "openssl s_client -connect 127.0.0.1:" + std::to_string(port) + " </dev/null";
    struct Case {
        const char* flags;
        bool accepted;
    };
    const Case cases[] = {
        {"-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256", true},
        {"-tls1_3", true},
        {"-tls1_2 -cipher ECDHE-RSA-AES128-SHA", false},     // CBC, SHA-1
        {"-tls1_2 -cipher ECDHE-RSA-AES256-SHA384", false},  // CBC
        {"-tls1_2 -cipher AES128-GCM-SHA256", false},        // no forward secrecy
        {"-tls1_2 -cipher AES256-SHA", false},
        {"-tls1_2 -cipher 'DES-CBC3-SHA:@SECLEVEL=0'", false},
        {"-tls1_2 -cipher 'DHE-RSA-AES128-GCM-SHA256'", false},  // finite-field DH
        {"-tls1_1 -cipher 'DEFAULT:@SECLEVEL=0'", false},
        {"-tls1 -cipher 'DEFAULT:@SECLEVEL=0'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const Run r = Shell(connect + " " + c.flags);
        EXPECT_EQ(r.status == 0, c.accepted) << r.out;
    }
}

TEST(ServerTls, OffersNoWeakSuite) {
    TempDir dir;
    TestCertificate cert(dir.path());
    ServerProcess server("sqlite:" + (dir.path() / "g.db").string(), cert);
    ScanWithSslscan(server.port());
    AskForEachWeakSuite(server.port());
}

TEST(ServerTls, TheShippedNginxFrontOffersNoWeakSuite) {
    if (auto why = NginxFront::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    TempDir dir;
    TestCertificate cert(dir.path());
    ServerProcess server("sqlite:" + (dir.path() / "g.db").string(), cert);
    NginxFront front({server.port()}, cert);
    ScanWithSslscan(front.port());
    AskForEachWeakSuite(front.port());
}

}  // namespace
}  // namespace dawnforge::test
