#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/http/games_server_client.h"
#include "server_harness.h"
#include "support/temp_dir.h"

namespace dawnforge::test {

enum class Backend { Sqlite, Postgres };

inline std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// A fresh database of the test's back end, a certificate, and clients that trust it.
class BackendTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres && !PostgresCluster::FindBinDir()) {
            GTEST_SKIP() << "PostgreSQL's server programs (initdb, pg_ctl) are not installed: "
                            "install the postgresql package to run these cases";
        }
        if (GetParam() == Backend::Postgres) {
            if (auto why = PostgresCluster::Unavailable(); !why.empty()) GTEST_SKIP() << why;
        }
        db_ = GetParam() == Backend::Sqlite ? "sqlite:" + (dir_.path() / "games.db").string()
                                            : SharedPostgres().CreateDatabase();
    }

    // Call this before NewClient or Player, which dereference server_. On a second call the new
    // process is constructed before the old one is destroyed.
    void StartServer(const std::vector<std::string>& extra = {}) {
        server_ = std::make_unique<ServerProcess>(db_, cert_, extra);
    }

    std::unique_ptr<GamesServerClient> NewClient() const {
        GamesServerOptions o;
        o.url = server_->Url();
        o.ca_file = cert_.cert.string();
        o.total_timeout_ms = 30'000;  // sanitizer builds under load are slow
        return std::make_unique<GamesServerClient>(o);
    }

    // A client signed up as `name`.
    std::unique_ptr<GamesServerClient> Player(const std::string& name,
                                              const std::string& password = "password1") const {
        auto c = NewClient();
        auto s = c->SignUp(name, password);
        // A failed sign-up is recorded but the client is still returned, since a fatal assertion
        // needs a void function.
        EXPECT_TRUE(s.ok()) << name << ": " << (s.ok() ? "" : s.error().message);
        return c;
    }

    // Order matters: cert_ is built from dir_'s path, and server_, declared last, is destroyed
    // before the directory.
    TempDir dir_;
    TestCertificate cert_{dir_.path()};
    std::string db_;
    std::unique_ptr<ServerProcess> server_;
};

}  // namespace dawnforge::test
