// What crosses the command channel: the page's call messages, the replies, the event scripts, and
// which addresses count as the application's own pages.

#include "bridge/bridge.h"

#include <gtest/gtest.h>

namespace purrloft {
namespace {

using json = nlohmann::json;

// A call is a JSON object with a string "command". args may be any JSON value (an array here) and
// becomes an empty object when absent. A non-string command, a missing command, a non-object
// message or text that is not JSON gives nullopt.
TEST(Bridge, CallMessagesNeedACommandName) {
    struct Case {
        const char* message;
        std::optional<std::string> command;
        json args;
    };
    const Case cases[] = {
        {R"({"command":"boot","args":{}})", "boot", json::object()},
        {R"({"command":"set_window_mode","args":{"mode":"strip"}})",
         "set_window_mode",
         {{"mode", "strip"}}},
        {R"({"command":"boot"})", "boot", json::object()},
        {R"({"command":"store_patch","args":[1]})", "store_patch", json::array({1})},
        {R"({"command":7})", std::nullopt, {}},
        {R"({"args":{}})", std::nullopt, {}},
        {R"(["boot"])", std::nullopt, {}},
        {"boot", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        auto call = parseBridgeCall(c.message);
        ASSERT_EQ(call.has_value(), c.command.has_value()) << c.message;
        if (!call) continue;
        EXPECT_EQ(call->command, *c.command);
        EXPECT_EQ(call->args, c.args);
    }
}

// A listen message is an object whose "listen" is a string. Neither parser accepts the other's
// message.
TEST(Bridge, ListenMessagesNameOneEvent) {
    EXPECT_EQ(parseBridgeListen(R"({"listen":"cursor"})"), "cursor");
    EXPECT_EQ(parseBridgeListen(R"({"listen":1})"), std::nullopt);
    EXPECT_EQ(parseBridgeListen(R"({"command":"boot","args":{}})"), std::nullopt);
    EXPECT_EQ(parseBridgeListen("cursor"), std::nullopt);
    EXPECT_FALSE(parseBridgeCall(R"({"listen":"cursor"})").has_value());
}

// The payload is written compactly with its keys sorted (drag, x, y), so the expected text is
// fixed. The event name is also written as a JSON string.
TEST(Bridge, EventScriptsCarryTheNameAndPayloadAsJson) {
    EXPECT_EQ(eventScript("cursor", json{{"x", 1.5}, {"y", 2}, {"drag", false}}),
              R"(__purrloftEmit("cursor",{"drag":false,"x":1.5,"y":2});)");
    // A text cannot end the call early: it stays a JSON string.
    EXPECT_EQ(eventScript("tray", "open\");alert(1);//"),
              R"(__purrloftEmit("tray","open\");alert(1);//");)");
    // A null payload becomes the literal argument null.
    EXPECT_EQ(eventScript("window-hidden", nullptr), R"(__purrloftEmit("window-hidden",null);)");
}

// The invalid byte 0xff is replaced by U+FFFD (EF BF BD) rather than making serialisation throw,
// which nlohmann's default dump does on invalid UTF-8.
TEST(Bridge, RepliesSurviveTextThatIsNotUtf8) {
    EXPECT_EQ(replyText(json("a\xff"
                             "b")),
              "\"a\xEF\xBF\xBD"
              "b\"");
    EXPECT_EQ(replyText(json{{"version", "0.1.1"}}), R"({"version":"0.1.1"})");
}

TEST(Bridge, OnlyTheApplicationsOwnPagesAreItsOrigin) {
    struct Case {
        const char* uri;
        bool own;
    };
    const Case cases[] = {
        {"purrloft://app/index.html", true},
        {"purrloft://app/settings.html#shop", true},
        {"purrloft://app/", true},
        {"purrloft://app", false},
        {"purrloft://app.example/index.html", false},
        {"purrloft://app:8080/index.html", false},
        {"purrloft://other/index.html", false},
        {"http://127.0.0.1/index.html", false},
        {"https://app/index.html", false},
        {"about:blank", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isAppUri(c.uri), c.own) << c.uri;
    EXPECT_EQ(appUri("/album.html"), "purrloft://app/album.html");
}

}  // namespace
}  // namespace purrloft
