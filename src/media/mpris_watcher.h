#pragma once

// What the user is playing, read from the MPRIS players on the session bus, and the watcher
// thread that sends "media" to every window when that changes.

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "glib/refs.h"
#include "media/media_reading.h"
#include "platform/event_sink.h"

namespace purrloft {

// Takes readings on its own connection to the session bus (opened again when it was lost). Every
// call waits at most `timeout` for the players; a failure gives "nothing". One thread at a time.
class MprisReader {
  public:
    explicit MprisReader(std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));
    ~MprisReader();

    MediaReading read();
    // The players in the bus's order; nullopt when the bus or a player's status cannot be read.
    std::optional<std::vector<MediaSession>> sessions();

    // Makes a read in progress give up at once (any thread).
    void cancel();

  private:
    GDBusConnection* bus();

    std::chrono::milliseconds timeout_;
    glib::MainContext context_;
    glib::Ref<GCancellable> cancel_;
    glib::Ref<GDBusConnection> bus_;
};

class MprisWatcher {
  public:
    static constexpr std::chrono::milliseconds kPeriod{3000};

    // Starts the thread: a reading at once, then one every `period`.
    explicit MprisWatcher(EventSink& events, std::chrono::milliseconds period = kPeriod,
                          std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));
    ~MprisWatcher();  // stops and joins the thread

    MprisWatcher(const MprisWatcher&) = delete;
    MprisWatcher& operator=(const MprisWatcher&) = delete;

    // The reading last sent (none before the first), for a page that starts listening after it
    // went out. Any thread.
    std::optional<MediaReading> latest() const;

  private:
    void run();

    EventSink& events_;
    std::chrono::milliseconds period_;
    MprisReader reader_;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    mutable std::mutex latestLock_;
    std::optional<MediaReading> latest_;
    std::thread thread_;
};

}  // namespace purrloft
