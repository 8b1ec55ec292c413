/*
 * Checks what an exception dump writes to the log. The test points the log at a file of its own,
 * throws a failure wrapped in a second and that in a third, dumps the outermost and reads the file
 * back by lines. The error counter is read before and after, so only the difference counts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "services/sdk/OUDebug.h"

namespace {

/// The lines of the log file that hold `part`, in order.
std::vector<std::string> LinesWith(const std::string& file, const std::string& part) {
    std::vector<std::string> found;
    std::string text = engine::ReadFile(file).value_or("");
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline ends with the text. For "ab", a newline and "cd", the ends
        // are 2 and 5; the next start, 6, is past the size of 5 and stops the loop.
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (line.find(part) != std::string::npos) found.push_back(line);
        at = end + 1;
    }
    return found;
}

}  // namespace

// Five lines for the failure and, under its own heading, five for the one it wraps; a failure
// wrapped one level deeper is not written.
TEST(OUDebug, DumpsAFailureAndOneLevelOfWhatItWraps) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // file.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("oudebug-" + std::to_string(getpid()) + ".log"))
            .string();
    engine::log::Open(file, false);
    const int errors = engine::log::ErrorCount();
    try {
        try {
            try {
                throw std::runtime_error("the road is closed");
            } catch (...) {
                // This captures the exception being handled, so it has to be called inside the
                // catch block.
                std::throw_with_nested(std::invalid_argument("no route"));
            }
        } catch (...) {
            std::throw_with_nested(std::logic_error("no ride"));
        }
    } catch (const std::exception& failure) {
        OUDebug::DumpException(failure);
    }
    // Two headings with five lines under each: 2 x (1 + 5) = 12.
    EXPECT_EQ(engine::log::ErrorCount() - errors, 12);
    EXPECT_EQ(LinesWith(file, "Exception Data").size(), 2u);
    const auto messages = LinesWith(file, "Message: ");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Message: no ride"), std::string::npos);
    EXPECT_NE(messages[1].find("Message: no route"), std::string::npos);
    EXPECT_TRUE(LinesWith(file, "the road is closed").empty());
    const auto types = LinesWith(file, "Exception Type: ");
    ASSERT_EQ(types.size(), 2u);
    // std::throw_with_nested throws a library class derived from std::invalid_argument, so the
    // name is searched for and not compared whole.
    EXPECT_NE(types[1].find("invalid_argument"), std::string::npos);
    EXPECT_EQ(engine::log::LastError(), "TargetSite: (not kept by C++)");
    std::filesystem::remove(file);
}
