// The generated content files must be what their generators write today: a hand edit of a
// generated file, or a generator change whose output was not committed, fails here.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

// POSIX leaves this variable out of the headers, so it is declared here. RunGenerator copies it
// into each child's environment.
extern char** environ;

namespace dawnforge {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(DAWNFORGE_SOURCE_DIR) / "scripts";
const fs::path kCommitted = DAWNFORGE_SOURCE_CONTENT_DIR;
constexpr const char* kGenerators[] = {"gen_texts.py", "gen_content.py"};

// posix_spawn does not search PATH, so the program is looked up here first. An empty entry between
// colons stands for the current directory: "/usr/bin::/opt" is tried as /usr/bin, "." and /opt. An
// unset PATH gives no directories and so nullopt.
std::optional<fs::path> FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir.empty() ? "." : dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Binary mode keeps every byte as it is, so line endings and the final line feed count in the
// comparison. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `python script --content-dir out` with its output in `log`; the exit status, or -1.
// Each run gets its own hash seed, so output that hangs on set or dict-of-str order shows.
int RunGenerator(const fs::path& python, const fs::path& script, const fs::path& out,
                 const fs::path& log, int hash_seed) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Appending matters: both generators of one run share a log, and the second must not wipe what
    // the first one wrote.
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Has to follow the open above, since it copies descriptor 1 as it is at that moment; errors
    // then land in the same log.
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    // The strings own the characters that argv points into, so this vector must not change or go
    // away before the spawn.
    std::vector<std::string> args{python.string(), script.string(), "--content-dir", out.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The two fixed settings come first, and inherited entries of the same names are dropped
    // below, so the child sees one value for each. The second setting keeps Python from leaving
    // bytecode caches in the source tree.
    std::vector<std::string> env{"PYTHONHASHSEED=" + std::to_string(hash_seed),
                                 "PYTHONDONTWRITEBYTECODE=1"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("PYTHONHASHSEED=", 0) != 0 &&
            entry.rfind("PYTHONDONTWRITEBYTECODE=", 0) != 0)
            env.push_back(entry);
    }
    // The pointers are taken only once env is complete: a later push_back could move the strings
    // and leave them dangling.
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    const int rc = posix_spawn(&pid, python.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // posix_spawn returns the error number itself, and pid is meaningful only when it returned 0.
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Paths are kept relative to dir, so the same file has the same name in two different trees.
std::set<fs::path> FilesUnder(const fs::path& dir) {
    std::set<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file()) files.insert(fs::relative(e.path(), dir));
    }
    return files;
}

// Empty when equal, else the first line where they part, with both versions.
std::string FirstDifference(const std::string& want, const std::string& got, const char* want_label,
                            const char* got_label) {
    if (want == got) return {};
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_b = static_cast<bool>(std::getline(b, lb));
        // getline drops the line feed, so "a" and "a\n" give the same lines. If both texts end
        // together with no line found unequal, only that last byte can differ.
        if (!more_a && !more_b) return "the files differ only in their final line feed";
        if (!more_a || !more_b || la != lb) {
            auto cut = [](const std::string& s) { return s.size() > 160 ? s.substr(0, 160) : s; };
            return "line " + std::to_string(line) + ":\n  " + want_label + ": " +
                   (more_a ? cut(la) : "(end of file)") + "\n  " + got_label + ": " +
                   (more_b ? cut(lb) : "(end of file)");
        }
    }
}

struct Comparison {
    const char* what;  // the failure, and what to do about it
    const char* reference_label;
    const char* generated_label;
};

// Every file of `generated` against the same file of `reference`; every table of
// `reference` must be generated (all of them are).
void ExpectSameFiles(const fs::path& reference, const fs::path& generated, const Comparison& c) {
    const std::set<fs::path> made = FilesUnder(generated);
    ASSERT_FALSE(made.empty()) << "the generators wrote nothing";
    for (const auto& rel : made) {
        if (!fs::exists(reference / rel)) {
            ADD_FAILURE() << c.what << ": " << rel.string() << " is generated but not committed";
            // Going on to the next file lets one run list every file that is missing or stale.
            continue;
        }
        const std::string diff =
            FirstDifference(ReadFile(reference / rel), ReadFile(generated / rel), c.reference_label,
                            c.generated_label);
        EXPECT_TRUE(diff.empty()) << c.what << ": " << rel.string() << " differs at " << diff;
    }
    // The other direction, looking only at the direct entries of "tables". Each is made relative
    // to the reference root so that it has the form of the names in made.
    for (const auto& e : fs::directory_iterator(reference / "tables")) {
        const fs::path rel = fs::relative(e.path(), reference);
        EXPECT_TRUE(made.contains(rel))
            << c.what << ": " << rel.string() << " is there but no generator writes it";
    }
}

TEST(GeneratedContent, CommittedFilesAreWhatTheGeneratorsWrite) {
    const auto python = FindOnPath("python3");
    ASSERT_TRUE(python) << "python3 is not on PATH (scripts/install-deps.sh installs it)";
    test::TempDir first, second;
    for (int run = 0; run < 2; ++run) {
        const fs::path out = (run == 0 ? first : second).path() / "content";
        const fs::path log = (run == 0 ? first : second).path() / "generators.log";
        for (const char* script : kGenerators) {
            // The two runs write to separate directories with hash seeds 1 and 2. Seed 0 would
            // switch Python's hash randomisation off.
            const int status = RunGenerator(*python, kScripts / script, out, log, run + 1);
            ASSERT_EQ(status, 0) << script << " failed:\n" << ReadFile(log);
        }
    }
    const fs::path one = first.path() / "content";
    ExpectSameFiles(kCommitted, one,
                    {"stale generated content (run scripts/gen_texts.py and "
                     "scripts/gen_content.py, then commit their output)",
                     "committed", "generated"});
    // The second run is held against the first, not the committed files, so unstable output is
    // reported under its own message.
    ExpectSameFiles(one, second.path() / "content",
                    {"the generators are not deterministic", "first run", "second run"});
}

}  // namespace
}  // namespace dawnforge
