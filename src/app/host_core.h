#pragma once

// HostCore: the platform-neutral Host put together (paths, log, store file, album, command table,
// command runner) over a Platform and an EventSink that the shell provides. The shell's setup
// step calls start(); its handlers call the hooks below.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "album/album.h"
#include "app/paths.h"
#include "commands/commands.h"
#include "commands/runner.h"
#include "log/log.h"
#include "platform/event_sink.h"
#include "platform/platform.h"
#include "store/store_file.h"

namespace purrloft {

// Whether one of the process's arguments (after the program name) is "--autostart".
bool hasAutostartFlag(int argc, const char* const* argv);

class HostCore {
  public:
    HostCore(Paths paths, Platform& platform, EventSink& events, bool autostarted,
             std::chrono::milliseconds flushPeriod = StoreFile::kFlushPeriod);
    ~HostCore();  // stops the runner and the flusher (no save: call prepareExit() when quitting)

    // Setup steps 4.1 and 4.3: creates the folders, loads the store file (a damaged
    // file is moved aside and a log line says where), starts the store flusher.
    void start();
    // Setup step 4.2: the store's "islandScreen" entry when it is a text (the initial
    // ScreenChoice).
    std::optional<std::string> initialScreenChoice() const;

    // Before the process ends (quit_app after the hand-over, tray "Quit", the shell's exit
    // notification): stops the flusher and writes the store file if it is dirty, trying once
    // more when that fails. False (and logged) when the last changes could not be written: the
    // shell then exits with status 1.
    bool prepareExit();

    // Shell hooks.
    void trayChosen(std::string_view id);  // "quit": save and quit; "info": nothing; else "tray"
    void trayClicked();                    // a left click: "tray" "open" to the island
    void secondInstance();                 // the same as a left click
    // A start that chose a tray item ("open", "settings", "album", "focus"): as if it were
    // chosen in the menu; false for any other item.
    bool startChose(std::string_view item);
    void closeRequested(const std::string& label);  // hide it; "window-hidden" (null) to all

    Log& log() { return log_; }
    StoreFile& store() { return store_; }
    Album& album() { return album_; }
    Commands& commands() { return commands_; }
    CommandRunner& runner() { return *runner_; }
    const Paths& paths() const { return paths_; }

  private:
    Paths paths_;
    Platform& platform_;
    EventSink& events_;
    std::chrono::milliseconds flushPeriod_;
    Log log_;
    StoreFile store_;
    Album album_;
    Commands commands_;
    std::unique_ptr<CommandRunner> runner_;
};

}  // namespace purrloft
