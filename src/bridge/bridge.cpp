/*
 * Both ends of the page-to-Host channel. The injected script posts JSON texts through the WebKit
 * message handler. parseBridgeCall and parseBridgeListen decode those texts, replyText encodes a
 * command's answer, and eventScript builds the call that delivers an event. A message is either a
 * command call or a listen announcement, and anything malformed parses to nothing instead of
 * throwing.
 */
#include "bridge/bridge.h"

namespace purrloft {

using json = nlohmann::json;

namespace {

// Kept short: it runs before every page script. Listener failures are rethrown on their own so
// one faulty listener neither stops the others nor goes unreported.
constexpr std::string_view kBridgeScript = R"js((() => {
  "use strict";
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.purrloft;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const listeners = new Map();
  const subscriptions = new Map();
  const invoke = (command, args) => {
    let message;
    try {
      message = JSON.stringify({ command: String(command), args: args === undefined ? {} : args });
    } catch (error) {
      return Promise.reject(error);
    }
    return post(message).then((reply) => JSON.parse(reply));
  };
  const listen = (event, callback) => {
    if (typeof callback !== "function") return Promise.reject(new TypeError("listen needs a function"));
    const name = String(event);
    const list = listeners.get(name);
    if (list) list.push(callback);
    else listeners.set(name, [callback]);
    let standing = subscriptions.get(name);
    if (!standing) {
      const settled = () => undefined;
      standing = post(JSON.stringify({ listen: name })).then(settled, settled);
      subscriptions.set(name, standing);
    }
    return standing;
  };
  const emit = (event, payload) => {
    const list = listeners.get(event);
    if (!list) return;
    for (const callback of list.slice()) {
      try {
        callback(payload);
      } catch (error) {
        setTimeout(() => {
          throw error;
        });
      }
    }
  };
  const fixed = { writable: false, enumerable: false, configurable: false };
  Object.defineProperty(window, "__purrloftHost", { ...fixed, value: Object.freeze({ invoke, listen }) });
  Object.defineProperty(window, "__purrloftEmit", { ...fixed, value: emit });
})();
)js";

// Dumps compactly with no ASCII escaping. The replace handler turns invalid UTF-8 into U+FFFD
// where dump would otherwise throw.
std::string dumpSafe(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string appUri(std::string_view path) { return std::string(kAppOrigin) + std::string(path); }

bool isAppUri(std::string_view uri) {
    const std::string prefix = std::string(kAppOrigin) + "/";
    return uri.starts_with(prefix);
}

std::string_view bridgeScript() { return kBridgeScript; }

std::optional<BridgeCall> parseBridgeCall(std::string_view message) {
    // Parses without exceptions. Bad JSON becomes a discarded value and is rejected, as is any top
    // level that is not an object.
    json parsed = json::parse(message, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    auto command = parsed.find("command");
    if (command == parsed.end() || !command->is_string()) return std::nullopt;
    BridgeCall call{command->get<std::string>(), json::object()};
    // args is kept whatever its JSON type. Only a missing key leaves the empty object.
    if (auto args = parsed.find("args"); args != parsed.end()) call.args = std::move(*args);
    return call;
}

std::optional<std::string> parseBridgeListen(std::string_view message) {
    json parsed = json::parse(message, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    auto name = parsed.find("listen");
    if (name == parsed.end() || !name->is_string()) return std::nullopt;
    return name->get<std::string>();
}

std::string replyText(const json& value) { return dumpSafe(value); }

// The event name is JSON-encoded as well, so quotes or other characters in it stay inside a string
// literal of the generated script.
std::string eventScript(std::string_view event, const json& payload) {
    return "__purrloftEmit(" + dumpSafe(json(std::string(event))) + "," + dumpSafe(payload) + ");";
}

}  // namespace purrloft
