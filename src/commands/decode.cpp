/*
 * Decodes a command's named arguments from the call's JSON object into typed values, and throws
 * DecodeError with a message naming the command and the key. Each accessor finds its key through
 * required or a direct find, then checks the JSON type. Failures go through wrongType or invalid,
 * which build "invalid args `key` for command `name`: why"; a missing key gets its own text from
 * required. describeJson and shortDump render the offending value inside these messages. rects and
 * trayState accept each struct either as a positional array or as an object with named fields.
 */
#include "commands/decode.h"

#include <limits>

namespace purrloft {

using json = nlohmann::json;

namespace {

const json& emptyObject() {
    static const json empty = json::object();
    return empty;
}

// Dumps compactly and replaces invalid UTF-8 instead of throwing, then caps the text at 60
// characters: a 100-character dump becomes its first 57 characters plus "...". The quotes of a
// string count toward the limit.
std::string shortDump(const json& v) {
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

}  // namespace

// Arrays and objects are named only by kind, without their contents; any type not listed, such as
// a binary value, comes out as "value".
std::string describeJson(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "integer `" + value.dump() + "`";
        case json::value_t::number_float:
            return "floating point `" + value.dump() + "`";
        case json::value_t::string:
            return "string " + shortDump(value);
        case json::value_t::array:
            return "sequence";
        case json::value_t::object:
            return "map";
        default:
            return "value";
    }
}

// A non-object args binds args_ to the static empty object, so every key then counts as missing.
// An object binds to the caller's own value, which must therefore outlive this Arguments.
Arguments::Arguments(std::string_view command, const json& args)
    : command_(command), args_(args.is_object() ? args : emptyObject()) {}

void Arguments::invalid(std::string_view key, const std::string& why) const {
    throw DecodeError("invalid args `" + std::string(key) + "` for command `" + command_ +
                      "`: " + why);
}

void Arguments::wrongType(std::string_view key, const json& found,
                          std::string_view expected) const {
    invalid(key, "invalid type: " + describeJson(found) + ", expected " + std::string(expected));
}

// Only presence is checked here. A key holding null is found and then fails the caller's type
// check, unlike in optionalText and anyOrNull.
const json& Arguments::required(std::string_view key) const {
    auto it = args_.find(key);
    if (it == args_.end()) {
        throw DecodeError("command " + command_ + " missing required key " + std::string(key));
    }
    return *it;
}

std::string Arguments::text(std::string_view key) const {
    const json& v = required(key);
    if (!v.is_string()) wrongType(key, v, "a string");
    return v.get<std::string>();
}

bool Arguments::boolean(std::string_view key) const {
    const json& v = required(key);
    if (!v.is_boolean()) wrongType(key, v, "a boolean");
    return v.get<bool>();
}

// Absent and null both give nullopt; a number or any other type throws with "a string or null" as
// the expectation.
std::optional<std::string> Arguments::optionalText(std::string_view key) const {
    auto it = args_.find(key);
    if (it == args_.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) wrongType(key, *it, "a string or null");
    return it->get<std::string>();
}

json Arguments::any(std::string_view key) const { return required(key); }

// Returns a copy, and a key present with null cannot be told apart from an absent one.
json Arguments::anyOrNull(std::string_view key) const {
    auto it = args_.find(key);
    return it == args_.end() ? json(nullptr) : *it;
}

const json& Arguments::object(std::string_view key) const {
    const json& v = required(key);
    if (!v.is_object()) wrongType(key, v, "a map");
    return v;
}

WindowMode Arguments::windowMode(std::string_view key) const {
    const json& v = required(key);
    if (!v.is_string()) wrongType(key, v, "one of `strip`, `panel`, `full`");
    // Text that windowModeFromText does not recognize, such as "tiny", throws an error quoting it
    // as unknown variant "tiny".
    auto mode = windowModeFromText(v.get_ref<const std::string&>());
    if (!mode) {
        invalid(key,
                "unknown variant " + shortDump(v) + ", expected one of `strip`, `panel`, `full`");
    }
    return *mode;
}

// An empty array yields an empty vector. Each element is either [x, y, w, h] with exactly four
// numbers, or an object with those four fields, where extra fields are ignored. Integers are
// accepted and converted to double. Errors name the element index, so a bad second element reads
// "element 1: ...".
std::vector<IslandRect> Arguments::rects(std::string_view key) const {
    const json& v = required(key);
    if (!v.is_array()) wrongType(key, v, "a sequence of IslandRect");
    std::vector<IslandRect> out;
    out.reserve(v.size());
    static constexpr const char* kFields[] = {"x", "y", "w", "h"};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const json& r = v[i];
        const std::string where = "element " + std::to_string(i) + ": ";
        double values[4] = {};
        if (r.is_array()) {
            if (r.size() != 4) {
                invalid(key, where + "invalid length " + std::to_string(r.size()) +
                                 ", expected struct IslandRect with 4 elements");
            }
            for (int f = 0; f < 4; ++f) {
                if (!r[f].is_number()) {
                    invalid(key, where + "invalid type: " + describeJson(r[f]) + ", expected f64");
                }
                values[f] = r[f].get<double>();
            }
        } else if (r.is_object()) {
            for (int f = 0; f < 4; ++f) {
                auto it = r.find(kFields[f]);
                if (it == r.end()) invalid(key, where + "missing field `" + kFields[f] + "`");
                if (!it->is_number()) {
                    invalid(key, where + "invalid type: " + describeJson(*it) + ", expected f64");
                }
                values[f] = it->get<double>();
            }
        } else {
            invalid(key,
                    where + "invalid type: " + describeJson(r) + ", expected struct IslandRect");
        }
        out.push_back(IslandRect{values[0], values[1], values[2], values[3]});
    }
    return out;
}

