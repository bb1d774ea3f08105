#pragma once

// A small MPRIS media player on the session bus, for the media watcher's tests: it owns
// "org.mpris.MediaPlayer2.<suffix>" on a connection and a thread of its own and answers the
// properties the watcher reads.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace purrloft::testing {

class FakePlayer {
  public:
    struct Track {
        std::string status = "Playing";  // "Playing", "Paused" or "Stopped"
        std::string title;
        std::vector<std::string> artists;
        std::string album;
    };

    FakePlayer(std::string suffix, std::string desktopEntry, Track track);
    ~FakePlayer();  // gives up the name and the connection

    void set(Track track);  // any thread
    // From now on the player answers nothing (as a hung application would).
    void freeze();

    FakePlayer(const FakePlayer&) = delete;
    FakePlayer& operator=(const FakePlayer&) = delete;

    struct Bus;  // the connection and the main loop, on the player's thread

  private:
    void run();

    std::string name_, desktopEntry_;
    std::mutex mutex_;  // guards track_, frozen_, ready_, bus_
    std::condition_variable changed_;
    Track track_;
    bool frozen_ = false, ready_ = false, closing_ = false;
    std::string error_;
    Bus* bus_ = nullptr;  // owned by the player's thread
    std::thread thread_;
};

}  // namespace purrloft::testing
