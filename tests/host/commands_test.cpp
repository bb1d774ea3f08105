// The command table over a fake platform: argument decoding, results and events.

#include "commands/commands.h"

#include <gtest/gtest.h>

#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

// Both the count, 27, and the exact order are checked, so adding, removing or reordering a command
// must change this list too.
TEST(Commands, TheTableHasItsCommandsInOrder) {
    auto names = Commands::names();
    EXPECT_EQ(names.size(), 27u);
    const std::vector<std::string_view> expected = {
        "boot",         "set_window_mode", "set_hit_rects",     "reposition",    "quit_app",
        "open_url",     "set_autostart",   "autostart_enabled", "list_screens",  "set_screen",
        "island_call",  "publish_status",  "log_error",         "keyboard_note", "desktop_scan",
        "desktop_info", "hide_window",     "show_album",        "show_settings", "set_tray_state",
        "store_wipe",   "store_patch",     "load_store",        "album_photo",   "album_save_photo",
        "idle_seconds", "set_window_shape"};
    EXPECT_EQ(names, expected);
}

// --- The decoding table: for each command with arguments, good and bad argument objects. ---

struct DecodeCase {
    std::string command;
    // Parsed with json::parse for each case, so it can also be "null".
    std::string args;  // JSON
    bool ok;
    // Only checked on failure, as a substring of the error text.
    std::string errorMentions;  // a piece the error text must contain (failures only)
};

// Lets gtest print a failing parameter as command, args and expected outcome instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const DecodeCase& c) {
    return os << c.command << " " << c.args << (c.ok ? " ok" : " fails");
}

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

// Every call comes from the "island" label. On a refused case, the error must name the command and
// contain errorMentions. The fixture must also show no platform call, no event and a clean store,
// so decoding finishes before any effect.
TEST_P(Decoding, AcceptsOrRefuses) {
    const DecodeCase& c = GetParam();
    CommandFixture f;
    CommandOutcome o = f.call("island", c.command, json::parse(c.args));
    EXPECT_EQ(o.ok, c.ok) << o.error;
    if (!c.ok) {
        EXPECT_NE(o.error.find(c.command), std::string::npos) << o.error;
        EXPECT_NE(o.error.find(c.errorMentions), std::string::npos) << o.error;
        // A failed call has had no effect: nothing called, nothing sent, nothing stored.
        EXPECT_TRUE(f.platform.seen().calls.empty());
        EXPECT_TRUE(f.events.deliveries().empty());
        EXPECT_FALSE(f.store.dirty());
    }
}

