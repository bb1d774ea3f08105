// Album photo files: the name rule, strict Base64, and files written whole.

#include "album/album.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <thread>

#include "album/base64.h"
#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

// NameCase pairs a candidate file name with whether isPhotoName must accept it.
struct NameCase {
    std::string name;
    bool ok;
};

class PhotoName : public ::testing::TestWithParam<NameCase> {};

// Only the boolean verdict is compared; no file is created or read.
TEST_P(PhotoName, FollowsTheRule) { EXPECT_EQ(isPhotoName(GetParam().name), GetParam().ok); }

// The accepted cases show the rule the table bears out: a stem of 1 to 80 characters from ASCII
// letters, digits and "-", then a lower-case ".jpg" suffix. The refusals cover an 81-character
// stem, an empty stem, other cases or extensions, any extra dot, a slash or backslash, a space, an
// underscore, a non-ASCII byte, a trailing space and an embedded NUL. The last case passes the
// explicit length 7 so the NUL stays in the string instead of ending the literal.
INSTANTIATE_TEST_SUITE_P(
    Album, PhotoName,
    ::testing::Values(
        NameCase{"1700000000000-k3x9qz.jpg", true},  // what pages make
        NameCase{"a.jpg", true}, NameCase{"-.jpg", true}, NameCase{"ABC-def-123.jpg", true},
        NameCase{std::string(80, 'a') + ".jpg", true},
        NameCase{std::string(81, 'a') + ".jpg", false},  // stem of 81
        NameCase{".jpg", false},                         // nothing before
        NameCase{"a.JPG", false}, NameCase{"a.Jpg", false},
        NameCase{"a.b.jpg", false},  // a dot before the suffix
        NameCase{"a/b.jpg", false}, NameCase{"../a.jpg", false}, NameCase{"a\\b.jpg", false},
        NameCase{"a b.jpg", false}, NameCase{"a_b.jpg", false}, NameCase{"é.jpg", false},
        NameCase{"a.jpeg", false}, NameCase{"a.jpg ", false}, NameCase{"a.png", false},
        NameCase{"", false}, NameCase{"jpg", false}, NameCase{std::string("a\0b.jpg", 7), false}));

// DecodeCase holds an input text and the expected result, where nullopt means base64::decode must
// refuse the whole text.
struct DecodeCase {
    std::string text;
    std::optional<std::string> bytes;
};

class Base64Decode : public ::testing::TestWithParam<DecodeCase> {};

// The optionals are compared directly, so a refusal and an empty result stay distinct: "" decodes
// to an empty string, not nullopt.
TEST_P(Base64Decode, StrictWithSkips) {
    EXPECT_EQ(base64::decode(GetParam().text), GetParam().bytes);
}

// Worked cases: "TWFu" is four sextets, 24 bits, three bytes "Man". "TWE" gives 18 bits, two whole
// bytes and two bits that are dropped. "T" gives six bits and no whole byte. Only CR, LF and "="
// are skipped, wherever they appear. So "TQ==TQ==" reads as "TQTQ", sextets 19,16,19,16, bits
// 010011 010000 010011 010000, regrouped as 0x4D 0x04 0xD0. Spaces, tabs, the "-" and "_" of the
// URL-safe alphabet, non-ASCII bytes, a NUL (kept by the length 5) and a data-URL prefix each
// refuse.
INSTANTIATE_TEST_SUITE_P(
    Album, Base64Decode,
    ::testing::Values(DecodeCase{"", std::string()}, DecodeCase{"TWFu", std::string("Man")},
                      DecodeCase{"TWE=", std::string("Ma")}, DecodeCase{"TQ==", std::string("M")},
                      DecodeCase{"TWE", std::string("Ma")},  // padding may be missing
                      DecodeCase{"TQ", std::string("M")},
                      DecodeCase{"T", std::string()},  // six bits: no whole byte, dropped
                      DecodeCase{"TW\r\nFu",
                                 std::string("Man")},  // a line break anywhere is skipped
                      DecodeCase{"\nT\rW\nF\r\nu\n", std::string("Man")},
                      DecodeCase{"T=W=F=u", std::string("Man")},  // "=" skipped wherever it appears
                      DecodeCase{"TQ==TQ==", std::string("M\x04\xd0", 3)},  // TQTQ -> 3 bytes
                      DecodeCase{"+/+/", std::string("\xfb\xff\xbf", 3)},
                      DecodeCase{"TQ-=", std::nullopt},  // URL-safe alphabet refused
                      DecodeCase{"TQ_=", std::nullopt},
                      DecodeCase{"TW Fu", std::nullopt},  // spaces are not skipped
                      DecodeCase{"TW\tFu", std::nullopt}, DecodeCase{"TWFu\xc3\xa9", std::nullopt},
                      DecodeCase{std::string("TW\0Fu", 5), std::nullopt},
                      DecodeCase{"data:image/jpeg;base64,TWFu", std::nullopt}));

