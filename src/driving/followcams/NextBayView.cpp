#include "driving/followcams/NextBayView.h"

#include <cmath>

#include "core/GameManager.h"
#include "driving/navigation/ArrowDirection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace {

using GameState = GameManager::GameState;

}  // namespace

void NextBayView::OnFrame() {
    const int next = ArrowDirection::currnetPoint;
    const CheckPoints* list = ArrowDirection::checkpoints.Get();
    if (!list || next <= shown || next >= int(list->checkPoint.size())) return;
    shown = next;
    StartRoutine(Show(next, int(list->checkPoint.size())));
}

engine::Routine NextBayView::Show(int bay, int bays) {
    co_await engine::Seconds{kAfterParking};
    GameManager& game = GameManager::Instance();
    // A level that has ended or stopped meanwhile shows nothing more.
    if (game.currentGameState != GameState::GAMEPLAY) co_return;
    const CheckPoints* list = ArrowDirection::checkpoints.Get();
    engine::Object* spot = list ? list->checkPoint[size_t(bay)].Get() : nullptr;
    engine::Object* ball = engine::FindWithTag("Ball");
    SmoothFollowNew* view = follow.Get();
    if (!spot || !ball || !view) co_return;

    // The ball hangs over the bay facing the way in, so the view comes up behind it.
    const engine::Transform& at = spot->GetTransform();
    ball->GetTransform().SetPositionAndRotation(at.Position() + engine::Vec3(0, kBallAbove, 0),
                                                engine::FromEuler({0, at.EulerAngles().y, 0}));
    std::vector<engine::MeshRenderer*> looks;
    ball->GetAllInChildren(looks, true);
    for (engine::MeshRenderer* look : looks) look->SetEnabled(true);

    // The view opens on the ball from a little to one side and swings round behind it.
    const engine::Vec3 ballAt = ball->GetTransform().Position();
    const float yaw = glm::radians(at.EulerAngles().y + kSwing);
    engine::Transform& camera = view->GetTransform();
    camera.SetPosition(ballAt -
                       engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) * SmoothFollowNew::distance +
                       engine::Vec3(0, SmoothFollowNew::height, 0));
    camera.LookAt(ballAt);
    view->target = ball;
    view->isSpacePoint = false;
    game.ChangeState(GameState::DUMMYSTATE);
    co_await engine::Seconds{kTurnToBall};
    if ((view = follow.Get())) view->isSpacePoint = true;
    co_await engine::Seconds{kRestOnBall};
    if ((view = follow.Get())) view->setEmptyBody(bay, bays);
}