// Argument-free commands ignore extra fields and accept null args. Modes are case-sensitive.
// Rectangles are objects with numeric x, y, w, h (extra keys ignored) or arrays of exactly four
// numbers. Tray numbers must be JSON integers from 0 to 4294967295, so 2.5, 12.0, -1 and
// 4294967296 are refused. The tray array needs exactly six elements in field order. store_patch
// needs an object, not pairs or a string.
const DecodeCase kDecodeCases[] = {
    // No arguments: anything extra is ignored.
    {"boot", "{}", true, ""},
    {"boot", R"({"extra":1})", true, ""},
    {"reposition", "null", true, ""},
    // set_window_mode: exactly the three lower-case texts.
    {"set_window_mode", R"({"mode":"strip"})", true, ""},
    {"set_window_mode", R"({"mode":"panel"})", true, ""},
    {"set_window_mode", R"({"mode":"full"})", true, ""},
    {"set_window_mode", R"({"mode":"Panel"})", false, "`strip`, `panel`, `full`"},
    {"set_window_mode", R"({"mode":""})", false, "mode"},
    {"set_window_mode", R"({"mode":1})", false, "mode"},
    {"set_window_mode", R"({})", false, "mode"},
    {"set_window_mode", R"({"mode":null})", false, "mode"},
    // set_hit_rects: a list of objects or four-element arrays.
    {"set_hit_rects", R"({"rects":[]})", true, ""},
    {"set_hit_rects", R"({"rects":[{"x":1,"y":2,"w":3,"h":4}]})", true, ""},
    {"set_hit_rects", R"({"rects":[[1,2,3,4],{"x":0.5,"y":0,"w":9,"h":9,"extra":1}]})", true, ""},
    {"set_hit_rects", R"({"rects":[[1,2,3]]})", false, "rects"},
    {"set_hit_rects", R"({"rects":[[1,2,3,4,5]]})", false, "rects"},
    {"set_hit_rects", R"({"rects":[{"x":1,"y":2,"w":3}]})", false, "`h`"},
    {"set_hit_rects", R"({"rects":[{"x":"1","y":2,"w":3,"h":4}]})", false, "rects"},
    {"set_hit_rects", R"({"rects":[[1,2,null,4]]})", false, "rects"},
    {"set_window_shape", R"({"rects":[[0,0,184,1]]})", true, ""},
    {"set_window_shape", R"({"rects":[[1,2,3]]})", false, "rects"},
    {"set_hit_rects", R"({"rects":{"x":1,"y":2,"w":3,"h":4}})", false, "rects"},
    {"set_hit_rects", R"({"rects":[5]})", false, "rects"},
    {"set_hit_rects", R"({})", false, "rects"},
    // open_url, set_screen, log_error, album_photo: one text.
    {"open_url", R"({"url":"https://example.org"})", true, ""},
    {"open_url", R"({"url":null})", false, "url"},
    {"open_url", R"({})", false, "url"},
    {"set_screen", R"({"name":""})", true, ""},
    {"set_screen", R"({"name":"HDMI-1"})", true, ""},
    {"set_screen", R"({"name":0})", false, "name"},
    {"log_error", R"({"message":"boom"})", true, ""},
    {"log_error", R"({"message":["boom"]})", false, "message"},
    {"album_photo", R"({"name":"x.jpg"})", true, ""},
    {"album_photo", R"({"name":true})", false, "name"},
    // set_autostart: a boolean, not a number or a text.
    {"set_autostart", R"({"on":true})", true, ""},
    {"set_autostart", R"({"on":false})", true, ""},
    {"set_autostart", R"({"on":1})", false, "on"},
    {"set_autostart", R"({"on":"true"})", false, "on"},
    {"set_autostart", R"({})", false, "on"},
    // island_call: a method text and any args (null when absent).
    {"island_call", R"({"method":"status"})", true, ""},
    {"island_call", R"({"method":"feed","args":[1,{"a":2}]})", true, ""},
    {"island_call", R"({"args":1})", false, "method"},
    {"island_call", R"({"method":3})", false, "method"},
    // publish_status: any JSON value, required.
    {"publish_status", R"({"status":7})", true, ""},
    {"publish_status", R"({"status":null})", true, ""},
    {"publish_status", R"({})", false, "status"},
    // keyboard_note: two texts.
    {"keyboard_note", R"({"name":"Zibbo","text":"asdf"})", true, ""},
    {"keyboard_note", R"({"name":"Zibbo"})", false, "text"},
    {"keyboard_note", R"({"name":1,"text":"x"})", false, "name"},
    // show_settings: tab text, null or absent.
    {"show_settings", R"({})", true, ""},
    {"show_settings", R"({"tab":null})", true, ""},
    {"show_settings", R"({"tab":"shop"})", true, ""},
    {"show_settings", R"({"tab":3})", false, "tab"},
    // set_tray_state: an object or a six-element array; whole numbers 0..4294967295.
    {"set_tray_state",
     R"({"state":{"pomodoro":true,"phase":"focus","minutesLeft":12,"focusMinutes":25,"out":false,"musicOn":true}})",
     true, ""},
    {"set_tray_state", R"({"state":[true,"focus",12,25,false,true]})", true, ""},
    {"set_tray_state", R"({"state":[false,"",0,4294967295,true,false]})", true, ""},
    {"set_tray_state", R"({"state":[true,"focus",2.5,25,false,true]})", false, "minutesLeft"},
    {"set_tray_state", R"({"state":[true,"focus",12.0,25,false,true]})", false, "minutesLeft"},
    {"set_tray_state", R"({"state":[true,"focus",-1,25,false,true]})", false, "minutesLeft"},
    {"set_tray_state", R"({"state":[true,"focus",12,4294967296,false,true]})", false,
     "focusMinutes"},
    {"set_tray_state", R"({"state":[true,"focus","12",25,false,true]})", false, "minutesLeft"},
    {"set_tray_state", R"({"state":[true,"focus",12,25,false]})", false, "6 elements"},
    {"set_tray_state", R"({"state":[true,"focus",12,25,false,true,1]})", false, "6 elements"},
    {"set_tray_state",
     R"({"state":{"pomodoro":true,"phase":"focus","minutesLeft":12,"focusMinutes":25,"out":false}})",
     false, "musicOn"},
    {"set_tray_state", R"({"state":[1,"focus",12,25,false,true]})", false, "pomodoro"},
    {"set_tray_state", R"({"state":[true,null,12,25,false,true]})", false, "phase"},
    {"set_tray_state", R"({"state":"focus"})", false, "state"},
    {"set_tray_state", R"({})", false, "state"},
    // store_patch: an object.
    {"store_patch", R"({"entries":{}})", true, ""},
    {"store_patch", R"({"entries":{"a":1,"b":null}})", true, ""},
    {"store_patch", R"({"entries":[["a",1]]})", false, "entries"},
    {"store_patch", R"({"entries":null})", false, "entries"},
    {"store_patch", R"({"entries":"{}"})", false, "entries"},
    {"store_patch", R"({})", false, "entries"},
    // album_save_photo: two texts.
    {"album_save_photo", R"({"name":"1-a.jpg","data":""})", true, ""},
    {"album_save_photo", R"({"name":"1-a.jpg"})", false, "data"},
    {"album_save_photo", R"({"name":"1-a.jpg","data":null})", false, "data"},
};

// Each kDecodeCases entry runs once as Decoding.AcceptsOrRefuses.
INSTANTIATE_TEST_SUITE_P(Commands, Decoding, ::testing::ValuesIn(kDecodeCases));

TEST(Commands, AnUnknownCommandFails) {
    CommandFixture f;
    // An unknown name fails as a call, and the error repeats the name.
    CommandOutcome o = f.call("island", "format_disk");
    EXPECT_FALSE(o.ok);
    EXPECT_NE(o.error.find("format_disk"), std::string::npos);
}

// --- Results and effects. ---

TEST(Commands, BootWithoutFlags) {
    // The default fixture reports version 0.1.1, cursorPoll true and autostarted false.
    CommandFixture f;
    EXPECT_EQ(f.ok("island", "boot"),
              json::parse(R"({"version":"0.1.1","cursorPoll":true,"autostarted":false})"));
}

// The services are built by hand to pass true as the last CommandServices field, which boot
// reports back as autostarted.
TEST(Commands, BootAfterAnAutostart) {
    TempDir dir;
    FakePlatform platform;
    RecordingEventSink events;
    Log log(dir / "zibbo.log");
    StoreFile store(dir / "zibbo.json");
    Album album(dir / "Album");
    Commands commands(CommandServices{store, album, log, platform, events, true});
    auto o = commands.dispatch({"island"}, "boot", json::object());
    EXPECT_EQ(o.value["autostarted"], true);
}

// A refused mode leaves the previous mode in place, because decoding fails before the platform is
// reached.
TEST(Commands, SetWindowModeReachesThePlatform) {
    CommandFixture f;
    f.ok("island", "set_window_mode", {{"mode", "full"}});
    EXPECT_EQ(f.platform.seen().mode, WindowMode::Full);
    EXPECT_FALSE(f.call("island", "set_window_mode", {{"mode", "Panel"}}).ok);
    EXPECT_EQ(f.platform.seen().mode, WindowMode::Full);  // keeps its mode
}

// Objects and arrays decode to IslandRect in the same x, y, w, h order, and fractional values such
// as 5.5 are kept.
TEST(Commands, SetHitRectsTakesObjectsAndArrays) {
    CommandFixture f;
    f.ok("island", "set_hit_rects",
         json::parse(R"({"rects":[{"x":1,"y":2,"w":3,"h":4},[5.5,6,7,8]]})"));
    std::vector<IslandRect> expected{{1, 2, 3, 4}, {5.5, 6, 7, 8}};
    EXPECT_EQ(f.platform.seen().rects, expected);
}

// The array maps by position onto the TrayState fields pomodoro, phase, minutesLeft, focusMinutes,
// out and musicOn, the same keys the object form uses.
TEST(Commands, TrayStateArrayInFieldOrder) {
    CommandFixture f;
    f.ok("island", "set_tray_state", json::parse(R"({"state":[true,"rest",3,50,true,false]})"));
    TrayState expected{true, "rest", 3, 50, true, false};
    EXPECT_EQ(f.platform.seen().tray, expected);
}

// The fake's answers are set first, then each command's JSON shape is checked: screens as objects
// with name, width, height and primary; desktop info with the work area nested under "work"; scans
// with windows and foreground; idle time as a bare number. list_screens is called from settings,
// the others from the island.
TEST(Commands, ScreensAndDesktopAnswers) {
    CommandFixture f;
    auto a = f.platform.answers();
    a.screens = {{"HDMI-1", 1920, 1080, true}, {"", 1280, 1024, false}};
    a.info = DesktopInfo{1707.5, 960, 1.125, {0, 32, 1707.5, 928}};
    a.scan.windows = {{4194307, 812, -10.5, 20, 640, 480}};
    a.scan.foreground = 4194307;
    a.idle = 12.25;
    f.platform.setAnswers(a);
    EXPECT_EQ(f.ok("settings", "list_screens"),
              json::parse(R"([{"name":"HDMI-1","width":1920,"height":1080,"primary":true},
                              {"name":"","width":1280,"height":1024,"primary":false}])"));
    EXPECT_EQ(f.ok("island", "desktop_info"),
              json::parse(R"({"width":1707.5,"height":960.0,"scale":1.125,
                              "work":{"x":0.0,"y":32.0,"w":1707.5,"h":928.0}})"));
    EXPECT_EQ(f.ok("island", "desktop_scan"),
              json::parse(R"({"windows":[{"id":4194307,"pid":812,"x":-10.5,"y":20.0,"w":640.0,
                              "h":480.0}],"foreground":4194307})"));
    EXPECT_EQ(f.ok("island", "idle_seconds"), 12.25);
}