// The encoder always pads to a multiple of four: one byte gives two symbols plus "==", and two
// bytes give three symbols plus "=". 0xfb 0xff 0xbf is 111110 111111 111110 111111, indices
// 62,63,62,63, so "+/+/" shows the standard alphabet's last two symbols. The trailing zero byte
// becomes "AA==".
TEST(Base64, EncodesWithPadding) {
    EXPECT_EQ(base64::encode(""), "");
    EXPECT_EQ(base64::encode("M"), "TQ==");
    EXPECT_EQ(base64::encode("Ma"), "TWE=");
    EXPECT_EQ(base64::encode("Man"), "TWFu");
    EXPECT_EQ(base64::encode(std::string("\xfb\xff\xbf\x00", 4)), "+/+/AA==");
}

// Prefixes of a byte string counting up from 0 are taken at lengths 0, 7, 14 and so on up to 252.
// Those lengths mod 3 cycle through 0, 1 and 2, so every padding form is round-tripped.
TEST(Base64, RoundTripsEveryByteAndLength) {
    std::string all;
    // The cast keeps the bit pattern of 128..255 even where char is signed.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    for (size_t n = 0; n <= all.size(); n += 7) {
        std::string bytes = all.substr(0, n);
        EXPECT_EQ(base64::decode(base64::encode(bytes)), bytes);
    }
}

// The file on disk holds the decoded bytes. photo() answers Base64 equal to the input because the
// input was itself produced by encode, with padding.
TEST(Album, SavingAndReadingBackGivesTheSameText) {
    TempDir dir;
    Album album(dir / "Album");
    std::string jpeg = "\xff\xd8\xff\xe0";
    // i * 31 cast to char keeps the low 8 bits, giving a varied body. The body is 4 + 10000 =
    // 10004 bytes; 10004 mod 3 is 2, so the text ends in one "=".
    for (int i = 0; i < 10000; ++i) jpeg.push_back(static_cast<char>(i * 31));
    const std::string text = base64::encode(jpeg);
    ASSERT_TRUE(album.savePhoto("1700000000000-k3x9qz.jpg", text));
    EXPECT_EQ(slurp(dir / "Album" / "1700000000000-k3x9qz.jpg"), jpeg);
    EXPECT_EQ(album.photo("1700000000000-k3x9qz.jpg"), text);
}

// photo() answers the encoding of the stored bytes, not the text that was sent, so the line break
// is gone from "TWFu".
TEST(Album, ALineBreakInTheMiddleDecodesAsIfAbsent) {
    TempDir dir;
    Album album(dir / "Album");
    ASSERT_TRUE(album.savePhoto("a.jpg", "TW\nFu"));
    EXPECT_EQ(slurp(dir / "Album" / "a.jpg"), "Man");
    EXPECT_EQ(album.photo("a.jpg"), "TWFu");
}

// An empty text decodes to zero bytes, and savePhoto still creates the file and reports success.
// Reading it back gives "" rather than nullopt.
TEST(Album, EmptyDataWritesAnEmptyFile) {
    TempDir dir;
    Album album(dir / "Album");
    EXPECT_TRUE(album.savePhoto("a.jpg", ""));
    EXPECT_TRUE(fs::exists(dir / "Album" / "a.jpg"));
    EXPECT_EQ(fs::file_size(dir / "Album" / "a.jpg"), 0u);
    EXPECT_EQ(album.photo("a.jpg"), "");
}

// savePhoto creates the missing parent folder as well. Both folders end up with mode 0700 and the
// photo with 0600, as read by modeOf.
TEST(Album, FolderAndFilesArePrivate) {
    TempDir dir;
    Album album(dir / "App" / "Album");
    ASSERT_TRUE(album.savePhoto("a.jpg", "TWFu"));
    EXPECT_EQ(modeOf(dir / "App"), 0700u);
    EXPECT_EQ(modeOf(dir / "App" / "Album"), 0700u);
    EXPECT_EQ(modeOf(dir / "App" / "Album" / "a.jpg"), 0600u);
}

