// StoreFile: byte-ordered output, patches and relays, retries after failed writes, quarantine.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "gated_clock.h"
#include "store/store_file.h"
#include "support.h"
#include "without_override.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;
using namespace std::chrono_literals;

TEST(StoreFile, WritesCompactJsonWithKeysInByteOrder) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    // Nested keys are sorted as well, while array elements keep their order.
    store.patch(
        json::parse(R"({"b":1,"a":{"z":[1,2,{"y":null}],"m":"é"},"B":true,"_":0.5,"é":2})"));
    EXPECT_TRUE(store.save());
    // Capital letters (0x42) before "_" (0x5F) before small letters; "é" (0xC3 0xA9) last.
    const std::string expected =
        R"({"B":true,"_":0.5,"a":{"m":"é","z":[1,2,{"y":null}]},"b":1,"é":2})";
    EXPECT_EQ(slurp(dir / "zibbo.json"), expected);
    // text returns the very bytes that were written.
    EXPECT_EQ(store.text(), expected);
}

TEST(StoreFile, ACapitalKeyComesBeforeASmallOne) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    // "Z" (0x5A) sorts before "a" (0x61), so this order is by byte and not case-insensitive.
    store.patch(json{{"apple", 1}, {"Zebra", 2}});
    EXPECT_EQ(store.text(), R"({"Zebra":2,"apple":1})");
}

TEST(StoreFile, PatchThenDeleteLeavesNothing) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    store.patch(json{{"a", 1}});
    EXPECT_EQ(store.text(), R"({"a":1})");
    // A null removes the key. The store is then empty but dirty, so save writes "{}".
    store.patch(json{{"a", nullptr}});
    EXPECT_EQ(store.text(), "{}");
    EXPECT_TRUE(store.save());
    EXPECT_EQ(slurp(dir / "zibbo.json"), "{}");
}

TEST(StoreFile, NullForAnAbsentKeyChangesNothingButMarksDirty) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    EXPECT_FALSE(store.dirty());
    // A null for a key that is not there still counts as a change, so the next save writes the
    // file.
    store.patch(json{{"ghost", nullptr}});
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.text(), "{}");
}

TEST(StoreFile, SaveWritesOnlyWhenDirty) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    // When nothing is dirty, save returns false and creates no file. The second save after a good
    // one is also false, and writes counts only the one real write.
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(fs::exists(dir / "zibbo.json"));
    store.patch(json{{"a", 1}});
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.writes(), 1u);
}

TEST(StoreFile, FileAndFolderArePrivateAndNoTemporaryFileRemains) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    store.patch(json{{"a", 1}});
    ASSERT_TRUE(store.save());
    // The file ends up with mode 0600, and the temporary file the save went through is gone after
    // success.
    EXPECT_EQ(modeOf(dir / "zibbo.json"), 0600u);
    EXPECT_FALSE(fs::exists(dir / "zibbo.json.tmp"));
}

TEST(StoreFile, TheTemporaryFileIsTheStorePathWithTmp) {
    StoreFile store("/x/Zibbo/zibbo.json");
    EXPECT_EQ(store.tmpPath(), fs::path("/x/Zibbo/zibbo.json.tmp"));
}

TEST(StoreFile, ValuesKeepTheirShape) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    // These are the values most likely to change on a round trip: a negative integer, the largest
    // unsigned 64-bit integer, 0.1, a string with a newline, quotes and a control character, and
    // empty containers. The file must parse back equal and hold no raw newline, since the one in
    // the string is escaped.
    auto patch = json::parse(
        R"({"int":-7,"big":18446744073709551615,"f":0.1,"s":"line\nbreak \"q\" \u0001","arr":[],"obj":{}})");
    store.patch(patch);
    ASSERT_TRUE(store.save());
    json back = json::parse(slurp(dir / "zibbo.json"));
    EXPECT_EQ(back, patch);
    EXPECT_EQ(slurp(dir / "zibbo.json").find('\n'), std::string::npos);
}

TEST(StoreFile, LoadsAnObject) {
    TempDir dir;
    spit(dir / "zibbo.json", R"({"pet.v1":{"name":"Zibbo"},"catBreed":"tabby"})");
    StoreFile store(dir / "zibbo.json");
    // Loading is not a change, so dirty stays false. text is re-sorted, putting "catBreed" before
    // "pet.v1" whatever order the file had.
    EXPECT_EQ(store.load(), StoreFile::LoadOutcome::Loaded);
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.get("catBreed"), json("tabby"));
    EXPECT_EQ(store.text(), R"({"catBreed":"tabby","pet.v1":{"name":"Zibbo"}})");
}