// The rectangles reach the platform, and the command answers the platform's boolean unchanged, for
// both values.
TEST(Commands, WindowShapeAnswersWhetherTheWindowIsCut) {
    for (bool cuts : {false, true}) {
        CommandFixture f;
        auto a = f.platform.answers();
        a.cutsShape = cuts;
        f.platform.setAnswers(a);
        EXPECT_EQ(f.ok("island", "set_window_shape", json::parse(R"({"rects":[[260,0,200,32]]})")),
                  cuts);
        const std::vector<IslandRect> expected{{260, 0, 200, 32}};
        EXPECT_EQ(f.platform.seen().shape, expected);
    }
}

// With the fake's default answers: an empty screen list, null desktop info, and a scan with no
// windows and foreground 0.
TEST(Commands, EmptyAnswersWithoutAMonitor) {
    CommandFixture f;
    EXPECT_EQ(f.ok("island", "list_screens"), json::array());
    EXPECT_EQ(f.ok("island", "desktop_info"), nullptr);
    EXPECT_EQ(f.ok("island", "desktop_scan"), json::parse(R"({"windows":[],"foreground":0})"));
}

// The command answers null and records the name. It sends a single "screen-changed" event with a
// null payload to the island only, although settings made the call.
TEST(Commands, SetScreenThenScreenChangedToTheIsland) {
    CommandFixture f;
    EXPECT_EQ(f.ok("settings", "set_screen", {{"name", "DP-2"}}), nullptr);
    EXPECT_EQ(f.platform.seen().screen, "DP-2");
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].label, "island");
    EXPECT_EQ(d[0].event, "screen-changed");
    EXPECT_EQ(d[0].payload, nullptr);
}

