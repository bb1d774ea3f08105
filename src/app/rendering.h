#pragma once

// How the web views put their frames on screen. WebKitGTK's accelerated compositing pays off on a
// GPU; on software GL (virtual machines, machines without a usable GPU) it costs about twice the
// CPU of drawing without it, so there the views run with hardware acceleration off.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace purrloft {

enum class Rendering {
    Accelerated,  // WebKit's own policy: composited on the GPU
    Software,     // hardware acceleration off: no compositing on software GL
};

struct RenderingFacts {
    // PURRLOFT_RENDERING: "gpu" or "software" forces the choice (for measuring either way).
    std::optional<std::string> forced;
    // LIBGL_ALWAYS_SOFTWARE: any value but "0" or "false" means GL runs in software.
    std::optional<std::string> softwareGl;
    // A DRM render node this user may open: the GPU WebKit would composite on.
    bool renderNode = false;
};

Rendering chooseRendering(const RenderingFacts& facts);

// The facts of this machine. `getenv` and the device folder are injectable for tests.
RenderingFacts renderingFacts(
    const std::function<std::optional<std::string>(const char*)>& getenv = {},
    const std::filesystem::path& devices = "/dev/dri");

const char* renderingName(Rendering rendering);

}  // namespace purrloft
