#pragma once

// The page side of the command channel and what crosses it: the script injected at document
// start into the Host's own pages, the message it posts for each command call, and the script the
// Host runs to deliver an event. The transport (a script message handler with reply) is the
// shell's.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace purrloft {

// The page's origin and the script message handler's name.
inline constexpr std::string_view kAppScheme = "purrloft";
inline constexpr std::string_view kAppOrigin = "purrloft://app";
inline constexpr std::string_view kMessageHandler = "purrloft";

// The address of one of the Host's pages (a path under the application's origin).
std::string appUri(std::string_view path);
// True for addresses under the application's own origin (as the web view normalises them).
bool isAppUri(std::string_view uri);

// Defines the page's bridge `__purrloftHost` {invoke, listen} and the Host's event entry point,
// both fixed own properties of the global scope.
std::string_view bridgeScript();

// One command call as the bridge posts it: {"command": text, "args": object}.
struct BridgeCall {
    std::string command;
    nlohmann::json args;
};
// Nothing when the message is not such a call (a missing `args` counts as no arguments).
std::optional<BridgeCall> parseBridgeCall(std::string_view message);

// A page's first listener for an event, as the bridge announces it: {"listen": text}. The Host
// runs a page's events only for names it listens to: a page without a listener could not tell
// the difference, and the pointer's events would otherwise cost every window a script 60 times
// a second.
std::optional<std::string> parseBridgeListen(std::string_view message);

// The reply's text: the command's JSON value, which the bridge parses back (invalid UTF-8 in a
// text becomes U+FFFD rather than failing the reply).
std::string replyText(const nlohmann::json& value);

// The script that delivers one event to the page's listeners.
std::string eventScript(std::string_view event, const nlohmann::json& payload);

}  // namespace purrloft