// set_autostart answers whether the platform could write the entry. When autostartWritable is
// false, enabling answers false, and the call itself still succeeds.
TEST(Commands, AutostartAnswersThePlatform) {
    CommandFixture f;
    EXPECT_EQ(f.ok("settings", "set_autostart", {{"on", true}}), true);
    EXPECT_EQ(f.ok("settings", "autostart_enabled"), true);
    EXPECT_EQ(f.ok("settings", "set_autostart", {{"on", false}}), true);
    EXPECT_EQ(f.ok("settings", "autostart_enabled"), false);
    auto a = f.platform.answers();
    a.autostartWritable = false;
    f.platform.setAnswers(a);
    EXPECT_EQ(f.ok("settings", "set_autostart", {{"on", true}}), false);
}

TEST(Commands, OpenUrlOnlyForLowerCaseWebAddresses) {
    CommandFixture f;
    for (const char* url :
         {"https://open-meteo.com", "http://example.org/x?y", "mailto:a@b.c", "HTTPS://EXAMPLE.ORG",
          "Http://x", "file:///etc/passwd", "https:/x", "javascript:alert(1)", ""}) {
        EXPECT_EQ(f.ok("settings", "open_url", {{"url", url}}), nullptr);
    }
    std::vector<std::string> expected{"https://open-meteo.com", "http://example.org/x?y"};
    EXPECT_EQ(f.platform.seen().urls, expected);
}

