// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "plataforma_falsa.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::int64_t intervalo_de(TTimer timer)
{
    return timer == TTimer::Timer1 ? intervalo_timer1_ms : intervalo_timer2_ms;
}

}  // namespace

TPosicao TRetangulo::mais_perto(TPosicao p) const
{
    return {std::clamp(p.x, x, x + largura - 1), std::clamp(p.y, y, y + altura - 1)};
}

TPosicao TPlataforma_falsa::le_ponteiro()
{
    return ponteiro_relativo ? relativo.le() : ponteiro;
}

void TPlataforma_falsa::move_ponteiro(TPosicao destino)
{
    if (ponteiro_relativo)
        relativo.move(destino);
    else
        ponteiro = limita(destino);
    movimentos.push_back(destino);
}

// Where the X server lets the pointer go: a position off every screen stops at
// the edge of the screen the pointer is on.
TPosicao TPlataforma_falsa::limita(TPosicao destino) const
{
    TPosicao p = destino;
    if (!telas.empty()
        && std::none_of(telas.begin(), telas.end(), [p](const TRetangulo& t) { return t.contem(p); })) {
        const auto atual = std::find_if(telas.begin(), telas.end(),
                                        [this](const TRetangulo& t) { return t.contem(ponteiro); });
        p = (atual == telas.end() ? telas.front() : *atual).mais_perto(p);
    }
    return confinamento ? confinamento->mais_perto(p) : p;
}

std::optional<TLinhas_tela> TPlataforma_falsa::linhas_da_tela(TPosicao posicao)
{
    if (ponteiro_relativo || telas.empty())
        return TLinhas_tela{std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()};
    for (const TRetangulo& t : telas)
        if (t.contem(posicao))
            return TLinhas_tela{t.y, t.y + t.altura - 1};
    return std::nullopt;
}

int TPlataforma_falsa::passo_contador_cursor(bool subir)
{
    const bool oculto = contador_cursor < 0;
    contador_cursor += subir ? 1 : -1;
    if (ponteiro_relativo && oculto != (contador_cursor < 0))
        pede_trava(contador_cursor < 0);
    return contador_cursor;
}

// As on Wayland the pointer is locked while it is hidden.
void TPlataforma_falsa::pede_trava(bool ocultar)
{
    if (!ocultar) {
        relativo.encerra();
        return;
    }
    relativo.inicia();
    if (trava_concedida)
        relativo.trava(true);
}

bool TPlataforma_falsa::sensor_lendo() const
{
    return ponteiro_relativo ? relativo.lendo() : legivel;
}

void TPlataforma_falsa::liga_perda_sensor(std::function<void()> handler)
{
    relativo.liga_perda(std::move(handler));
}

void TPlataforma_falsa::habilita_timer(TTimer timer)
{
    if (timers_sem_recurso.count(timer))
        throw TErro_timer();
    Timer& t = timer_de(timer);
    if (t.habilitado)
        return;
    t.habilitado = true;
    agenda(timer, agora_ms + intervalo_de(timer));
}

void TPlataforma_falsa::agenda(TTimer timer, std::int64_t devido_ms)
{
    Timer& t = timer_de(timer);
    t.proximo_ms = devido_ms;
    t.atraso_ms = atraso ? atraso(timer) : 0;
}

void TPlataforma_falsa::desabilita_timer(TTimer timer)
{
    timer_de(timer).habilitado = false;
}

bool TPlataforma_falsa::timer_habilitado(TTimer timer) const
{
    return timer_de(timer).habilitado;
}

THora_local TPlataforma_falsa::hora_local()
{
    const std::int64_t dia_ms = 24 * 3600 * 1000;
    const std::int64_t ms = ((meia_noite_ms + agora_ms) % dia_ms + dia_ms) % dia_ms;
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60)};
}

void TPlataforma_falsa::liga_timer(TTimer timer, std::function<void()> handler)
{
    timer_de(timer).handler = std::move(handler);
}

void TPlataforma_falsa::move_rotor_ate(std::int64_t ms)
{
    if (ponteiro_relativo) {
        for (std::int64_t passos = ms / passo_ms - agora_ms / passo_ms; passos > 0; --passos)
            relativo.move_relativo(0.0, linhas_por_passo);
        agora_ms = ms;
        return;
    }
    rotor_resto_ += rotor_linhas_por_ms * static_cast<double>(ms - agora_ms);
    const double linhas = std::trunc(rotor_resto_);
    rotor_resto_ -= linhas;
    ponteiro = limita({ponteiro.x, ponteiro.y + static_cast<std::int32_t>(linhas)});
    agora_ms = ms;
}

void TPlataforma_falsa::avanca(std::int64_t ms)
{
    const std::int64_t fim = agora_ms + ms;
    for (;;) {
        // A tick overdue after a freeze comes at once.
        const auto vem = [this](const Timer& t) { return std::max(t.proximo_ms + t.atraso_ms, agora_ms); };
        std::optional<TTimer> proximo;
        for (TTimer timer : {TTimer::Timer1, TTimer::Timer2}) {  // Timer1 first among equals
            const Timer& t = timer_de(timer);
            if (t.habilitado && vem(t) <= fim && (!proximo || vem(t) < vem(timer_de(*proximo))))
                proximo = timer;
        }
        if (!proximo)
            break;
        Timer& t = timer_de(*proximo);
        const std::int64_t tick_ms = vem(t);
        move_rotor_ate(tick_ms);
        const std::int64_t seguinte_ms = t.proximo_ms + intervalo_de(*proximo);
        agenda(*proximo, seguinte_ms < tick_ms ? tick_ms + intervalo_de(*proximo) : seguinte_ms);
        if (t.handler)
            t.handler();
    }
    move_rotor_ate(fim);
}

void TPlataforma_falsa::congela(std::int64_t ms)
{
    move_rotor_ate(agora_ms + ms);
}