TrayState Arguments::trayState(std::string_view key) const {
    const json& v = required(key);
    static constexpr const char* kFields[] = {"pomodoro",     "phase", "minutesLeft",
                                              "focusMinutes", "out",   "musicOn"};
    // These are pointers into v, filled by either form, so the type checks below run the same way
    // whichever shape was sent. Fields are checked in declaration order, and only the first bad
    // one is reported.
    const json* fields[6] = {};
    if (v.is_array()) {
        if (v.size() != 6) {
            invalid(key, "invalid length " + std::to_string(v.size()) +
                             ", expected struct TrayState with 6 elements");
        }
        for (int f = 0; f < 6; ++f) fields[f] = &v[f];
    } else if (v.is_object()) {
        for (int f = 0; f < 6; ++f) {
            auto it = v.find(kFields[f]);
            if (it == v.end()) invalid(key, std::string("missing field `") + kFields[f] + "`");
            fields[f] = &*it;
        }
    } else {
        wrongType(key, v, "struct TrayState");
    }
    auto boolAt = [&](int f) {
        if (!fields[f]->is_boolean()) {
            invalid(key, std::string("`") + kFields[f] + "`: invalid type: " +
                             describeJson(*fields[f]) + ", expected a boolean");
        }
        return fields[f]->get<bool>();
    };
    // Only values the JSON parser stores as unsigned pass, which covers non-negative integer
    // literals: 25 gives 25. 4294967296 and -1 fail as invalid values, while 2.5 or "25" fail as
    // invalid types.
    auto u32At = [&](int f) -> std::uint32_t {
        const json& n = *fields[f];
        // Whole numbers only, as JSON integers, within 0 to 4294967295.
        if (n.is_number_unsigned() &&
            n.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max()) {
            return static_cast<std::uint32_t>(n.get<std::uint64_t>());
        }
        if (n.is_number_integer() || n.is_number_unsigned()) {
            invalid(key, std::string("`") + kFields[f] + "`: invalid value: " + describeJson(n) +
                             ", expected an integer from 0 to 4294967295");
        }
        invalid(key, std::string("`") + kFields[f] + "`: invalid type: " + describeJson(n) +
                         ", expected u32");
    };
    TrayState s;
    s.pomodoro = boolAt(0);
    if (!fields[1]->is_string()) {
        invalid(key, "`phase`: invalid type: " + describeJson(*fields[1]) + ", expected a string");
    }
    s.phase = fields[1]->get<std::string>();
    s.minutesLeft = u32At(2);
    s.focusMinutes = u32At(3);
    s.out = boolAt(4);
    s.musicOn = boolAt(5);
    return s;
}

}  // namespace purrloft