// Name and text pass through unchanged, punctuation and newline included.
TEST(Commands, KeyboardNotePassesNameAndText) {
    CommandFixture f;
    f.ok("island", "keyboard_note", {{"name", "Mi:lo?"}, {"text", "a\nb"}});
    auto notes = f.platform.seen().notes;
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], std::make_pair(std::string("Mi:lo?"), std::string("a\nb")));
}

// The calling window's own label is hidden, and no event is sent.
TEST(Commands, HideWindowHidesTheCaller) {
    CommandFixture f;
    f.ok("album", "hide_window");
    EXPECT_EQ(f.platform.seen().hidden, std::vector<std::string>{"album"});
    EXPECT_TRUE(f.events.deliveries().empty());
}

// An absent tab and a null tab make the same call. Each show sends "window-shown" to all three
// windows in the order island, settings, album. So three shows give nine deliveries, and index 6
// and index 8 are the island and album copies of the third show.
TEST(Commands, ShowSettingsWithoutTabIsLikeNull) {
    CommandFixture f;
    f.ok("island", "show_settings");
    f.ok("island", "show_settings", {{"tab", nullptr}});
    f.ok("island", "show_settings", {{"tab", "shop"}});
    auto shown = f.platform.seen().shown;
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], std::make_pair(std::string("settings"), std::optional<std::string>()));
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shown[2].second, std::optional<std::string>("shop"));
    // "window-shown" goes to every window, naming the window shown, with the tab or null.
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i].event, "window-shown");
        EXPECT_EQ(d[i].payload, (json{{"window", "settings"}, {"tab", nullptr}}));
    }
    EXPECT_EQ(d[6].label, "island");
    EXPECT_EQ(d[8].label, "album");
    EXPECT_EQ(d[8].payload, (json{{"window", "settings"}, {"tab", "shop"}}));
}

