#pragma once

// A tray host as the tray protocol sees one: it owns "org.kde.StatusNotifierWatcher" on the
// session bus, takes an icon's registration, and reads the icon's properties and menu and clicks
// its items as a panel would. Everything runs on the default main context, which its calls turn
// while they wait.

#include <gio/gio.h>

#include <string>
#include <utility>
#include <vector>

#include "glib/refs.h"

namespace purrloft::testing {

class FakeTrayHost {
  public:
    FakeTrayHost();  // throws without a session bus or when the name is taken

    // The last icon that registered ("" until one has).
    const std::string& itemName() const { return itemName_; }
    const std::string& itemPath() const { return itemPath_; }

    // A call that keeps the main context turning until its answer comes; null on failure.
    glib::Variant call(const char* dest, const char* path, const char* iface, const char* method,
                       GVariant* args);

    // A text (or object path) property of the icon; "<none>" or "<other>" when it is not one.
    std::string itemText(const char* property);
    // The text of the icon's tooltip ("<none>" without one).
    std::string tooltip();
    // A left click on the icon, as a tray host reports it.
    void activate();

    // The menu's items as text lines ("(off)" when disabled, "---" for a separator) with their
    // menu ids.
    std::vector<std::pair<std::string, int>> menu();
    std::vector<std::string> menuLines();
    int idOf(const std::string& line);  // -1 when no item reads so
    void click(int menuId);

  private:
    glib::Ref<GDBusConnection> bus_;
    std::string itemName_, itemPath_;
};

}  // namespace purrloft::testing
