#pragma once

// The tray icon: a StatusNotifierItem of our own on the session bus, with the TrayMenu served
// through libdbusmenu and the tooltip in the item's tooltip. The menu and its meaning are built
// elsewhere (tray_menu.h); this only shows them and reports choices. Where the desktop has no tray
// the icon simply does not show and the program runs on; a tray host that starts later shows it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tray/tray_menu.h"

namespace purrloft {

class TrayIcon {
  public:
    // Called on the main thread with the id of the chosen item, and "open" for a left click on
    // the icon (the item's activation; a middle click too).
    using Chosen = std::function<void(const std::string& id)>;

    // On the main thread. The icon's PNG bytes are kept in `folder` (created
    // private) for the tray host to read. Shows the menu of the default TrayState. Null, with
    // `error` saying why, when the icon cannot be made.
    static std::unique_ptr<TrayIcon> create(std::string_view iconPng,
                                            const std::filesystem::path& folder, Chosen chosen,
                                            std::string* error = nullptr);
    ~TrayIcon();  // on the main thread

    // Any thread: the menu and the tooltip are replaced on the main thread.
    void show(TrayMenu menu);

    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    struct State;
    class Key {
        friend class TrayIcon;
        Key() = default;
    };
    TrayIcon(Key, std::shared_ptr<State> state);  // through create()

  private:
    std::shared_ptr<State> state_;
};

}  // namespace purrloft
