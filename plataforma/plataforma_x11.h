// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The measurement's platform on an X11 session: the real pointer read and moved
// in the screen's own pixels and hidden on the whole screen. On a Qt platform
// without an X connection (offscreen, for the tests) Qt's own pointer serves.
#pragma once

#include "conexao_x11.h"
#include "eventos_ponteiro_x11.h"
#include "plataforma_qt.h"

class TPlataforma_x11 final : public TPlataforma_qt {
    Q_OBJECT

public:
    explicit TPlataforma_x11(QObject* parent = nullptr);
    ~TPlataforma_x11() override;

    TPosicao le_ponteiro() override;
    void move_ponteiro(TPosicao destino) override;
    std::optional<TLinhas_tela> linhas_da_tela(TPosicao posicao) override;

    bool sensor_legivel() const override;
    bool sensor_lendo() const override { return sensor_legivel_; }
    // The X server never takes the pointer away while measuring.
    void liga_perda_sensor(std::function<void()>) override {}

private:
    void ponteiro_ocultado(bool oculto) override;
    xcb_connection_t* conexao_amostras();

    bool xfixes_ = false;  // the X server can hide the pointer on the whole screen
    TConexao_x11 conexao_amostras_;  // where the samples are read and moved
    bool conexao_amostras_tentada_ = false;
    TEventos_ponteiro_x11 eventos_ponteiro_;
    mutable bool sensor_legivel_ = true;
};