TEST(StoreFile, AMissingFileStartsEmptyWithoutQuarantine) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    EXPECT_EQ(store.load(), StoreFile::LoadOutcome::Missing);
    EXPECT_EQ(store.text(), "{}");
    // The folder stays empty: a missing file is neither created nor moved aside by load.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A damaged store is kept aside before any save could overwrite it.
class Quarantine : public ::testing::TestWithParam<std::string> {};

TEST_P(Quarantine, MovesTheFileAsideAndStartsEmpty) {
    TempDir dir;
    // Each damaged file is renamed to a sibling starting "zibbo.json.damaged-" with its bytes
    // unchanged, freeing the store's own name.
    const std::string damaged = GetParam();
    spit(dir / "zibbo.json", damaged);
    StoreFile store(dir / "zibbo.json");
    EXPECT_EQ(store.load(), StoreFile::LoadOutcome::Quarantined);
    EXPECT_EQ(store.text(), "{}");
    EXPECT_FALSE(fs::exists(dir / "zibbo.json"));
    fs::path aside = store.quarantinedTo();
    EXPECT_EQ(aside.parent_path(), dir.path());
    EXPECT_TRUE(aside.filename().string().starts_with("zibbo.json.damaged-"));
    EXPECT_EQ(slurp(aside), damaged);
    // The next save writes a fresh file and leaves the damaged one alone.
    store.patch(json{{"a", 1}});
    ASSERT_TRUE(store.save());
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":1})");
    EXPECT_EQ(slurp(aside), damaged);
}

INSTANTIATE_TEST_SUITE_P(StoreFile, Quarantine,
                         ::testing::Values(std::string("[1,2,3]"),               // an array
                                           std::string(R"({"pet.v1":{"na)"),     // cut short
                                           std::string("\"text\""),              // a text
                                           std::string(""),                      // empty
                                           std::string("{\"a\":\"\xff\xfe\"}"),  // bad UTF-8
                                           std::string("{\"a\":1} {\"b\":2}")    // two values
                                           ));

TEST(StoreFile, ALinkFifoOrOversizedFileInTheStoresPlaceIsMovedAsideUnread) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir, const fs::path& store)> put;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const fs::path& dir, const fs::path& store) {
             spit(dir / "private", R"({"secret":1})");
             fs::create_symlink(dir / "private", store);
         }},
        {"a FIFO", [](const fs::path&,
                      const fs::path& store) { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }},
        {"a file past the size limit",
         [](const fs::path&, const fs::path& store) {
             spit(store, "{}");
             // One byte past kMaxFileBytes is already too large.
             fs::resize_file(store, StoreFile::kMaxFileBytes + 1);
         }},
    };
    // Each case gets a fresh folder. symlink_status looks at the name itself rather than a link's
    // target, so a link left in place fails the check, and the link's target must keep its
    // original content.
    for (const Case& c : cases) {
        TempDir dir;
        StoreFile store(dir / "zibbo.json");
        c.put(dir.path(), dir / "zibbo.json");
        EXPECT_EQ(store.load(), StoreFile::LoadOutcome::Quarantined) << c.what;
        EXPECT_EQ(store.text(), "{}") << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "zibbo.json"))) << c.what;
        if (fs::exists(dir / "private")) EXPECT_EQ(slurp(dir / "private"), R"({"secret":1})");
    }
}

TEST(StoreFile, TwoQuarantinesInOneSecondKeepBothFiles) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    // The two loads run within about the same second, yet the aside paths differ, and together
    // their contents show both files were kept whole.
    spit(dir / "zibbo.json", "first");
    ASSERT_EQ(store.load(), StoreFile::LoadOutcome::Quarantined);
    fs::path one = store.quarantinedTo();
    spit(dir / "zibbo.json", "second");
    ASSERT_EQ(store.load(), StoreFile::LoadOutcome::Quarantined);
    fs::path two = store.quarantinedTo();
    EXPECT_NE(one, two);
    EXPECT_EQ(slurp(one) + slurp(two), "firstsecond");
}

TEST(StoreFile, AFailedWriteSetsDirtyAgainAndTheNextPassRetries) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    store.patch(json{{"a", 1}});
    ASSERT_TRUE(store.save());
    // A folder under the temporary name makes the write fail (even for root).
    fs::create_directory(dir / "zibbo.json.tmp");
    fs::create_directory(dir / "zibbo.json.tmp" / "keep");
    // The save fails, but dirty stays set, failedWrites is 1, an error text is kept, and the old
    // file still reads {"a":1}. Once the folder is gone, the same pending patch is written with no
    // further patch.
    store.patch(json{{"a", 2}});
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.failedWrites(), 1u);
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":1})");  // the old file stays whole
    fs::remove_all(dir / "zibbo.json.tmp");
    EXPECT_TRUE(store.save());
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":2})");
    EXPECT_FALSE(store.dirty());
}