// The album is shown without a tab, so the payload's tab is null. The settings window receives it
// like the others.
TEST(Commands, ShowAlbumHasNoTab) {
    CommandFixture f;
    f.ok("island", "show_album");
    auto shown = f.platform.seen().shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "album");
    EXPECT_EQ(f.events.deliveriesTo("settings").at(0).payload,
              (json{{"window", "album"}, {"tab", nullptr}}));
}

// Only windows listed in the fake's answers exist. Showing settings when only the island exists
// answers null and emits nothing.
TEST(Commands, ShowingAMissingWindowDoesNothing) {
    CommandFixture f;
    auto a = f.platform.answers();
    a.windows = {"island"};
    f.platform.setAnswers(a);
    EXPECT_EQ(f.ok("island", "show_settings", {{"tab", "shop"}}), nullptr);
    EXPECT_TRUE(f.events.deliveries().empty());
}

// island-call always goes to the island, whichever window called. args is null when omitted and
// passed through as given otherwise.
TEST(Commands, IslandCallFromTheIslandComesBackToIt) {
    CommandFixture f;
    f.ok("island", "island_call", {{"method", "status"}});
    f.ok("settings", "island_call", json::parse(R"({"method":"feed","args":{"food":"fish"}})"));
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].label, "island");
    EXPECT_EQ(d[0].event, "island-call");
    EXPECT_EQ(d[0].payload, json::parse(R"({"method":"status","args":null})"));
    EXPECT_EQ(d[1].label, "island");
    EXPECT_EQ(d[1].payload, json::parse(R"({"method":"feed","args":{"food":"fish"}})"));
}

// island-status goes to settings, then album, and never back to the island. Any JSON value, such
// as 42, is passed through unchanged.
TEST(Commands, PublishStatusRelaysAnyValueToSettingsThenAlbum) {
    CommandFixture f;
    f.ok("island", "publish_status", {{"status", 42}});
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].label, "settings");
    EXPECT_EQ(d[1].label, "album");
    for (const auto& x : d) {
        EXPECT_EQ(x.event, "island-status");
        EXPECT_EQ(x.payload, 42);
    }
}

TEST(Commands, EventsForMissingWindowsAreDropped) {
    TempDir dir;
    FakePlatform platform;
    // The sink is built knowing only the island. publish_status still succeeds as a call, while
    // its deliveries to the two absent windows are dropped.
    RecordingEventSink events({"island"});  // settings and album were never made
    Log log(dir / "zibbo.log");
    StoreFile store(dir / "zibbo.json");
    Album album(dir / "Album");
    Commands commands(CommandServices{store, album, log, platform, events, false});
    EXPECT_TRUE(commands.dispatch({"island"}, "publish_status", {{"status", 1}}).ok);
    EXPECT_TRUE(events.deliveries().empty());
}

// quit_app writes the patched store to zibbo.json as compact JSON before asking the platform to
// quit, exactly once.
TEST(Commands, QuitAppWritesTheStoreAndStartsQuitting) {
    CommandFixture f;
    f.ok("island", "store_patch", {{"entries", {{"pet.v1", {{"hunger", 3}}}}}});
    EXPECT_EQ(f.ok("island", "quit_app"), nullptr);
    EXPECT_EQ(slurp(f.dir / "zibbo.json"), R"({"pet.v1":{"hunger":3}})");
    EXPECT_EQ(f.platform.seen().quits, 1);
}

// --- log_error ---

TEST(Commands, LogErrorWritesLabelColonMessage) {
    CommandFixture f;
    f.ok("settings", "log_error", {{"message", "TypeError: x is undefined"}});
    // One entry is a bracketed prefix, then the label, a colon, the message and a newline.
    std::string line = slurp(f.log.path());
    EXPECT_TRUE(line.starts_with("[")) << line;
    EXPECT_TRUE(line.ends_with("] settings: TypeError: x is undefined\n")) << line;
}

