/*
 * Plays a sheet by scaling the material's texture to one cell and moving its offset. Each frame
 * Advance counts down and, when a cell is due, Step picks it and ShowCell applies it. This comes
 * before the camera check, so cells keep changing without an active main camera while the lifetime
 * stands still.
 */
#include "traffic/editor/TexturaAnimada.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

void TexturaAnimada::OnStart() {
    // Both counts are divisors below, so zero becomes one.
    if (QTD_Linhas == 0) QTD_Linhas = 1;
    if (QTD_Colunas == 0) QTD_Colunas = 1;
    Linha = Coluna = 1;
    if (auto* r = GetObject().Get<engine::MeshRenderer>(); r && r->material)
        r->material->textureScale = {1.0f / float(QTD_Linhas), 1.0f / float(QTD_Colunas)};
    if (Frequencia == 0) Frequencia = 1;
    Passo = 1;
    ShowCell();
    Vida = kLife;
}

void TexturaAnimada::OnFrame() {
    Advance();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    GetTransform().LookAt(camera->GetTransform().Position());
    GetTransform().Rotate({-90, 0, 0});
    Vida -= engine::Time::DeltaTime();
    if (Vida <= 0) engine::World::Get().Destroy(GetObject());
}

void TexturaAnimada::Advance() {
    Passo -= engine::Time::DeltaTime() * Frequencia;
    if (Passo > 0) return;
    Step();
    Passo = 1;
    ShowCell();
}

// Linha runs fastest: on a 2 by 2 sheet the forward order of (Linha, Coluna) is (1,1), (2,1),
// (1,2), (2,2).
void TexturaAnimada::Step() {
    if (!Reverso) {
        if (++Linha <= QTD_Linhas) return;
        Linha = 1;
        if (++Coluna <= QTD_Colunas) return;
        if (VersoReverso) {
            Coluna = QTD_Colunas;
            Reverso = true;
        } else {
            Coluna = 1;
        }
        return;
    }
    if (--Linha >= 1) return;
    Linha = QTD_Linhas;
    if (--Coluna >= 1) return;
    Linha = Coluna = 1;
    Reverso = false;
}

// Coluna counts down from the far end: on a 4 by 4 sheet, Linha 2 and Coluna 1 give the offset
// (0.25, 0.75).
void TexturaAnimada::ShowCell() {
    if (auto* r = GetObject().Get<engine::MeshRenderer>(); r && r->material)
        r->material->textureOffset = {float(Linha - 1) / float(QTD_Linhas),
                                      float(QTD_Colunas - Coluna) / float(QTD_Colunas)};
}