TEST(StoreFile, AFailedRenameSetsDirtyAgainAndLeavesNoTemporaryFile) {
    TempDir dir;
    // A non-empty folder under the store's name cannot be replaced by a rename.
    fs::create_directory(dir / "zibbo.json");
    spit(dir / "zibbo.json" / "x", "x");
    StoreFile store(dir / "zibbo.json");
    // The failed rename must also remove the temporary file. dirty stays set, so the save after
    // the folder is removed writes {"a":1}.
    store.patch(json{{"a", 1}});
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(fs::exists(dir / "zibbo.json.tmp"));
    fs::remove_all(dir / "zibbo.json");
    EXPECT_TRUE(store.save());
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":1})");
}

TEST(StoreFile, TheFlusherRetriesAFailedWrite) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    fs::create_directory(dir / "zibbo.json.tmp");
    fs::create_directory(dir / "zibbo.json.tmp" / "keep");
    // GatedClock stands in for the flusher's sleep, and each tick lets one pass run. Waiting for
    // the first sleep makes sure the flusher is parked in the gate.
    GatedClock clock;
    store.startFlusher(20ms, [&clock](std::chrono::milliseconds d) { clock.sleep(d); });
    store.patch(json{{"a", 1}});
    while (clock.sleeps() == 0) std::this_thread::yield();
    // The first pass fails on the folder at the temporary name. Because a failure sets dirty
    // again, the next pass writes even though nothing was patched in between.
    clock.tick();
    EXPECT_EQ(store.failedWrites(), 1u);
    EXPECT_FALSE(fs::exists(dir / "zibbo.json"));
    fs::remove_all(dir / "zibbo.json.tmp");
    clock.tick();  // the next pass tries again, with nothing changed since
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":1})");
    // release frees the flusher from the gate before stopFlusher is called.
    clock.release();
    store.stopFlusher();
}

TEST(StoreFile, SaveTroubleIsToldOnceWhenItStartsAndOnceWhenItEnds) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    std::vector<std::string> notices;
    store.onSaveNotice([&](const std::string& line) { notices.push_back(line); });
    store.patch(json{{"a", 1}});
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(notices.empty()) << "a good save says nothing";

    // The read-only folder makes all four saves fail, yet only the first failure gives a notice,
    // ending "; trying again". The file keeps {"a":1}.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    withoutFileOverrides([&] {
        for (int i = 2; i < 6; ++i) {
            store.patch(json{{"a", i}});
            EXPECT_FALSE(store.save());
        }
    });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].starts_with("store: zibbo.json could not be saved (")) << notices[0];
    EXPECT_TRUE(notices[0].ends_with("); trying again")) << notices[0];
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":1})");

    fs::permissions(dir.path(), fs::perms::owner_all);
    // The first success after the trouble gives one "saved again" notice and writes the latest
    // value, 5.
    EXPECT_TRUE(store.save());
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1], "store: zibbo.json saved again");
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"a":5})");
}

TEST(StoreFile, AStoreThatCouldNeitherBeReadNorMovedAsideIsNeverOverwritten) {
    TempDir dir;
    spit(dir / "zibbo.json", R"({"pet.v1":{"name":"Zib)");
    StoreFile store(dir / "zibbo.json");
    // The damaged file cannot be moved aside in a read-only folder, so load reports
    // QuarantineFailed and the store stays in memory only even after permissions return. From then
    // on save returns false without leaving it dirty, and neither save nor wipe touches the file.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    withoutFileOverrides(
        [&] { EXPECT_EQ(store.load(), StoreFile::LoadOutcome::QuarantineFailed); });
    fs::permissions(dir.path(), fs::perms::owner_all);  // writable again: still not ours to replace
    EXPECT_TRUE(store.inMemoryOnly());
    store.patch(json{{"a", 1}});
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.dirty());
    store.wipe();
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"pet.v1":{"name":"Zib)");
    EXPECT_FALSE(fs::exists(dir / "zibbo.json.tmp"));
    EXPECT_EQ(store.text(), "{}") << "the store runs on in memory";
    store.patch(json{{"b", 2}});
    EXPECT_EQ(store.text(), R"({"b":2})");
}

