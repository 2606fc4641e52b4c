/*
 * Checks the SNTP code from the inside out: stamp conversion first, then parsing of hand-made
 * packets, then whole queries over UDP. GoodReply builds the one valid answer, and the rejection
 * tests mostly spoil a single property of it, so a failure points at one rule. Responder runs such
 * an answer function on its own thread behind a loopback socket for QuerySntp to talk to. The last
 * test asks a real chronyd and is skipped where that is not installed.
 */
#include "platform/ntp/sntp_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "support/chrony_server.h"

extern char** environ;

namespace dawnforge {
namespace {

using Clock = std::chrono::steady_clock;
using Packet = std::vector<uint8_t>;

// 2024-01-01 00:00:00 UTC plus half a second, as an NTP stamp.
constexpr uint32_t kSeconds2024 = 1704067200u + 2208988800u;
// The fraction half of a stamp counts in units of 1/2^32 second, so 0x80000000 is exactly 0.5 s.
constexpr uint32_t kHalf = 0x80000000u;

// Writes v in network byte order from p[at], with shifts of 24, 16, 8 and 0; 0x80000000 becomes
// the bytes 80 00 00 00. The packet must already reach to at + 3.
void PutBig32(Packet& p, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A well-formed server reply to the request `request`.
Packet GoodReply(const Packet& request) {
    Packet p(48, 0);
    p[0] = 0x1C;  // version 3, server mode
    p[1] = 2;     // stratum
    // A server echoes the client's transmit stamp (bytes 40 to 47) as the originate stamp (bytes
    // 24 to 31). Without this copy the parser could not tie the reply to its request. The request
    // must hold at least 48 bytes.
    std::copy(request.begin() + 40, request.begin() + 48, p.begin() + 24);  // originate
    PutBig32(p, 40, kSeconds2024);
    PutBig32(p, 44, kHalf);
    return p;
}

TEST(SntpStampTest, UnixMillisecondsMakeAStampThatReadsBackTheSame) {
    EXPECT_EQ(NtpFromUnixMilliseconds(1704067200500LL), (NtpTimestamp{kSeconds2024, kHalf}));
    // Most millisecond values have no exact 1/2^32 fraction, so the round trip must not lose one:
    // 1 may not come back as 0. The largest value gives 4260211200 NTP seconds, still below the
    // 32-bit limit of 4294967296.
    for (const int64_t ms : {0LL, 1LL, 999LL, 1704067200001LL, 1704067200999LL, 2051222400123LL}) {
        EXPECT_EQ(NtpToUnixMilliseconds(NtpFromUnixMilliseconds(ms)), ms) << ms;
    }
}

TEST(SntpReplyTest, ReadsTheTransmitStampAndRejectsWhatIsNoAnswer) {
    const uint64_t nonce = 0x0102030405060708ULL;
    const auto request_bytes = MakeSntpRequest(nonce);
    const Packet request(request_bytes.begin(), request_bytes.end());
    // 0x1B is binary 00 011 011: no leap warning, version 3, client mode.
    EXPECT_EQ(request[0], 0x1B);
    // Bytes 1 to 39 stay zero, so only the last eight bytes carry the nonce.
    EXPECT_TRUE(
        std::all_of(request.begin() + 1, request.begin() + 40, [](uint8_t b) { return b == 0; }));

    const auto good = ParseSntpReply(GoodReply(request), nonce);
    ASSERT_TRUE(good);
    // The stamp is also read on the NTP scale, which counts from 1900, so the expected value uses
    // kSeconds2024 and not the Unix seconds.
    EXPECT_EQ(NtpMilliseconds(*good), uint64_t{kSeconds2024} * 1000 + 500);
    EXPECT_EQ(NtpToUnixMilliseconds(*good), 1704067200500LL);

    struct Case {
        const char* what;
        // Damages a good reply in place. Each case starts from a fresh copy, so the faults do not
        // add up.
        std::function<void(Packet&)> spoil;
    };
    const Case cases[] = {
        {"short", [](Packet& p) { p.resize(47); }},
        {"long", [](Packet& p) { p.push_back(0); }},
        {"client mode", [](Packet& p) { p[0] = 0x1B; }},
        {"broadcast mode", [](Packet& p) { p[0] = 0x1D; }},
        {"kiss-of-death", [](Packet& p) { p[1] = 0; }},
        {"zero transmit", [](Packet& p) { std::fill(p.begin() + 40, p.end(), 0); }},
        {"not our request", [](Packet& p) { p[31] ^= 1; }},
    };
    for (const Case& c : cases) {
        Packet p = GoodReply(request);
        c.spoil(p);
        std::string why;
        EXPECT_FALSE(ParseSntpReply(p, nonce, &why)) << c.what;
        // A rejection must also explain itself through the optional third argument.
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

// A UDP responder on 127.0.0.1 that answers each request with `answer(request)`, or not at
// all when `answer` is empty.
class Responder {
  public:
    explicit Responder(std::function<Packet(const Packet&)> answer) : answer_(std::move(answer)) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in addr is still zero, so the system picks a free one, and getsockname below
        // reads back which. Tests can therefore run side by side without agreeing on a port.
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Receiving gives up after 100 ms so that Serve gets to look at stop_ again. Without the
        // timeout a responder nobody writes to would block forever, and the destructor with it.
        timeval tv{0, 100 * 1000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Started last, because Serve uses the socket and its timeout at once.
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the flag ends the loop, the join waits for it, and only then is the
    // descriptor closed, so the thread never uses a closed socket.
    ~Responder() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    uint16_t port() const { return port_; }

  private:
    void Serve() {
        while (!stop_) {
            uint8_t buf[512];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n =
                recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            // A receive timeout gives n = -1 and just leads to another look at stop_. With an
            // empty answer_ the request is read and dropped.
            if (n <= 0 || !answer_) continue;
            const Packet reply = answer_(Packet(buf, buf + n));
            sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    // Called on the responder's thread, not on the test's.
    std::function<Packet(const Packet&)> answer_;
    int fd_ = -1;
    uint16_t port_ = 0;
    // Written by the destructor and read by the serving thread, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(SntpQueryTest, AWellFormedAnswerGivesItsTime) {
    Responder server(GoodReply);
    const SntpResult r = QuerySntp("127.0.0.1", server.port());
    ASSERT_TRUE(r.time) << r.error;
    EXPECT_EQ(NtpToUnixMilliseconds(*r.time), 1704067200500LL);
}

TEST(SntpQueryTest, MalformedAnswersAreNoAnswer) {
    const std::function<Packet(const Packet&)> bad[] = {
        [](const Packet& q) {
            Packet p = GoodReply(q);
            // Cuts the packet off just before the transmit stamp, which starts at byte 40.
            p.resize(40);
            return p;
        },
        [](const Packet& q) {
            Packet p = GoodReply(q);
            p.resize(60);
            return p;
        },
        [](const Packet& q) {
            Packet p = GoodReply(q);
            p[0] = 0x1B;
            return p;
        },
        [](const Packet& q) {
            Packet p = GoodReply(q);
            p[1] = 0;
            return p;
        },
        [](const Packet& q) {
            Packet p = GoodReply(q);
            std::fill(p.begin() + 40, p.end(), 0);
            return p;
        },
        [](const Packet&) { return Packet(48, 0); },  // all zeros: never the year 1900
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        Responder server(bad[i]);
        const auto start = Clock::now();
        const SntpResult r = QuerySntp("127.0.0.1", server.port());
        EXPECT_FALSE(r.time) << "case " << i;
        EXPECT_FALSE(r.error.empty()) << "case " << i;
        // A bad packet ends the query early; it must not be ignored until the three-second default
        // timeout runs out.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << "case " << i;
    }
}

TEST(SntpQueryTest, ASilentServerTimesOutAfterThreeSeconds) {
    // A null function makes answer_ empty, so requests arrive but get no reply.
    Responder server(nullptr);
    const auto start = Clock::now();
    const SntpResult r = QuerySntp("127.0.0.1", server.port());
    const auto waited = Clock::now() - start;
    EXPECT_FALSE(r.time);
    EXPECT_GE(waited, std::chrono::milliseconds(2900));
    EXPECT_LE(waited, std::chrono::milliseconds(3500));
}

TEST(SntpQueryTest, UnresolvableHostIsNoAnswer) {
    // The .invalid domain is reserved and never resolves, so the query fails at the name lookup.
    const SntpResult r = QuerySntp("no-such-host.invalid", 123, 500);
    EXPECT_FALSE(r.time);
    EXPECT_FALSE(r.error.empty());
}

// --- a real NTP server on loopback ---

TEST(SntpChronyTest, RealServerOnLoopbackGivesTheCurrentTime) {
    if (!test::ChronyServer::Installed()) {
        GTEST_SKIP() << "chronyd is not installed (scripts/install-deps.sh installs it)";
    }
    test::ChronyServer chrony;
    ASSERT_TRUE(chrony.running());
    // A started daemon may not be answering yet, so the single query below waits for it.
    ASSERT_TRUE(chrony.WaitUntilAnswering()) << "chronyd said:\n" << chrony.Log();
    const SntpResult r = QuerySntp("127.0.0.1", chrony.port(), 1000);
    ASSERT_TRUE(r.time) << r.error << "\nchronyd said:\n" << chrony.Log();
    const int64_t now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    // Millisecond counts of this size fit exactly in a double, so the tolerance is a true five
    // seconds.
    EXPECT_NEAR(static_cast<double>(NtpToUnixMilliseconds(*r.time)), static_cast<double>(now_ms),
                5000.0);
}

}  // namespace
}  // namespace dawnforge