// 5000 "é" take 10000 bytes. The log keeps the first 2000 characters, which is 4000 bytes, so the
// cut counts UTF-8 characters and never splits one. The 8 added to the offset is the length of
// "island: ".
TEST(Commands, LogErrorKeepsTheFirst2000Characters) {
    CommandFixture f;
    std::string message;
    for (int i = 0; i < 5000; ++i) message += "é";  // two bytes each
    f.ok("island", "log_error", {{"message", message}});
    std::string line = slurp(f.log.path());
    auto start = line.find("island: ") + 8;
    EXPECT_EQ(line.substr(start), std::string(message.substr(0, 4000)) + "\n");
}

// Newline, carriage return, tab and ESC are written as the escapes \n, \r, \t and \x1b. Exactly
// one real newline then ends the entry, and the raw string shows the expected escaped form.
TEST(Commands, LogErrorKeepsOneEntryOnOneLine) {
    CommandFixture f;
    f.ok("album", "log_error", {{"message", "Error: boom\n    at f (a.js:1)\r\n\tat g\x1b[0m"}});
    std::string log = slurp(f.log.path());
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_NE(log.find(R"(album: Error: boom\n    at f (a.js:1)\r\n\tat g\x1b[0m)"),
              std::string::npos)
        << log;
}

// Only known window labels may log. An empty label or "popup" fails, and no log file is created.
TEST(Commands, LogErrorFromAnUnknownWebViewFails) {
    CommandFixture f;
    CommandOutcome o = f.call("", "log_error", {{"message", "hi"}});
    EXPECT_FALSE(o.ok);
    EXPECT_NE(o.error.find("log_error"), std::string::npos);
    EXPECT_FALSE(fs::exists(f.log.path()));
    EXPECT_FALSE(f.call("popup", "log_error", {{"message", "hi"}}).ok);
}

// --- The store commands ---

TEST(Commands, StorePatchThenDeleteThenLoadStore) {
    CommandFixture f;
    f.ok("island", "store_patch", {{"entries", {{"a", 1}}}});
    f.ok("island", "store_patch", {{"entries", {{"a", nullptr}}}});
    EXPECT_EQ(f.ok("island", "load_store"), "{}");
}

// The answer is the store serialised into a JSON string, not an object. Keys come out sorted, and
// "Z" sorts before "b" because upper-case letters come first.
TEST(Commands, LoadStoreAnswersATextHoldingJson) {
    CommandFixture f;
    f.ok("island", "store_patch", json::parse(R"({"entries":{"b":[1],"Z":"z"}})"));
    json answer = f.ok("album", "load_store");
    ASSERT_TRUE(answer.is_string());
    EXPECT_EQ(answer, R"({"Z":"z","b":[1]})");
}

// store-patch goes to every window except the caller, keeping the order island, settings, album.
// The payload is the entries as received, nulls included, with "wiped" false. clear() empties the
// recorded deliveries so that the second patch is counted alone.
TEST(Commands, PatchRelaysGoToEveryWindowButTheCaller) {
    CommandFixture f;
    f.ok("island", "store_patch", json::parse(R"({"entries":{"a":1,"gone":null}})"));
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].label, "settings");
    EXPECT_EQ(d[1].label, "album");
    for (const auto& x : d) {
        EXPECT_EQ(x.event, "store-patch");
        // The patch as received, null values included.
        EXPECT_EQ(x.payload, json::parse(R"({"entries":{"a":1,"gone":null},"wiped":false})"));
    }
    f.events.clear();
    f.ok("settings", "store_patch", json::parse(R"({"entries":{"b":2}})"));
    d = f.events.deliveries();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].label, "island");
    EXPECT_EQ(d[1].label, "album");
}

