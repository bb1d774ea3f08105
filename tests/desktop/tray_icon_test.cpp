// The tray icon as a tray host sees it: a fake StatusNotifierWatcher on a private session bus
// takes the icon's registration, then reads its properties and menu and clicks like a host.

#include "tray/tray_icon.h"

#include <gtest/gtest.h>

#include <thread>

#include "environment.h"
#include "fake_tray_host.h"
#include "support.h"

namespace purrloft {
namespace {

using namespace purrloft::testing;

std::vector<std::string> expectedLines(const TrayState& state) {
    std::vector<std::string> out;
    for (const auto& i : buildTrayMenu(state).items) {
        out.push_back(i.separator ? "---" : i.text + (i.enabled ? "" : " (off)"));
    }
    return out;
}

bool turnUntil(const std::function<bool()>& done) {
    return waitUntil([&] {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        return done();
    });
}

TEST(TrayIcon, ShowsTheMenuToTheTrayHostAndReportsChoices) {
    usePrivateSessionBus();
    FakeTrayHost host;
    TempDir dir;

    std::vector<std::string> chosen;
    std::string error;
    auto icon = TrayIcon::create(
        "png bytes", dir / "Zibbo", [&](const std::string& id) { chosen.push_back(id); }, &error);
    ASSERT_TRUE(icon) << error;
    ASSERT_TRUE(turnUntil([&] { return !host.itemPath().empty(); }));

    EXPECT_EQ(host.itemText("Id"), "zibbo");
    EXPECT_EQ(host.itemText("Status"), "Active");
    EXPECT_EQ(host.itemText("Title"), "Purrloft");
    EXPECT_EQ(host.tooltip(), "Purrloft");
    EXPECT_EQ(host.itemText("IconName"), "purrloft-tray");
    EXPECT_EQ(host.itemText("IconThemePath"), (dir / "Zibbo").string());
    EXPECT_EQ(slurp(dir / "Zibbo" / "purrloft-tray.png"), "png bytes");
    // The menu is exported beside the item, not before it: a busy machine shows it a little later.
    turnUntil([&] { return !host.menuLines().empty(); });
    EXPECT_EQ(host.menuLines(), expectedLines(TrayState{}));

    // A new state from another thread replaces the menu and the tooltip.
    TrayState focus;
    focus.pomodoro = true;
    focus.phase = "focus";
    focus.minutesLeft = 12;
    std::thread([&] { icon->show(buildTrayMenu(focus)); }).join();
    ASSERT_TRUE(turnUntil([&] { return host.tooltip() == "Purrloft · focus, 12 min left"; }));
    EXPECT_EQ(host.itemText("Title"), "Purrloft") << "the tooltip goes into the tooltip";
    EXPECT_EQ(host.menuLines(), expectedLines(focus));

    host.click(host.idOf("Take the break now"));
    host.click(host.idOf("Pomodoro: 12 min of focus left (off)"));
    host.click(host.idOf("Quit"));
    host.call(host.itemName().c_str(), host.itemPath().c_str(), "org.kde.StatusNotifierItem",
              "SecondaryActivate", g_variant_new("(ii)", 0, 0));
    host.activate();  // the left click
    ASSERT_TRUE(turnUntil([&] { return chosen.size() >= 4; }));
    EXPECT_EQ(chosen, (std::vector<std::string>{"break", "quit", "open", "open"}));
}

}  // namespace
}  // namespace purrloft
