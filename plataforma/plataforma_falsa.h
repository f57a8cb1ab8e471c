// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// A platform on virtual time, for the tests and for drawing the windows without
// a desktop: both timers tick with exact periods unless delayed, the program
// can be frozen, the pointer is simulated and every move and counter step is
// recorded. The pointer is absolute, as on X11, on screens that stop it as the
// X server does, or relative under a lock, as on Wayland.
#pragma once

#include "medicao/medicao.h"
#include "plataforma/ponteiro_relativo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

// A rectangle of the screen, in pixels; its last column and row are inside.
struct TRetangulo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t largura = 0;
    std::int32_t altura = 0;
    bool contem(TPosicao p) const { return p.x >= x && p.x < x + largura && p.y >= y && p.y < y + altura; }
    TPosicao mais_perto(TPosicao p) const;
};

class TPlataforma_falsa : public TPlataforma, public TSensor {
public:
    TPosicao le_ponteiro() override;
    void move_ponteiro(TPosicao destino) override;
    int passo_contador_cursor(bool subir) override;
    std::optional<TLinhas_tela> linhas_da_tela(TPosicao posicao) override;
    void habilita_timer(TTimer timer) override;
    void desabilita_timer(TTimer timer) override;
    bool timer_habilitado(TTimer timer) const override;
    std::int64_t relogio_ms() override { return agora_ms; }
    THora_local hora_local() override;
    TConfig_hora config_hora() override { return config; }
    void liga_timer(TTimer timer, std::function<void()> handler) override;

    bool sensor_legivel() const override { return legivel; }
    bool sensor_lendo() const override;
    void liga_perda_sensor(std::function<void()> handler) override;

    // The compositor turns the lock on or off now (relative pointer only).
    void trava(bool ativa) { relativo.trava(ativa); }

    // Runs virtual time forward, delivering every tick that falls due. Ticks due
    // at the same moment run Timer1 first, so a sample at an evaluation's
    // boundary belongs to the interval it closes.
    void avanca(std::int64_t ms);
    // The program stands still for so long (SIGSTOP, a stalled X server) while
    // the rotor turns on. As Qt does, each overdue timer then ticks once, at
    // once, and keeps its schedule where it can: else its next tick comes one
    // period after the late one.
    void congela(std::int64_t ms);

    // How late each tick comes, asked as it is scheduled; the schedule stays.
    std::function<std::int64_t(TTimer)> atraso;

    // The screens of an absolute pointer: it cannot leave them, and a move off
    // them stops at the edge of the screen it was on, as on X11. None: no edge.
    std::vector<TRetangulo> telas;
    // Another program holds the pointer inside this rectangle.
    std::optional<TRetangulo> confinamento;

    // The rotor drags the pointer down at this many rows per millisecond.
    double rotor_linhas_por_ms = 0.0;

    // With a relative pointer the rotor moves in steps of so many rows every so
    // many milliseconds of virtual time, counted from 0. Hiding the pointer asks
    // for the lock, which the compositor grants at once when `trava_concedida`.
    bool ponteiro_relativo = false;
    double linhas_por_passo = 0.0;
    std::int64_t passo_ms = 50;
    bool trava_concedida = true;
    TPonteiro_relativo relativo;
    bool legivel = true;

    TPosicao ponteiro{400, 300};
    std::vector<TPosicao> movimentos;
    int contador_cursor = 0;
    std::set<TTimer> timers_sem_recurso;  // enabling these throws TErro_timer
    TConfig_hora config;
    std::int64_t meia_noite_ms = 0;  // time of day at virtual time 0
    std::int64_t agora_ms = 0;

private:
    struct Timer {
        bool habilitado = false;
        std::int64_t proximo_ms = 0;  // when the next tick is due
        std::int64_t atraso_ms = 0;  // how late it comes
        std::function<void()> handler;
    };
    Timer& timer_de(TTimer timer) { return timers_[static_cast<int>(timer)]; }
    const Timer& timer_de(TTimer timer) const { return timers_[static_cast<int>(timer)]; }
    void move_rotor_ate(std::int64_t ms);
    void pede_trava(bool ocultar);
    void agenda(TTimer timer, std::int64_t devido_ms);
    TPosicao limita(TPosicao destino) const;

    std::array<Timer, 2> timers_;
    double rotor_resto_ = 0.0;
};
