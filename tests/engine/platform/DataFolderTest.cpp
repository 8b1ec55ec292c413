/*
 * Covers how DataFolder derives its default from the environment, and how a folder given to Set
 * loses its trailing slash, is created and becomes the base of file paths.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TempFolder.h"

using namespace engine;

namespace {

TEST(DataFolder, TheDefaultIsUnderTheXdgDataHome) {
    setenv("HOME", "/home/driver", 1);
    setenv("XDG_DATA_HOME", "/data/", 1);
    EXPECT_EQ(DataFolder::Default(), "/data/velmontra");
    setenv("XDG_DATA_HOME", "relative", 1);  // ignored, as the rules say
    EXPECT_EQ(DataFolder::Default(), "/home/driver/.local/share/velmontra");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Default(), "/home/driver/.local/share/velmontra");
}

TEST(DataFolder, AChosenFolderIsMadeOnFirstUse) {
    TempFolder folder;
    // Neither "deeper" nor "still" exists in the fresh folder, so the whole chain has to be
    // created.
    DataFolder::Set(folder.path + "/deeper/still/");
    EXPECT_EQ(DataFolder::Path(), folder.path + "/deeper/still");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Path()));
    EXPECT_EQ(DataFolder::File("save.txt"), folder.path + "/deeper/still/save.txt");
}

}  // namespace
