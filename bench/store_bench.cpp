// Store benchmark: a burst of 10,000 patches through the command table, the file writes
// it costs per flusher period, patch throughput, the cost of one save, and the time from a patch
// to the file on disk. Prints figures; never fails. Not run by ctest.
//
//   build/bench/store_bench [folder]   (default: a fresh folder under $TMPDIR or /tmp)

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "album/album.h"
#include "commands/commands.h"
#include "commands/runner.h"
#include "log/log.h"
#include "platform/fake_platform.h"
#include "store/store_file.h"

using namespace purrloft;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

// Counts events instead of keeping them.
class CountingSink : public EventSink {
  public:
    std::atomic<long> count{0};
    void emitTo(std::string_view, std::string_view, const json&) override { count++; }
    void emitAll(std::string_view, const json&) override { count += 3; }
    void emitAllExcept(std::string_view, std::string_view, const json&) override { count += 2; }
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A store like a few weeks of real use: the pet record, preferences, wallet, closet and an album
// index, about 20 KB of compact JSON.
json typicalStore() {
    json s = json::object();
    s["pet.v1"] = {{"name", "Zibbo"},    {"hunger", 42.5},
                   {"happiness", 80.25}, {"energy", 61.0},
                   {"health", 99.0},     {"birth", 1.7e9},
                   {"stage", "adult"},   {"litter", 1},
                   {"sick", false},      {"lastTick", 1718000000.123}};
    for (int i = 0; i < 40; ++i) s["pref" + std::to_string(i)] = i % 3 ? json(true) : json(i * 1.5);
    json album = json::array();
    for (int i = 0; i < 120; ++i) {
        album.push_back(
            {{"photo", std::to_string(1718000000000LL + i) + "-k3x9qz.jpg"},
             {"text", "Zibbo napped in the sun by the window, page " + std::to_string(i)},
             {"day", 19000 + i}});
    }
    s["album.v1"] = album;
    s["wallet.v1"] = {{"coins", 1234}, {"spent", 567}};
    return s;
}

struct Stats {
    double mean, p50, p95, max;
};

Stats stats(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    double sum = std::accumulate(v.begin(), v.end(), 0.0);
    auto at = [&](double q) {
        return v[std::min(v.size() - 1, static_cast<size_t>(q * v.size()))];
    };
    return {sum / v.size(), at(0.5), at(0.95), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir;
    if (argc > 1) {
        dir = argv[1];
        fs::create_directories(dir);
    } else {
        std::string pattern = (fs::temp_directory_path() / "purrloft-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    const fs::path file = dir / "zibbo.json";
    std::printf("store benchmark in %s\n", dir.c_str());

    FakePlatform platform;
    CountingSink sink;
    Log log(dir / "zibbo.log");
    StoreFile store(file);
    Album album(dir / "Album");
    Commands commands(CommandServices{store, album, log, platform, sink, false});
    store.patch(typicalStore());
    store.save();
    std::printf("store size: %zu bytes of compact JSON\n", store.text().size());

    // 1. The cost of one save (serialise, write the temporary file, flush it, rename, flush the
    //    folder).
    {
        std::vector<double> t;
        for (int i = 0; i < 50; ++i) {
            store.patch(json{{"bench.save", i}});
            auto t0 = Clock::now();
            store.save();
            t.push_back(ms(Clock::now() - t0));
        }
        Stats s = stats(t);
        std::printf("one save: mean %.2f ms, p50 %.2f ms, p95 %.2f ms, max %.2f ms\n", s.mean,
                    s.p50, s.p95, s.max);
    }

    // 2. A burst of 10,000 patches through the command table (argument decoding, the store, the
    //    relay to the two other windows) while the flusher runs at its 0.6 s period.
    const int kBurst = 10000;
    {
        store.startFlusher();
        const std::uint64_t writesBefore = store.writes();
        std::vector<json> args;
        args.reserve(kBurst);
        for (int i = 0; i < kBurst; ++i) {
            args.push_back(
                {{"entries",
                  {{"pet.v1", {{"name", "Zibbo"}, {"hunger", i * 0.01}, {"lastTick", 1.7e9 + i}}},
                   {"bench.n", i}}}});
        }
        auto t0 = Clock::now();
        for (int i = 0; i < kBurst; ++i) commands.dispatch({"island"}, "store_patch", args[i]);
        auto burst = Clock::now() - t0;
        // Wait for the flusher to write the last patch.
        while (store.dirty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto settled = Clock::now() - t0;
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        const std::uint64_t writes = store.writes() - writesBefore;
        store.stopFlusher();
        const double periods = ms(settled) / 600.0;
        std::printf(
            "burst of %d patches through the command table: %.1f ms, %.0f patches/s, %.1f us "
            "each;\n"
            "  %llu file write(s) from the burst's start until the last patch was on disk (%.0f ms,"
            " %.2f flusher periods); %ld relays sent\n",
            kBurst, ms(burst), kBurst / (ms(burst) / 1000.0), ms(burst) * 1000.0 / kBurst,
            static_cast<unsigned long long>(writes), ms(settled), periods, sink.count.load());
        json disk = json::parse(slurp(file));
        std::printf("  file holds the last patch: %s\n",
                    disk["bench.n"] == kBurst - 1 ? "yes" : "NO");
    }

    // 2b. The same number of patches spread evenly over 3 s (five flusher periods): one write per
    //     period, however many patches land in it.
    {
        store.save();
        store.startFlusher();
        const std::uint64_t writesBefore = store.writes();
        auto t0 = Clock::now();
        const auto spread = std::chrono::milliseconds(3000);
        for (int i = 0; i < kBurst; ++i) {
            std::this_thread::sleep_until(t0 + spread * i / kBurst);
            commands.dispatch({"island"}, "store_patch", {{"entries", {{"bench.spread", i}}}});
        }
        while (store.dirty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto settled = Clock::now() - t0;
        const std::uint64_t writes = store.writes() - writesBefore;
        store.stopFlusher();
        std::printf(
            "%d patches spread over %.0f ms: %llu file writes until the last was on disk (%.0f ms, "
            "%.2f flusher periods)\n",
            kBurst, ms(spread), static_cast<unsigned long long>(writes), ms(settled),
            ms(settled) / 600.0);
    }

    // 3. The same burst from three windows through the command runner (one lane per window).
    {
        CommandRunner runner(commands);
        auto t0 = Clock::now();
        for (int i = 0; i < kBurst; ++i) {
            static const char* labels[] = {"island", "settings", "album"};
            const char* label = labels[i % 3];
            runner.submit({label}, "store_patch",
                          {{"entries", {{std::string("bench.") + label, i}}}}, nullptr);
        }
        runner.drain();
        auto burst = Clock::now() - t0;
        std::printf(
            "burst of %d patches from three windows through the runner: %.1f ms, %.0f patches/s\n",
            kBurst, ms(burst), kBurst / (ms(burst) / 1000.0));
    }

    // 4. The time from a patch to the file on disk, with the flusher at 0.6 s: the patch lands at
    //    a random moment of the period.
    {
        store.save();
        store.startFlusher();
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pause(0, 600);
        std::vector<double> t;
        const int kSamples = 24;
        for (int i = 0; i < kSamples; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(rng)));
            const std::string marker = "m" + std::to_string(i);
            auto t0 = Clock::now();
            commands.dispatch({"island"}, "store_patch", {{"entries", {{"bench.marker", marker}}}});
            const std::string needle = "\"bench.marker\":\"" + marker + "\"";
            while (slurp(file).find(needle) == std::string::npos) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
            t.push_back(ms(Clock::now() - t0));
        }
        store.stopFlusher();
        Stats s = stats(t);
        std::printf(
            "patch to file on disk (%d samples): mean %.0f ms, p50 %.0f ms, p95 %.0f ms, max %.0f "
            "ms\n",
            kSamples, s.mean, s.p50, s.p95, s.max);
    }

    if (argc <= 1) fs::remove_all(dir);
    return 0;
}
