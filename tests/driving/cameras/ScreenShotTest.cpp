// The K key writes numbered pictures of the screen, making their folder; a write that fails is
// logged.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "driving/cameras/ScreenShot.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

namespace fs = std::filesystem;
using engine::World;

// Each test works in a fresh temporary data folder and replaces the screen grab with a tiny
// made-up picture, so no renderer is needed. The K key goes in through the real input system, and
// the results are read back from the disk, the counter and the log.
class ScreenShots : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmontra-shots-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's in place, so pattern holds the
        // finished path afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        engine::DataFolder::Set(pattern);
        World::Get().AddSystem(&input);
        ScreenShot::grab = [] {
            engine::Image picture;
            picture.width = picture.height = 2;
            // Four bytes for each of the 2 x 2 pixels, 16 in all.
            picture.rgba.assign(size_t{2} * 2 * 4, 200);
            return picture;
        };
        shot = &World::Get().CreateObject("Shots").Add<ScreenShot>();
    }
    void TearDown() override {
        EXPECT_EQ(World::Get().Faults(), 0);
        World::Get().RemoveSystem(&input);
        // remove_all also deletes a plain file, which is what the failed-write test leaves at this
        // path.
        fs::remove_all(fs::path(ScreenShot::PathOf(0)).parent_path());
        fs::remove_all(engine::DataFolder::Path());
    }

    void PressK() {
        input.InjectKey("K", true);
        input.InjectKey("K", false);
        for (int i = 0; i < 4; ++i) World::Get().Step();
    }

    engine::Input input;
    ScreenShot* shot = nullptr;
};

TEST_F(ScreenShots, TwoInARowAreNumberedZeroAndOneInAFolderMadeForThem) {
    // Without this check a folder left from before would let the test pass even if none were made.
    ASSERT_FALSE(fs::exists(fs::path(ScreenShot::PathOf(0)).parent_path()));
    PressK();
    PressK();
    EXPECT_TRUE(fs::exists(ScreenShot::PathOf(0)));
    EXPECT_TRUE(fs::exists(ScreenShot::PathOf(1)));
    EXPECT_FALSE(fs::exists(ScreenShot::PathOf(2)));
    EXPECT_EQ(shot->count, 2);
}

TEST_F(ScreenShots, AFailedWriteIsLogged) {
    // The temporary stream creates the file and closes it at once; a directory cannot be made
    // under a name that a file holds, so the write fails.
    std::ofstream(fs::path(ScreenShot::PathOf(0)).parent_path()) << "a file where the folder goes";
    // Compared as a difference, so errors logged earlier do not matter.
    int before = engine::log::ErrorCount();
    PressK();
    EXPECT_EQ(engine::log::ErrorCount(), before + 1);
    EXPECT_NE(engine::log::LastError().find("testscreen-0.png"), std::string::npos);
}

}  // namespace
