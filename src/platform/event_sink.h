#pragma once

// Where the Host's events go (an event name and one JSON payload, to one window by label
// or to every window). The Linux shell implements it by evaluating the bridge's dispatch function
// in the target web views; RecordingEventSink (platform/fake_platform.h) serves the tests.
//
// Contract for implementations:
// - Callable from any thread. Each window receives its events in the order the calls were made
//   (calls from one thread are ordered; calls from different threads interleave arbitrarily).
// - An event for a window that does not exist (never made, or failed to be made) is dropped.
// - Never blocks on a page.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace purrloft {

class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void emitTo(std::string_view label, std::string_view event,
                        const nlohmann::json& payload) = 0;
    virtual void emitAll(std::string_view event, const nlohmann::json& payload) = 0;
    // Every existing window whose label differs from `exceptLabel` (store relays).
    virtual void emitAllExcept(std::string_view exceptLabel, std::string_view event,
                               const nlohmann::json& payload) = 0;
};

}  // namespace purrloft
