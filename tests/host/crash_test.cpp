// A process killed at any moment during a burst of patches leaves a store file that parses: the
// old one or the new one, whole through the temporary file and the rename. Seeded, and about a
// second.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "store/store_file.h"
#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;
using namespace std::chrono_literals;

struct Verdict {
    int files = 0;      // rounds that found a store file
    int broken = 0;     // of those, files that did not parse as an object
    int backwards = 0;  // files whose count went back (an older file seen after a newer one)
};

// Forks `rounds` children that each run `child` on the file until killed at a seeded random
// moment, and reads the file after each kill.
Verdict killRepeatedly(const fs::path& file, int rounds,
                       const std::function<void(const fs::path&)>& child) {
    std::mt19937 rng(20240611);  // the same kill moments every run
    std::uniform_int_distribution<int> delayUs(500, 30000);
    Verdict v;
    long lastN = -1;
    for (int round = 0; round < rounds; ++round) {
        pid_t pid = ::fork();
        if (pid < 0) break;
        if (pid == 0) {
            child(file);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!fs::exists(file)) continue;  // killed before the first write
        ++v.files;
        json parsed = json::parse(slurp(file), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("n")) {
            ++v.broken;
            continue;
        }
        long n = parsed["n"].get<long>();
        if (n < lastN) ++v.backwards;
        lastN = n;
    }
    return v;
}

// The patch burst: continues the count of the store it finds, patching as fast as it can while
// the flusher writes every 2 ms and an explicit save runs every 50 patches; the store grows to
// about 30 KB so that each write takes a while. Runs until killed.
void storeBurst(const fs::path& file) {
    StoreFile store(file);
    store.load();
    auto last = store.get("n");
    long start = last && last->is_number_integer() ? last->get<long>() + 1 : 0;
    store.startFlusher(2ms);
    const std::string filler(200, 'z');
    for (long i = start;; ++i) {
        store.patch(json{{"n", i}, {"k" + std::to_string(i % 150), filler + std::to_string(i)}});
        if (i % 50 == 0) store.save();
    }
}

// The same burst through a writer without the temporary file and rename: the store file is
// truncated and written in place.
void inPlaceBurst(const fs::path& file) {
    json j = json::object();
    const std::string filler(200, 'z');
    for (long i = 0;; ++i) {
        j["n"] = i;
        j["k" + std::to_string(i % 150)] = filler + std::to_string(i);
        if (i % 50 == 0) {
            std::ofstream out(file, std::ios::trunc);
            out << j.dump();
        }
    }
}

TEST(StoreCrash, AKilledWriterAlwaysLeavesAParseableStore) {
    TempDir dir;
    Verdict v = killRepeatedly(dir / "zibbo.json", 40, storeBurst);
    EXPECT_EQ(v.broken, 0);
    EXPECT_EQ(v.backwards, 0);
    EXPECT_GT(v.files, 20);
}

TEST(StoreCrash, TheHarnessCatchesAWriterThatWritesInPlace) {
    // The control: the same kills find torn files when the file is written in place, so the test
    // above would notice if the write path lost its temporary file and rename.
    TempDir dir;
    Verdict v = killRepeatedly(dir / "zibbo.json", 15, inPlaceBurst);
    EXPECT_GT(v.broken, 0);
}

}  // namespace
}  // namespace purrloft
