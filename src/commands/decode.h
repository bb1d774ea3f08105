#pragma once

// Argument decoding for the command table: each argument is looked up by name in the
// call's object and decoded into its declared type before the command runs. A failure throws
// DecodeError carrying the shell's error text, which names the command and the key (or lists the
// expected variants); the command then has no effect.

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace purrloft {

class DecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Arguments {
  public:
    using json = nlohmann::json;

    // `args` is the call's object; anything else counts as an object without members.
    Arguments(std::string_view command, const json& args);

    std::string text(std::string_view key) const;
    bool boolean(std::string_view key) const;
    // A text, or nullopt when the key is absent or null.
    std::optional<std::string> optionalText(std::string_view key) const;
    // Any JSON value; required.
    json any(std::string_view key) const;
    // Any JSON value; null when the key is absent.
    json anyOrNull(std::string_view key) const;
    // A JSON object (the patch of store_patch).
    const json& object(std::string_view key) const;
    WindowMode windowMode(std::string_view key) const;
    std::vector<IslandRect> rects(std::string_view key) const;
    TrayState trayState(std::string_view key) const;

  private:
    const json& required(std::string_view key) const;
    [[noreturn]] void invalid(std::string_view key, const std::string& why) const;
    [[noreturn]] void wrongType(std::string_view key, const json& found,
                                std::string_view expected) const;

    std::string command_;
    const json& args_;
};

// How a JSON value is named in error texts: "number 3", "string \"x\"", "null", ...
std::string describeJson(const nlohmann::json& value);

}  // namespace purrloft
