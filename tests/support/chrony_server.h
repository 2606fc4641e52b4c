#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace dawnforge::test {

// A real NTP server: chronyd serving its local clock on a free loopback port, stopped and
// its folder removed when the object goes. It never touches the system clock.
class ChronyServer {
  public:
    static constexpr const char* kBinary = "/usr/sbin/chronyd";
    static bool Installed();

    ChronyServer();
    ~ChronyServer();
    ChronyServer(const ChronyServer&) = delete;
    ChronyServer& operator=(const ChronyServer&) = delete;

    bool running() const { return pid_ > 0; }
    uint16_t port() const { return port_; }
    std::string Log() const;
    // Asks until the daemon answers (it needs a moment to open its port), at most 10 s.
    bool WaitUntilAnswering() const;
    // Stops the daemon where it stands: its port still takes every query, and none is ever
    // answered (a time server that went silent).
    void Freeze();

  private:
    std::string dir_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
    bool frozen_ = false;
};

}  // namespace dawnforge::test