TEST(StoreFile, ASerialisationFailureSkipsTheSaveInsteadOfWritingAnEmptyObject) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    store.patch(json{{"cat", "Zibbo"}});
    ASSERT_TRUE(store.save());
    // Only the Host's own code could put invalid UTF-8 in (the parser refuses it on the way in).
    store.patch(json{{"bad", std::string("\xff")}});
    EXPECT_FALSE(store.save());
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"cat":"Zibbo"})");
    EXPECT_TRUE(store.dirty());
    // load_store still answers the store (with a replacement character), not "{}".
    EXPECT_EQ(store.text(), "{\"bad\":\"\xEF\xBF\xBD\",\"cat\":\"Zibbo\"}");
    // Removing the bad key lets the next save succeed.
    store.patch(json{{"bad", nullptr}});
    EXPECT_TRUE(store.save());
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"cat":"Zibbo"})");
}

TEST(StoreFile, WipeWritesAnEmptyObjectAtOnce) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    store.patch(json{{"a", 1}});
    ASSERT_TRUE(store.save());
    bool after = false;
    // wipe writes "{}" at once and only then runs the callback, which checks the file already
    // holds it. Afterwards nothing is dirty.
    store.wipe([&] {
        after = true;
        EXPECT_EQ(slurp(dir / "zibbo.json"), "{}");  // saved before the relay
    });
    EXPECT_TRUE(after);
    EXPECT_EQ(slurp(dir / "zibbo.json"), "{}");
    EXPECT_FALSE(store.dirty());
}

TEST(StoreFile, TheFlusherCoalescesABurstIntoOneWritePerPeriod) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    GatedClock clock;
    // Waiting for the first sleep parks the flusher before the burst, so all 2000 patches fall
    // within one period. After them, a quiet tick writes nothing and one more patch gives a second
    // write.
    store.startFlusher(300ms, [&clock](std::chrono::milliseconds d) { clock.sleep(d); });
    while (clock.sleeps() == 0) std::this_thread::yield();
    for (int i = 0; i < 2000; ++i) store.patch(json{{"n", i}});
    EXPECT_EQ(store.writes(), 0u) << "nothing is written before the period ends";
    clock.tick();  // one period: one pass
    EXPECT_EQ(store.writes(), 1u);
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"n":1999})");
    clock.tick();  // a period without changes writes nothing
    EXPECT_EQ(store.writes(), 1u);
    store.patch(json{{"n", 2000}});
    clock.tick();
    EXPECT_EQ(store.writes(), 2u);
    EXPECT_EQ(slurp(dir / "zibbo.json"), R"({"n":2000})");
    // Every wait the flusher asked for was exactly the 300 ms period.
    EXPECT_TRUE(clock.allSleepsWere(300ms));
    clock.release();
    store.stopFlusher();
}

TEST(StoreFile, AnnouncementsLeaveInTheOrderPatchesWereApplied) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    std::mutex m;
    std::vector<int> applied;  // the value of "k" right after each patch, seen by its announcement
    auto worker = [&](int base) {
        for (int i = 0; i < 500; ++i) {
            int v = base + i;
            // Each announcement checks that "k" still holds its own value, so none runs after a
            // later patch was applied. With two threads racing, the last value announced must be
            // what the store keeps.
            store.patch(json{{"k", v}}, [&, v] {
                std::lock_guard lock(m);
                applied.push_back(v);
                EXPECT_EQ(store.get("k"), json(v));
            });
        }
    };
    std::thread a(worker, 0), b(worker, 10000);
    a.join();
    b.join();
    ASSERT_EQ(applied.size(), 1000u);
    EXPECT_EQ(store.get("k"), json(applied.back()));  // the last announced is what the store holds
}

TEST(StoreFile, ConcurrentPatchesAndSavesNeverLoseTheLastValue) {
    TempDir dir;
    StoreFile store(dir / "zibbo.json");
    store.startFlusher(1ms);
    // A 1 ms flusher and 200 direct saves race with 3000 patches. After the flusher stops and one
    // final save runs, the file must hold n = 2999 and match text byte for byte.
    std::thread w([&] {
        for (int i = 0; i < 3000; ++i)
            store.patch(json{{"n", i}, {"k" + std::to_string(i % 7), i}});
    });
    std::thread s([&] {
        for (int i = 0; i < 200; ++i) store.save();
    });
    w.join();
    s.join();
    store.stopFlusher();
    store.save();
    json disk = json::parse(slurp(dir / "zibbo.json"));
    EXPECT_EQ(disk["n"], 2999);
    EXPECT_EQ(disk.dump(), store.text());
}

}  // namespace
}  // namespace purrloft