// A refused decode happens before any file is touched. No file appears for a new name, and an
// existing "Man" photo survives a later refused save under the same name.
TEST(Album, AFailedDecodeLeavesNoFileAndKeepsAnOldOne) {
    TempDir dir;
    Album album(dir / "Album");
    EXPECT_FALSE(album.savePhoto("a.jpg", "TW-u"));
    EXPECT_FALSE(fs::exists(dir / "Album" / "a.jpg"));
    ASSERT_TRUE(album.savePhoto("a.jpg", "TWFu"));
    EXPECT_FALSE(album.savePhoto("a.jpg", "TW_u"));
    EXPECT_EQ(slurp(dir / "Album" / "a.jpg"), "Man");
}

// The rename target is a non-empty folder, so the final rename fails. Only "a.jpg" and "b.jpg" may
// remain afterwards, so whatever the save wrote before renaming must be cleaned up on that
// failure.
TEST(Album, AFailedWriteLeavesNoPartialJpeg) {
    TempDir dir;
    Album album(dir / "Album");
    ASSERT_TRUE(album.savePhoto("a.jpg", "TWFu"));
    // A non-empty folder under the photo's name: the final rename fails.
    fs::create_directory(dir / "Album" / "b.jpg");
    spit(dir / "Album" / "b.jpg" / "x", "x");
    EXPECT_FALSE(album.savePhoto("b.jpg", "TWFu"));
    // Nothing but the two names is left in the folder: no temporary file, no partial photo.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "Album"))
        names.push_back(e.path().filename());
    // directory_iterator order is unspecified, so the names are sorted before being compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// Two threads use the same Album object and save different payloads under one name, 20 times each.
// The final file must equal one whole payload, never a mix of the two or a truncated one.
TEST(Album, ConcurrentSavesOfOneNameLeaveOneWholePhoto) {
    TempDir dir;
    Album album(dir / "Album");
    // The two payloads differ in length (200000 and 100000 bytes), so an interleaved or cut write
    // shows up as a wrong size or content.
    const std::string a = base64::encode(std::string(200000, 'a'));
    const std::string b = base64::encode(std::string(100000, 'b'));
    std::thread t1([&] {
        for (int i = 0; i < 20; ++i) album.savePhoto("p.jpg", a);
    });
    std::thread t2([&] {
        for (int i = 0; i < 20; ++i) album.savePhoto("p.jpg", b);
    });
    t1.join();
    t2.join();
    std::string got = slurp(dir / "Album" / "p.jpg");
    EXPECT_TRUE(got == std::string(200000, 'a') || got == std::string(100000, 'b'));
}

// "../secret.jpg" fails the name rule, so neither a save nor a read reaches the file one level
// above the folder. Its content "s" stays as it was.
TEST(Album, NamesOutsideTheRuleAreRefused) {
    TempDir dir;
    spit(dir / "secret.jpg", "s");
    Album album(dir / "Album");
    EXPECT_FALSE(album.savePhoto("../secret.jpg", "TWFu"));
    EXPECT_EQ(album.photo("../secret.jpg"), std::nullopt);
    EXPECT_EQ(slurp(dir / "secret.jpg"), "s");
}

// What stands under a photo's name that is not a photo of this album: never read.
struct NotAPhoto {
    // Used as the failure message and, through the name generator below, as the test's suffix.
    const char* what;
    // Creates the object that is not a photo at the photo's path. It also receives the folder, so
    // a case can place things beside it.
    std::function<void(const fs::path& folder, const fs::path& photo)> put;
};

class NotAPhotoFile : public ::testing::TestWithParam<NotAPhoto> {};

// Saving an empty photo first makes the folder, so put can create entries inside it. Whatever put
// leaves under "2-b.jpg", photo() must answer nullopt.
TEST_P(NotAPhotoFile, AnswersNullAtOnce) {
    TempDir dir;
    Album album(dir / "Album");
    ASSERT_TRUE(album.savePhoto("1-a.jpg", ""));  // makes the folder
    GetParam().put(dir / "Album", dir / "Album" / "2-b.jpg");
    EXPECT_EQ(album.photo("2-b.jpg"), std::nullopt) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Album, NotAPhotoFile,
    ::testing::Values(NotAPhoto{"a link to a private file",
                                [](const fs::path& folder, const fs::path& photo) {
                                    // The target sits beside the album folder, not in it; the link
                                    // under the photo name points at it.
                                    spit(folder / ".." / "secret", "key");
                                    fs::create_symlink(folder / ".." / "secret", photo);
                                }},
                      NotAPhoto{"a FIFO",
                                [](const fs::path&, const fs::path& photo) {
                                    // A failed ASSERT inside this lambda only returns from the
                                    // lambda: the test is marked failed and the photo() check
                                    // still runs. Opening a FIFO for reading blocks until a writer
                                    // appears, which the test's "at once" excludes.
                                    ASSERT_EQ(::mkfifo(photo.c_str(), 0600), 0);
                                }},
                      NotAPhoto{"a folder",
                                [](const fs::path&, const fs::path& photo) {
                                    fs::create_directory(photo);
                                }},
                      NotAPhoto{"a file past the size limit",
                                [](const fs::path&, const fs::path& photo) {
                                    spit(photo, "");
                                    // resize_file makes the file one byte past kMaxPhotoBytes
                                    // without writing any data.
                                    fs::resize_file(photo, Album::kMaxPhotoBytes + 1);
                                }}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Passing a negative char to isalnum is undefined, hence the cast to unsigned char.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The limit is inclusive. A file of exactly kMaxPhotoBytes is read, while a save whose decoded
// size is kMaxPhotoBytes + 1 fails and leaves no file.
TEST(Album, APhotoAtTheSizeLimitIsReadAndOnePastItIsNotSaved) {
    TempDir dir;
    Album album(dir / "Album");
    ASSERT_TRUE(album.savePhoto("1-a.jpg", ""));
    // spit empties the saved file, then resize_file fills it with zero bytes up to the limit.
    spit(dir / "Album" / "1-a.jpg", "");
    fs::resize_file(dir / "Album" / "1-a.jpg", Album::kMaxPhotoBytes);
    EXPECT_NE(album.photo("1-a.jpg"), std::nullopt);
    const std::string past = base64::encode(std::string(Album::kMaxPhotoBytes + 1, 'x'));
    EXPECT_FALSE(album.savePhoto("2-b.jpg", past));
    EXPECT_FALSE(fs::exists(dir / "Album" / "2-b.jpg"));
}

// removeFolder deletes the folder and its content, does nothing when the folder is already gone,
// and later reads answer nullopt.
TEST(Album, RemoveFolderTakesEverything) {
    TempDir dir;
    Album album(dir / "Album");
    ASSERT_TRUE(album.savePhoto("a.jpg", "TWFu"));
    album.removeFolder();
    EXPECT_FALSE(fs::exists(dir / "Album"));
    album.removeFolder();  // no folder: nothing happens
    EXPECT_EQ(album.photo("a.jpg"), std::nullopt);
}

// What is in a folder, by name.
std::set<std::string> filesIn(const fs::path& folder) {
    // A set makes the comparison independent of the iterator's order; only names are collected,
    // whatever their file type.
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.insert(item.path().filename().string());
    }
    return names;
}

// The sweep deletes photo-named regular files missing from the keep list, and the leftover
// temporary file of an unfinished save. The answer 3 counts "3-orphan.jpg", "4-orphan.jpg" and
// that temporary file. A file outside the name rule, a folder and a symlink under photo names all
// stay. "9-gone.jpg" in the keep list has no file and changes nothing.
TEST(Album, SweepKeepsTheNamedPhotosAndWhatIsNotItsOwn) {
    TempDir dir;
    Album album(dir / "Album");
    for (const char* name : {"1-kept.jpg", "2-kept.jpg", "3-orphan.jpg", "4-orphan.jpg"}) {
        ASSERT_TRUE(album.savePhoto(name, "TWFu"));
    }
    // Shaped like the temporary file of a save that was never renamed into place.
    spit(dir / "Album" / ".5-half.jpg.77.0.tmp", "Ma");  // a save that never finished
    spit(dir / "Album" / "notes.txt", "mine");           // not a photo name: not the album's
    fs::create_directory(dir / "Album" / "6-folder.jpg");
    spit(dir / "private.txt", "not the album's");
    // The symlink carries a photo name but is not a regular file of the album, so the sweep leaves
    // it alone.
    fs::create_symlink(dir / "private.txt", dir / "Album" / "7-link.jpg");
    EXPECT_EQ(album.sweep({"1-kept.jpg", "2-kept.jpg", "9-gone.jpg"}), 3u);
    EXPECT_EQ(filesIn(dir / "Album"),
              (std::set<std::string>{"1-kept.jpg", "2-kept.jpg", "notes.txt", "6-folder.jpg",
                                     "7-link.jpg"}));
    EXPECT_EQ(album.photo("1-kept.jpg"), "TWFu");
}

// With the folder absent on disk, or with no folder path at all (nullopt), sweep removes nothing
// and answers 0.
TEST(Album, SweepWithoutAFolderDoesNothing) {
    TempDir dir;
    EXPECT_EQ(Album(dir / "Album").sweep({}), 0u);
    EXPECT_EQ(Album(std::nullopt).sweep({}), 0u);
}

}  // namespace
}  // namespace purrloft
