#pragma once

// CommandRunner: runs commands off the shell's event-loop thread, one lane per calling window.
// Calls from one window run one at a time in the order they were submitted, so a page's patches
// (and its mode, rectangle and tray updates) take effect in the order it made them; calls from
// different windows run concurrently (the concurrency).
//
// The shell submits each message on its event-loop thread in arrival order and receives the reply
// on the lane's thread (it forwards the reply to its event loop).

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "commands/commands.h"

namespace purrloft {

class CommandRunner {
  public:
    using Reply = std::function<void(CommandOutcome)>;

    explicit CommandRunner(Commands& commands);
    // Runs the calls already queued, then stops the lanes.
    ~CommandRunner();

    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    void submit(CommandContext ctx, std::string name, nlohmann::json args, Reply reply);

    // Waits until every call submitted before it has run and replied (tests, shutdown).
    void drain();

  private:
    struct Job {
        CommandContext ctx;
        std::string name;
        nlohmann::json args;
        Reply reply;
    };
    struct Lane {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<Job> jobs;
        bool busy = false;
        bool stop = false;
        std::thread thread;
    };

    void run(Lane& lane);

    Commands& commands_;
    std::mutex lanesLock_;
    std::map<std::string, std::unique_ptr<Lane>> lanes_;
};

}  // namespace purrloft
