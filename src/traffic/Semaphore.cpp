/*
 * Runs a junction from one countdown shared by its child heads. Start collects the heads and picks
 * one; each frame then lowers TimeAtack, and when it runs out the next head in child order gets
 * green and the others red.
 */
#include "traffic/Semaphore.h"

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace {
constexpr float kDefaultTurn = 4.5f;
constexpr float kYellowShare = 0.25f;
// The first turn ends at once, so the head drawn at start hands its green to the next one.
constexpr float kFirstCountdown = 0.01f;
}  // namespace

void Semaphore::OnStart() {
    Fixed = false;
    if (TimeSema == 0) TimeSema = kDefaultTurn;
    TimeAtack = kFirstCountdown;
    SingleTime = TimeSema * kYellowShare;
    Heads.clear();
    for (engine::Object* child : GetObject().Children())
        if (auto* head = child->Get<SemiUnit>()) {
            head->SemaControl = Name();
            Heads.emplace_back(head);
        }
    Qtd_Semaphoro = int(Heads.size()) - 1;
    At_Semaphoro = Qtd_Semaphoro > 0 ? engine::Random::Range(0, Qtd_Semaphoro) : 0;
}

void Semaphore::OnFrame() {
    if (Heads.empty()) return;
    // Repeated each frame of the yellow phase: with TimeSema 6, SingleTime is 1.5, so a head has
    // 4.5 seconds of green, then 1.5 of yellow.
    if (TimeAtack <= SingleTime) Heads[size_t(At_Semaphoro)]->Take_Control(SemiUnit::kYellow);
    TimeAtack -= engine::Time::DeltaTime();
    if (TimeAtack > 0) return;
    TimeAtack = TimeSema;
    At_Semaphoro = At_Semaphoro + 1 > Qtd_Semaphoro ? 0 : At_Semaphoro + 1;
    for (size_t i = 0; i < Heads.size(); ++i)
        Heads[i]->Take_Control(int(i) == At_Semaphoro ? SemiUnit::kGreen : SemiUnit::kRed);
}
