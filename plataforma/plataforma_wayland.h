// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The measurement's platform on a native Wayland session: the rotor read as the
// relative motion of the pointer locked on the measurement window, which moves
// a virtual pointer of no screen.
#pragma once

#include "plataforma_qt.h"

#include <functional>
#include <memory>

class QWindow;
class TPonteiro_wayland;

class TPlataforma_wayland final : public TPlataforma_qt {
    Q_OBJECT

public:
    explicit TPlataforma_wayland(QObject* parent = nullptr);
    ~TPlataforma_wayland() override;

    TPosicao le_ponteiro() override;
    void move_ponteiro(TPosicao destino) override;
    std::optional<TLinhas_tela> linhas_da_tela(TPosicao posicao) override;

    bool sensor_legivel() const override { return sensor_legivel_; }
    bool sensor_lendo() const override;
    void liga_perda_sensor(std::function<void()> handler) override;

    // The window whose surface the pointer is locked on while hidden.
    void define_janela_medicao(std::function<QWindow*()> janela) { janela_medicao_ = std::move(janela); }

private:
    void ponteiro_ocultado(bool oculto) override;
    void acompanha_trava();
    void confina_no_modal(QWindow* foco);

    const std::unique_ptr<TPonteiro_wayland> wayland_;
    const bool sensor_legivel_;
    bool preso_ = false;  // a lock is asked for
    std::function<QWindow*()> janela_medicao_;
};
