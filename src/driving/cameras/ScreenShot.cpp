/*
 * Turns a key press into a numbered PNG one frame later, through the pending flag.
 */
#include "driving/cameras/ScreenShot.h"

#include <filesystem>
#include <system_error>

#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

std::string ScreenShot::PathOf(int n) {
    return engine::DataFolder::Path() + "Desktop/testscreen-" + std::to_string(n) + ".png";
}

void ScreenShot::OnFrame() {
    // Tested before the key, so a press in this frame is not written until the next.
    if (pending) {
        pending = false;
        Write();
    }
    if (engine::Input::Exists() && engine::Input::Instance().KeyDown("K")) pending = true;
}

void ScreenShot::Write() {
    if (!grab) return;
    engine::Image picture = grab();
    std::string path = PathOf(count);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error || !engine::SavePng(picture, path))
        engine::log::Error("screenshot: cannot write {}", path);
    // The number advances even when saving failed, but not when grab is unset.
    ++count;
}
