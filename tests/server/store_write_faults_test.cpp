// The games server's storage, each write in turn: a success changes only its own part of
// the store (one player's slot, one board, one player's achievements, the coupons), and the
// same write on a disk that refuses every write fails loudly and changes nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server_store.h"
#include "sql.h"
#include "support/fault_vfs.h"
#include "support/temp_dir.h"

namespace dawnforge::test {
namespace {

using server::Coupon;
using server::ServerStore;

// Runs a table of store writes, each twice against a newly opened and filled SQLite store: once on
// a working disk and once after every write is made to fail. Fill gives the store its starting
// data, and Snapshot turns it into named strings before and after the write. Comparing the two
// maps shows which parts moved. A new write needs a row in kWrites, and a new kind of stored data
// needs a key in Snapshot, or its changes go unseen.
constexpr int64_t kNow = 1'700'000'000'000;

struct Players {
    int64_t a = 0, b = 0;
};

// Later writes lean on these values: alice starts below bob on "stage" so that a better score also
// reorders the board, and GIFT1 expires an hour after kNow so that it can still be redeemed at
// kNow + 1.
Players Fill(ServerStore& s) {
    Players p;
    p.a = s.CreateAccount("alice", "hash-a", kNow).value();
    p.b = s.CreateAccount("bob", "hash-b", kNow).value();
    s.SaveSlot(p.a, "alice-1", 10, false, kNow);
    s.SaveSlot(p.b, "bob-1", 20, false, kNow);
    s.SubmitScore("stage", p.a, 5, kNow);
    s.SubmitScore("stage", p.b, 7, kNow);
    s.SubmitScore("kills", p.a, 3, kNow);
    s.Unlock(p.a, "first", kNow);
    s.AddCoupon(Coupon{"GIFT1", 100, 2, 0, kNow + 3'600'000, false}, kNow);
    return p;
}

// Every part of the store a write may change, as text.
std::map<std::string, std::string> Snapshot(ServerStore& s, const Players& p) {
    // The keys made here are the names used in Write::changes, so the two must match letter for
    // letter.
    std::map<std::string, std::string> out;
    for (const auto& [name, id] : {std::pair{"alice", p.a}, std::pair{"bob", p.b}}) {
        const auto slot = s.LoadSlot(id);
        out[std::string("slot ") + name] =
            slot ? slot->data + " " + std::to_string(slot->play_time) : "none";
        std::string got;
        for (const auto& x : s.Achievements(id)) got += x.id + " ";
        out[std::string("achievements ") + name] = got;
    }
    for (const char* board : {"stage", "kills"}) {
        std::string rows;
        // After Fill the stage board reads "1 bob 7; 2 alice 5; ", and a score of 9 for alice
        // turns it into "1 alice 9; 2 bob 7; ".
        for (const auto& e : s.Top(board, 10)) {
            rows += std::to_string(e.rank) + " " + e.name + " " + std::to_string(e.score) + "; ";
        }
        out[std::string("board ") + board] = rows;
    }
    std::string coupons;
    for (const auto& c : s.Coupons()) {
        coupons += c.code + " " + std::to_string(c.used) + "/" + std::to_string(c.uses) +
                   (c.disabled ? " off" : "") + "; ";
    }
    out["coupons"] = coupons;
    // Fill creates neither carol nor token-1, so these two parts stay empty until the writes that
    // add them.
    out["accounts"] = s.FindAccount("carol") ? "carol" : "";
    out["sessions"] = s.FindToken("token-1", kNow) ? "token-1" : "";
    return out;
}

struct Write {
    const char* what;
    std::function<void(ServerStore&, const Players&)> run;
    std::vector<std::string> changes;  // the parts of the snapshot it changes
};

// Rows do not depend on one another's order, since each starts from its own filled store. The
// expectations inside a row count only if the write returns; a throw skips them.
const std::vector<Write> kWrites = {
    {"save a slot",
     [](ServerStore& s, const Players& p) {
         EXPECT_TRUE(s.SaveSlot(p.a, "alice-2", 11, false, kNow + 1).saved);
     },
     {"slot alice"}},
    {"submit a better score",
     [](ServerStore& s, const Players& p) {
         EXPECT_TRUE(s.SubmitScore("stage", p.a, 9, kNow + 1).improved);
     },
     {"board stage"}},
    {"unlock an achievement",
     [](ServerStore& s, const Players& p) { EXPECT_TRUE(s.Unlock(p.a, "second", kNow + 1)); },
     {"achievements alice"}},
    {"add a coupon",
     [](ServerStore& s, const Players&) {
         EXPECT_TRUE(s.AddCoupon(Coupon{"GIFT2", 50, 1, 0, kNow + 3'600'000, false}, kNow));
     },
     {"coupons"}},
    {"redeem a coupon",
     [](ServerStore& s, const Players&) {
         EXPECT_EQ(s.Redeem("GIFT1", "bob", kNow + 1).outcome, server::Redemption::kSuccess);
     },
     {"coupons"}},
    {"disable a coupon",
     [](ServerStore& s, const Players&) { EXPECT_TRUE(s.DisableCoupon("GIFT1")); },
     {"coupons"}},
    {"create an account",
     [](ServerStore& s, const Players&) { EXPECT_TRUE(s.CreateAccount("carol", "h", kNow)); },
     {"accounts"}},
    {"start a session",
     [](ServerStore& s, const Players& p) { s.AddToken("token-1", p.b, kNow + 60'000, kNow); },
     {"sessions"}},
};

TEST(StoreWriteFaults, EachWriteChangesOnlyItsPartOrNothingWhenTheDiskRefuses) {
    for (const Write& w : kWrites) {
        SCOPED_TRACE(w.what);
        for (const bool refuse : {false, true}) {
            SCOPED_TRACE(refuse ? "the disk refuses" : "the disk takes it");
            // Locals are destroyed in reverse order, so the store goes before the VFS it writes
            // through, and the directory goes last.
            TempDir dir;
            FaultVfs vfs;  // before the store opens, so its connections go through it
            auto store = server::OpenServerStore("sqlite:" + (dir.path() / "games.db").string(), 2);
            const Players p = Fill(*store);
            const auto before = Snapshot(*store, p);
            if (refuse) {
                // Armed only now, because opening the store and Fill need working writes.
                vfs.FailAfter(0, SQLITE_FULL);
                bool failed = false;
                try {
                    w.run(*store, p);
                } catch (const std::exception&) {
                    failed = true;
                }
                // The disk must work again before the snapshot, so that a difference there comes
                // from the refused write and not from the fault itself.
                vfs.Heal();
                EXPECT_TRUE(failed) << "a write the disk refused was not reported";
                EXPECT_EQ(Snapshot(*store, p), before);
                continue;
            }
            w.run(*store, p);
            const auto after = Snapshot(*store, p);
            // Snapshot always makes the same nine keys, so at() finds every part in the later map.
            for (const auto& [part, value] : before) {
                const bool may =
                    std::find(w.changes.begin(), w.changes.end(), part) != w.changes.end();
                if (may) {
                    // A listed part has to change, not merely be allowed to, so a write that does
                    // nothing fails here.
                    EXPECT_NE(after.at(part), value) << part << " did not change";
                } else {
                    EXPECT_EQ(after.at(part), value) << part << " changed";
                }
            }
        }
    }
}

}  // namespace
}  // namespace dawnforge::test
