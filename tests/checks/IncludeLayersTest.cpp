// Every include in src/ runs to its own layer or one below it:
// config < support < platform < branding < app < ui < main.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLayers{"config", "support", "platform", "branding", "app", "ui", "main"};

// The layer of a path relative to src/, or -1 when it names none (system and library headers).
int layerOf(const std::string& relative) {
    if (relative == "main.cpp") return static_cast<int>(kLayers.size()) - 1;
    const std::string first = relative.substr(0, relative.find('/'));
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == first) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> upwardIncludes(const fs::path& src) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        const int own = layerOf(relative);
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const int target = layerOf(match[1]);
            if (target > own)
                found.push_back(relative + ":" + std::to_string(number) + ": " + kLayers[own] + " includes " +
                                kLayers[target] + " (" + match[1].str() + ")");
        }
    }
    return found;
}

TEST(IncludeLayers, NoFileIncludesFromALayerAboveItsOwn) {
    const auto found = upwardIncludes(GS_SOURCE_DIR);
    std::string report;
    for (const auto& line : found) report += line + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

} // namespace