// Deleting a key that was never set still marks the store dirty and relays the null.
TEST(Commands, NullForAnAbsentKeyIsStillRelayed) {
    CommandFixture f;
    f.ok("album", "store_patch", json::parse(R"({"entries":{"never":null}})"));
    EXPECT_TRUE(f.store.dirty());
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].payload["entries"], json::parse(R"({"never":null})"));
}

// The photo save must succeed first so the wipe has a folder to remove. Events are then cleared so
// that only the wipe's deliveries are counted. store_wipe writes "{}", deletes the album folder
// and sends {"entries":{},"wiped":true} to the two windows other than the caller.
TEST(Commands, WipeEmptiesWritesRemovesTheAlbumAndTellsTheOthers) {
    CommandFixture f;
    f.ok("island", "store_patch", {{"entries", {{"a", 1}}}});
    ASSERT_EQ(f.ok("island", "album_save_photo", {{"name", "1-abc.jpg"}, {"data", "/9j/4A=="}}),
              true);
    ASSERT_TRUE(fs::exists(f.dir / "Album" / "1-abc.jpg"));
    f.events.clear();
    EXPECT_EQ(f.ok("settings", "store_wipe"), nullptr);
    EXPECT_EQ(slurp(f.dir / "zibbo.json"), "{}");
    EXPECT_FALSE(fs::exists(f.dir / "Album"));
    auto d = f.events.deliveries();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].label, "island");
    EXPECT_EQ(d[1].label, "album");
    for (const auto& x : d) {
        EXPECT_EQ(x.event, "store-patch");
        EXPECT_EQ(x.payload, json::parse(R"({"entries":{},"wiped":true})"));
    }
    // An earlier photo is gone; the folder comes back with the next album command.
    EXPECT_EQ(f.ok("album", "album_photo", {{"name", "1-abc.jpg"}}), nullptr);
    // The read answers null for the old photo, and the album folder exists again afterwards.
    EXPECT_TRUE(fs::is_directory(f.dir / "Album"));
}

// --- The album commands ---

TEST(Commands, AlbumSaveAndReadBack) {
    CommandFixture f;
    // The photo read back equals the text that was saved. An unknown name and a name reaching
    // outside the folder answer null. A name outside the rule, or data using "_" and "-", makes
    // the save answer false as a successful call rather than an error.
    const std::string data = "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U";
    EXPECT_EQ(
        f.ok("island", "album_save_photo", {{"name", "1700000000000-a1b2c3.jpg"}, {"data", data}}),
        true);
    EXPECT_EQ(f.ok("album", "album_photo", {{"name", "1700000000000-a1b2c3.jpg"}}), data);
    EXPECT_EQ(f.ok("album", "album_photo", {{"name", "1700000000001-a1b2c3.jpg"}}), nullptr);
    EXPECT_EQ(f.ok("album", "album_photo", {{"name", "../zibbo.json"}}), nullptr);
    EXPECT_EQ(f.ok("island", "album_save_photo", {{"name", "a.JPG"}, {"data", ""}}), false);
    EXPECT_EQ(f.ok("island", "album_save_photo", {{"name", "a.jpg"}, {"data", "a_b-"}}), false);
}

TEST(Commands, AlbumCommandsFailWithoutAFolder) {
    TempDir dir;
    FakePlatform platform;
    RecordingEventSink events;
    Log log(dir / "zibbo.log");
    StoreFile store(dir / "zibbo.json");
    // The album has no folder path at all. Both commands still succeed as calls: the save answers
    // false and the read answers null.
    Album album(std::nullopt);
    Commands commands(CommandServices{store, album, log, platform, events, false});
    EXPECT_EQ(
        commands.dispatch({"island"}, "album_save_photo", {{"name", "a.jpg"}, {"data", ""}}).value,
        false);
    EXPECT_EQ(commands.dispatch({"island"}, "album_photo", {{"name", "a.jpg"}}).value, nullptr);
}

}  // namespace
}  // namespace purrloft
