/*
 * Checks that chooseRendering picks accelerated or software drawing from a forced setting, a
 * software-GL value and whether a render node exists. It also checks that renderingFacts gathers
 * those facts from an injected environment lookup and a device folder.
 */
#include "app/rendering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support.h"

using purrloft::Rendering;
using purrloft::RenderingFacts;

TEST(Rendering, FollowsTheGpuUnlessToldOtherwise) {
    struct Case {
        RenderingFacts facts;
        Rendering expected;
    };
    // A forced "software" or "gpu" overrides both other facts. Otherwise a software-GL value of
    // "1" or "true" means software, while "0", "false" or empty do not. With neither set, the
    // render node decides.
    const Case cases[] = {
        {{std::nullopt, std::nullopt, true}, Rendering::Accelerated},
        {{std::nullopt, std::nullopt, false}, Rendering::Software},
        {{std::nullopt, "1", true}, Rendering::Software},
        {{std::nullopt, "true", true}, Rendering::Software},
        {{std::nullopt, "0", true}, Rendering::Accelerated},
        {{std::nullopt, "false", true}, Rendering::Accelerated},
        {{std::nullopt, "", true}, Rendering::Accelerated},
        {{"software", std::nullopt, true}, Rendering::Software},
        {{"gpu", "1", false}, Rendering::Accelerated},
        {{"sideways", std::nullopt, false}, Rendering::Software},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(purrloft::chooseRendering(c.facts), c.expected)
            << "forced " << c.facts.forced.value_or("-") << ", software GL "
            << c.facts.softwareGl.value_or("-") << ", render node " << c.facts.renderNode;
    }
}

TEST(Rendering, FindsARenderNodeItMayOpen) {
    const purrloft::testing::TempDir dir;
    const std::map<std::string, std::string> env{{"PURRLOFT_RENDERING", "gpu"}};
    // Lookups answer only from the map, so only PURRLOFT_RENDERING is set and the software-GL fact
    // stays absent.
    const auto getenv = [&](const char* name) -> std::optional<std::string> {
        const auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    // A card0 entry alone does not count as a render node, while a renderD128 entry does.
    std::ofstream(dir.path() / "card0").put('x');
    auto facts = purrloft::renderingFacts(getenv, dir.path());
    EXPECT_FALSE(facts.renderNode);
    EXPECT_EQ(facts.forced, "gpu");
    EXPECT_EQ(facts.softwareGl, std::nullopt);

    std::ofstream(dir.path() / "renderD128").put('x');
    EXPECT_TRUE(purrloft::renderingFacts(getenv, dir.path()).renderNode);
    // A missing folder is no GPU.
    EXPECT_FALSE(purrloft::renderingFacts(getenv, dir.path() / "none").renderNode);
}
