// CommandRunner and HostCore: per-window order, relays per caller, the shell's hooks.

#include "commands/runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "app/host_core.h"
#include "support.h"
#include "without_override.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;
using namespace std::chrono_literals;

TEST(CommandRunner, RepliesWithTheOutcome) {
    CommandFixture f;
    CommandRunner runner(f.commands);
    // The replies are guarded by a mutex because callbacks run on the runner's threads, not the
    // test's. drain returns once both commands have replied, so the vector is complete before it
    // is read.
    std::mutex m;
    std::vector<CommandOutcome> replies;
    runner.submit({"island"}, "boot", json::object(), [&](CommandOutcome o) {
        std::lock_guard lock(m);
        replies.push_back(o);
    });
    runner.submit({"island"}, "set_window_mode", {{"mode", "Panel"}}, [&](CommandOutcome o) {
        std::lock_guard lock(m);
        replies.push_back(o);
    });
    runner.drain();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].ok);
    EXPECT_EQ(replies[0].value["version"], "0.1.1");
    // A command that fails still produces a reply, carrying ok false.
    EXPECT_FALSE(replies[1].ok);
}

TEST(CommandRunner, PatchesFromEachWindowApplyInTheOrderTheyArrived) {
    CommandFixture f;
    CommandRunner runner(f.commands);
    // Three windows each send a run of patches to their own key and to a shared counter; the
    // shell submits them interleaved, as messages arrive on its event loop.
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        for (const char* label : {"island", "settings", "album"}) {
            // Each patch sets last.<label> to i and seq.<label> to [i]. If each window's patches
            // apply in arrival order, every label ends at n - 1 = 399.
            json entries = {{std::string("last.") + label, i},
                            {std::string("seq.") + label, json::array({i})}};
            runner.submit({label}, "store_patch", {{"entries", entries}}, nullptr);
        }
    }
    runner.drain();
    for (const char* label : {"island", "settings", "album"}) {
        EXPECT_EQ(f.store.get(std::string("last.") + label), json(n - 1)) << label;
    }
    // Each window's relays reached the others in the order that window sent them.
    for (const char* to : {"island", "settings", "album"}) {
        // next maps each relayed last.* key to the value expected next, starting at 0, so any lost
        // or reordered relay fails. A window receives only the other two windows' relays, hence
        // exactly two keys, each ending at n = 400.
        std::map<std::string, int> next;
        for (const auto& d : f.events.deliveriesTo(to)) {
            for (const auto& [key, value] : d.payload["entries"].items()) {
                if (!key.starts_with("last.")) continue;
                int& expect = next[key];
                EXPECT_EQ(value, expect) << to << " " << key;
                expect = value.get<int>() + 1;
            }
        }
        EXPECT_EQ(next.size(), 2u);
        for (const auto& [key, value] : next) EXPECT_EQ(value, n) << key;
    }
}

