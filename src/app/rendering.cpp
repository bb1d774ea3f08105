/*
 * Decides whether the web views composite on the GPU. A forced choice wins. Otherwise acceleration
 * needs a render node this user can open, with GL not forced into software. renderingFacts gathers
 * the inputs and chooseRendering only decides, so tests can feed it facts directly.
 */
#include "app/rendering.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace purrloft {

Rendering chooseRendering(const RenderingFacts& facts) {
    if (facts.forced == "gpu") return Rendering::Accelerated;
    if (facts.forced == "software") return Rendering::Software;
    // An unset variable, an empty value, "0" and "false" all count as hardware GL. For example,
    // LIBGL_ALWAYS_SOFTWARE=1 with a render node still gives Software.
    const bool softwareGl = facts.softwareGl && !facts.softwareGl->empty() &&
                            *facts.softwareGl != "0" && *facts.softwareGl != "false";
    return facts.renderNode && !softwareGl ? Rendering::Accelerated : Rendering::Software;
}

RenderingFacts renderingFacts(const std::function<std::optional<std::string>(const char*)>& getenv,
                              const std::filesystem::path& devices) {
    const auto read = [&](const char* name) -> std::optional<std::string> {
        if (getenv) return getenv(name);
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    RenderingFacts facts{read("PURRLOFT_RENDERING"), read("LIBGL_ALWAYS_SOFTWARE"), false};
    std::error_code error;
    // A missing or unreadable device folder sets error and ends the loop with renderNode false, so
    // the choice falls to Software.
    for (std::filesystem::directory_iterator it(devices, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("renderD") && ::access(it->path().c_str(), R_OK | W_OK) == 0) {
            facts.renderNode = true;
            break;
        }
    }
    return facts;
}

const char* renderingName(Rendering rendering) {
    return rendering == Rendering::Accelerated ? "gpu" : "software";
}

}  // namespace purrloft
