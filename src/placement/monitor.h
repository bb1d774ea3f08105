#pragma once

// A monitor as the island's placement sees it: physical pixels in screen coordinates.

#include <cstdint>
#include <string>

namespace purrloft {

struct PixelRect {
    std::int64_t x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
    bool contains(std::int64_t px, std::int64_t py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

struct Monitor {
    std::string name;      // the device (connector) name, "" when it has none
    PixelRect bounds;      // physical
    double scale = 1;      // logical pixels are physical pixels divided by this
    PixelRect work;        // the work area, physical
    bool primary = false;  // the system's primary monitor
    bool operator==(const Monitor&) const = default;
};

}  // namespace purrloft
