#pragma once
/// A flipbook sprite: steps through the cells of a sheet of QTD_Linhas rows and QTD_Colunas
/// columns on its renderer's material, faces the main camera, and is gone half a second after
/// that camera is on. With VersoReverso it runs forwards and then back.
///
/// Content sets: QTD_Linhas, QTD_Colunas, Frequencia (cells per second), VersoReverso.

#include "engine/scene/Behaviour.h"

class TexturaAnimada : public engine::Behaviour {
public:
    static constexpr float kLife = 0.5f;  // seconds, counted while the main camera is on

    int QTD_Linhas = 1, QTD_Colunas = 1;
    float Frequencia = 1;
    bool VersoReverso = false;

    // State.
    int Linha = 1, Coluna = 1;  // the cell shown, from 1
    bool Reverso = false;       // running back
    float Passo = 1;            // countdown to the next cell
    float Vida = kLife;

private:
    void OnStart() override;
    void OnFrame() override;
    void Advance();
    void Step();
    void ShowCell();
};
