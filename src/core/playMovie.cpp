/*
 * Starts two routines side by side: one loads "Plugins" with its activation held back, the other
 * plays the video and then chains the still splash and the release of the scene through timed
 * calls. The shared async handle joins them.
 */
#include "core/playMovie.h"

#include "core/AssetFolder.h"
#include "engine/platform/FullScreenVideo.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kFramesAfterVideo = 5;
constexpr float kBlackAfterVideo = 1.5f;
constexpr float kUntilStillSplash = 0.5f;
constexpr float kStillSplash = 1.0f;

}  // namespace

void playMovie::OnStart() {
    StartRoutine(load());
    if (FileName.find(".mp4") == std::string::npos) FileName += ".mp4";
    StartRoutine(PlaySplash(FileName));
}

engine::Routine playMovie::load() {
    async = engine::World::Get().LoadSceneAsync("Plugins");
    // Without this hold a quick load could replace the scene while the splash is still running.
    async->allowSceneActivation = false;
    co_await async;
}

engine::Routine playMovie::PlaySplash(std::string file) {
    // The game waits here while the video plays: the app advances the video, not the game.
    engine::FullScreenVideo::Play(AssetFolder::StreamingAssets() + "/" + file);
    for (int i = 0; i < kFramesAfterVideo; ++i) co_await engine::EndOfFrame{};
    // After the frames above come 1.5 s, 0.5 s until the still splash and 1 s of it: about 3 s
    // before activation is allowed.
    co_await engine::Seconds{kBlackAfterVideo};
    Invoke(kUntilStillSplash, [this] { ShowFakeSplash(); });
}

void playMovie::ShowFakeSplash() {
    engine::log::Info("Still splash shown");
    if (FakeSplash) FakeSplash->SetActive(true);
    if (blackBg) blackBg->SetActive(false);
    Invoke(kStillSplash, [this] { ActivateScene(); });
}

void playMovie::ActivateScene() {
    if (async) async->allowSceneActivation = true;
}