TEST(CommandRunner, WindowsRunConcurrently) {
    // A call that blocks in one window's lane does not hold up another window.
    struct BlockingPlatform : FakePlatform {
        // These flags are atomic because idleSeconds runs on the runner's thread while the test
        // thread polls entered and sets release.
        std::atomic<bool> release{false};
        std::atomic<bool> entered{false};
        double idleSeconds() override {
            entered = true;
            while (!release) std::this_thread::sleep_for(1ms);
            return 1;
        }
    };
    TempDir dir;
    BlockingPlatform platform;
    RecordingEventSink events;
    Log log(dir / "zibbo.log");
    StoreFile store(dir / "zibbo.json");
    Album album(dir / "Album");
    Commands commands(CommandServices{store, album, log, platform, events, false});
    CommandRunner runner(commands);
    std::atomic<bool> settingsDone{false};
    // Waiting for entered makes sure the island lane is really blocked before the settings command
    // is sent. The settings reply must then arrive within about 2000 ms.
    runner.submit({"island"}, "idle_seconds", json::object(), nullptr);
    while (!platform.entered) std::this_thread::sleep_for(1ms);
    runner.submit({"settings"}, "load_store", json::object(),
                  [&](CommandOutcome) { settingsDone = true; });
    for (int i = 0; i < 2000 && !settingsDone; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(settingsDone);
    // Release comes before drain, which would otherwise wait on the island call that never
    // returns.
    platform.release = true;
    runner.drain();
}

// --- HostCore ---

struct CoreFixture {
    TempDir dir;
    FakePlatform platform;
    RecordingEventSink events;
    std::unique_ptr<HostCore> core;
    // make is kept apart from construction so a test can lay files in the data folder before
    // HostCore exists. The tests use period as the flusher's interval.
    void make(std::chrono::milliseconds period = 600ms) {
        core = std::make_unique<HostCore>(
            Paths::inFolder(dir / "data" / "Zibbo", dir / "state" / "Zibbo"), platform, events,
            false, period);
    }
};

TEST(HostCore, StartLoadsTheStoreAndTheScreenChoice) {
    CoreFixture f;
    fs::create_directories(f.dir / "data" / "Zibbo");
    // start reads islandScreen into initialScreenChoice and creates both the data folder and the
    // state folder with mode 0700.
    spit(f.dir / "data" / "Zibbo" / "zibbo.json", R"({"islandScreen":"HDMI-1","x":1})");
    f.make();
    f.core->start();
    EXPECT_EQ(f.core->initialScreenChoice(), "HDMI-1");
    EXPECT_EQ(modeOf(f.dir / "data" / "Zibbo"), 0700u);
    EXPECT_EQ(modeOf(f.dir / "state" / "Zibbo"), 0700u);
}

TEST(HostCore, AScreenChoiceThatIsNotATextIsEmpty) {
    CoreFixture f;
    fs::create_directories(f.dir / "data" / "Zibbo");
    // A number in place of a string gives no choice at all.
    spit(f.dir / "data" / "Zibbo" / "zibbo.json", R"({"islandScreen":3})");
    f.make();
    f.core->start();
    EXPECT_EQ(f.core->initialScreenChoice(), std::nullopt);
}

TEST(HostCore, ADamagedStoreIsKeptAsideAndLogged) {
    CoreFixture f;
    fs::create_directories(f.dir / "data" / "Zibbo");
    // The file stops mid-string. start therefore leaves the store empty, moves the bytes aside
    // unchanged, and writes the aside path to zibbo.log in the state folder.
    spit(f.dir / "data" / "Zibbo" / "zibbo.json", R"({"pet.v1":{"name":"Zib)");
    f.make();
    f.core->start();
    EXPECT_EQ(f.core->store().text(), "{}");
    fs::path aside = f.core->store().quarantinedTo();
    EXPECT_EQ(slurp(aside), R"({"pet.v1":{"name":"Zib)");
    std::string log = slurp(f.dir / "state" / "Zibbo" / "zibbo.log");
    EXPECT_NE(log.find(aside.string()), std::string::npos) << log;
}

// An album of 400 pages (the cap) whose older photos were dropped with their pages, plus a photo
// a wiped album's abandoned write left behind.
struct SweptAlbum {
    // entries become the album.v1 pages. named holds the photos some page lists, and orphans holds
    // photos no page lists.
    json entries = json::array();
    std::set<std::string> named;
    std::set<std::string> orphans{"1000-dropped.jpg", "1001-dropped.jpg", "5000-after-wipe.jpg"};
    SweptAlbum() {
        for (int i = 0; i < 400; ++i) {
            json photos = json::array();
            // Pages 0, 3, ..., 399 (134 of them) name no photo, so the other 400 - 134 = 266 pages
            // each name one.
            if (i % 3 != 0) {
                std::string name = std::to_string(2000 + i) + "-kept.jpg";
                photos.push_back(name);
                named.insert(name);
            }
            entries.push_back(json{{"key", "life-" + std::to_string(i)}, {"photos", photos}});
        }
    }
    // Writes the given store text plus one file per named and orphan photo, so Album starts with
    // 266 + 3 = 269 files.
    void lay(const fs::path& app, const std::string& store) const {
        fs::create_directories(app / "Album");
        spit(app / "zibbo.json", store);
        for (const auto& name : named) spit(app / "Album" / name, "jpeg");
        for (const auto& name : orphans) spit(app / "Album" / name, "jpeg");
    }
};

std::set<std::string> photosIn(const fs::path& folder) {
    std::set<std::string> names;
    // directory_iterator throws if the folder is gone, so a start that removed Album itself would
    // fail the test.
    for (const auto& item : fs::directory_iterator(folder)) {
        names.insert(item.path().filename().string());
    }
    return names;
}

TEST(HostCore, StartRemovesThePhotosNoPageNames) {
    CoreFixture f;
    SweptAlbum album;
    const fs::path app = f.dir / "data" / "Zibbo";
    // The store lists all 400 pages, so start must delete exactly the three orphans and keep the
    // 266 named photos.
    album.lay(app, json{{"album.v1", album.entries}}.dump());
    f.make();
    f.core->start();
    EXPECT_EQ(photosIn(app / "Album"), album.named);
    EXPECT_EQ(album.named.size(), 266u);
}

TEST(HostCore, StartAfterAWipeRemovesEveryPhoto) {
    CoreFixture f;
    SweptAlbum album;
    const fs::path app = f.dir / "data" / "Zibbo";
    // A store with no album.v1 key names no photo, so every file in Album is removed, named or
    // not.
    album.lay(app, R"({"petName":"Zibbo"})");
    f.make();
    f.core->start();
    EXPECT_EQ(photosIn(app / "Album"), std::set<std::string>{});
}

TEST(HostCore, StartKeepsThePhotosWhenTheAlbumCannotBeRead) {
    struct Case {
        std::string name;
        std::string store;
    };
    // In both cases the album cannot be read as a list, so start deletes nothing and all 266 + 3
    // files remain.
    for (const Case& c : {Case{"a damaged store", R"({"album.v1":[)"},
                          Case{"an album that is not a list", R"({"album.v1":{"photos":[]}})"}}) {
        CoreFixture f;
        SweptAlbum album;
        const fs::path app = f.dir / "data" / "Zibbo";
        album.lay(app, c.store);
        f.make();
        f.core->start();
        EXPECT_EQ(photosIn(app / "Album").size(), album.named.size() + album.orphans.size())
            << c.name;
    }
}

TEST(HostCore, TheFlusherWritesAPatchWithinAPeriod) {
    CoreFixture f;
    // With a 50 ms period the loop waits up to 100 x 5 ms = 500 ms for the file, which must then
    // hold exactly the patch with mode 0600.
    f.make(50ms);
    f.core->start();
    f.core->runner().submit({"island"}, "store_patch", {{"entries", {{"a", 1}}}}, nullptr);
    f.core->runner().drain();
    fs::path file = f.dir / "data" / "Zibbo" / "zibbo.json";
    for (int i = 0; i < 100 && !fs::exists(file); ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(slurp(file), R"({"a":1})");
    EXPECT_EQ(modeOf(file), 0600u);
}

TEST(HostCore, PrepareExitWritesWhatIsDirty) {
    CoreFixture f;
    // A 10 s period keeps the flusher's first pass out of the test, so the file shows the write
    // prepareExit made itself.
    f.make(10s);
    f.core->start();
    f.core->store().patch(json{{"late", true}});
    EXPECT_TRUE(f.core->prepareExit());
    EXPECT_EQ(slurp(f.dir / "data" / "Zibbo" / "zibbo.json"), R"({"late":true})");
}

TEST(HostCore, PrepareExitTriesAgainThenAnswersFalseAndLogsWhenTheLastSaveFails) {
    CoreFixture f;
    f.make(10s);
    f.core->start();
    const fs::path folder = f.dir / "data" / "Zibbo";
    f.core->store().patch(json{{"late", true}});
    // A folder with only read and execute refuses new files. Permissions come back right after the
    // call so the later save, and the folder's removal, can proceed.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool saved = true;
    withoutFileOverrides([&] { saved = f.core->prepareExit(); });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(saved);
    // A failedWrites count of 2 shows prepareExit tried once more after the first failure. Both
    // the first-failure line and the last-changes line must reach the log.
    EXPECT_EQ(f.core->store().failedWrites(), 2u) << "the save is tried once more";
    EXPECT_FALSE(fs::exists(folder / "zibbo.json"));
    const std::string log = slurp(f.dir / "state" / "Zibbo" / "zibbo.log");
    EXPECT_NE(log.find("] store: zibbo.json could not be saved ("), std::string::npos) << log;
    EXPECT_NE(log.find("] store: the last changes could not be saved to zibbo.json ("),
              std::string::npos)
        << log;
    // Once the folder is writable, the still-pending patch is written.
    EXPECT_TRUE(f.core->prepareExit()) << "the folder is writable again";
    EXPECT_EQ(slurp(folder / "zibbo.json"), R"({"late":true})");
}

TEST(HostCore, TrayChoices) {
    CoreFixture f;
    f.make(10s);
    f.core->start();
    f.core->store().patch(json{{"a", 1}});
    // "info" sends nothing, and "roam" is relayed as itself. A tray click and a second instance
    // both send "open". All three go to island as a tray event.
    f.core->trayChosen("info");
    f.core->trayChosen("roam");
    f.core->trayClicked();
    f.core->secondInstance();
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 3u);
    for (const auto& x : d) {
        EXPECT_EQ(x.label, "island");
        EXPECT_EQ(x.event, "tray");
    }
    EXPECT_EQ(d[0].payload, "roam");
    EXPECT_EQ(d[1].payload, "open");
    EXPECT_EQ(d[2].payload, "open");
    EXPECT_EQ(f.platform.seen().quits, 0);
    // quit makes the platform quit exactly once and also saves the dirty store, which with a 10 s
    // period nothing else would have written.
    f.core->trayChosen("quit");
    EXPECT_EQ(f.platform.seen().quits, 1);
    EXPECT_EQ(slurp(f.dir / "data" / "Zibbo" / "zibbo.json"), R"({"a":1})");
}

TEST(HostCore, CloseRequestHidesAndTellsEveryWindow) {
    CoreFixture f;
    f.make();
    // No start is needed. Only the named window is hidden, but window-hidden goes out three times,
    // each time with a null payload.
    f.core->closeRequested("settings");
    EXPECT_EQ(f.platform.seen().hidden, std::vector<std::string>{"settings"});
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 3u);
    for (const auto& x : d) {
        EXPECT_EQ(x.event, "window-hidden");
        EXPECT_EQ(x.payload, nullptr);
    }
}

TEST(HostCore, AutostartFlag) {
    // The first argv entry is never checked, and only an exact "--autostart" counts. In other, the
    // leading flag is skipped and "--autostart=1" does not match.
    const char* none[] = {"purrloft"};
    const char* flag[] = {"purrloft", "--verbose", "--autostart"};
    const char* other[] = {"--autostart", "--autostart=1"};
    EXPECT_FALSE(hasAutostartFlag(1, none));
    EXPECT_TRUE(hasAutostartFlag(3, flag));
    EXPECT_FALSE(hasAutostartFlag(2, other));
}

}  // namespace
}  // namespace purrloft
