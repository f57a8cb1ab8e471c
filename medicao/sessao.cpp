// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "sessao.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Rows inside this band count nothing; a sample outside it is one turn of the rotor.
constexpr std::int32_t linha_minima = 245;
constexpr std::int32_t linha_maxima = 355;
constexpr std::int32_t linha_central = 300;

// A gap of two periods between samples means a sample was missed: Qt and
// Windows fire a late periodic timer once and keep its schedule, so a late tick
// alone never makes one. Under load (both cores saturated) the gaps stayed
// within 1.1 periods.
constexpr std::int64_t lacuna_maxima_ms = 2 * intervalo_timer1_ms;
// Under that load evaluations came 4.81 to 5.17 s apart; a quarter of a second
// more or less is a sample more or less than an interval's 25, and a stall or
// a suspend ends in an evaluation seconds late or early.
constexpr std::int64_t folga_avaliacao_ms = 250;
// Samples an interval must have taken: at most one missed.
constexpr int amostras_minimas = intervalo_timer2_ms / intervalo_timer1_ms - 1;

// The advice's place shows these where no speed may be shown, in its style.
constexpr char aviso_sem_leitura[] = "SENSOR SEM LEITURA: CLIQUE AQUI";
constexpr char aviso_interrompido[] = "LEITURA INTERROMPIDA, AGUARDE";
constexpr char aviso_fora_da_faixa[] = "LEVE O PONTEIRO À TELA PRINCIPAL";
// At the ceiling the wind is beyond what the sensor can tell: no advice.
constexpr char conselho_no_limite[] = "VENTO ACIMA DO LIMITE DO SENSOR";
// Follows a value that is only a lower bound.
constexpr char marca_limite[] = "+";

constexpr TDisplay velocidades[] = {TDisplay::Label5, TDisplay::Label7, TDisplay::Label8, TDisplay::Label9};

bool na_faixa(std::int32_t linha)
{
    return linha >= linha_minima && linha <= linha_maxima;
}

void soma_pulso(TEstado_medicao& estado)
{
    // Saturate rather than overflow: the count is never negative.
    if (estado.cont_pulsos < std::numeric_limits<std::int32_t>::max())
        ++estado.cont_pulsos;
}

}  // namespace

TSessao_medicao::TSessao_medicao(TEstado_medicao& estado, TPlataforma& plataforma, TSensor& sensor,
                                 TDisplays& displays)
    : estado_(estado), plataforma_(plataforma), sensor_(sensor), displays_(displays)
{
    sensor_.liga_perda_sensor([this] {
        leitura_continua_ = false;
        if (medindo())
            falha(TFalha::sem_leitura);
    });
}

TSessao_medicao::~TSessao_medicao()
{
    sensor_.liga_perda_sensor({});
}

bool TSessao_medicao::medindo() const
{
    return plataforma_.timer_habilitado(TTimer::Timer1) && plataforma_.timer_habilitado(TTimer::Timer2);
}

TSessao_medicao::TInicio TSessao_medicao::btn_inicia_medicaoClick()
{
    // Where the session cannot read the rotor a measurement would show a calm
    // that nobody measured.
    if (!sensor_.sensor_legivel())
        return TInicio::sem_sensor;
    if (!medindo()) {
        estado_.cont_pulsos = 0;
        pousos_falhos_ = 0;
        // The lock asked for with the start comes within a round trip to the
        // compositor; one that has not come by the first sample fails it.
        leitura_continua_ = true;
        novo_intervalo(plataforma_.relogio_ms());
    }
    plataforma_.habilita_timer(TTimer::Timer1);
    plataforma_.habilita_timer(TTimer::Timer2);
    mostra_cursor(false);
    return TInicio::medindo;
}

void TSessao_medicao::btn_parar_medicaoClick()
{
    plataforma_.desabilita_timer(TTimer::Timer1);
    plataforma_.desabilita_timer(TTimer::Timer2);
    displays_.escreve(TDisplay::Label2, {});
    displays_.escreve(TDisplay::Label5, {});
    mostra_cursor(true);
    displays_.escreve(TDisplay::Edit1, {});
    displays_.escreve(TDisplay::Label7, {});
    displays_.escreve(TDisplay::Label8, {});
    displays_.escreve(TDisplay::Label9, {});
}

void TSessao_medicao::novo_intervalo(std::int64_t agora_ms)
{
    inicio_intervalo_ms_ = agora_ms;
    ultima_amostra_ms_ = agora_ms;
    amostras_ = 0;
    amostras_com_pulso_ = 0;
    falha_.reset();
}

void TSessao_medicao::Timer1Timer()
{
    amostra(plataforma_.relogio_ms());
    displays_.escreve(TDisplay::Edit1, texto_hora(plataforma_.hora_local(), plataforma_.config_hora()));
}

// One sample: a pulse when the pointer left the band, and the pointer put back
// on the centre row. The interval is lost when a sample was missed, the sensor
// is not read, or the pointer cannot reach or leave the band where it is.
void TSessao_medicao::amostra(std::int64_t agora_ms)
{
    if (agora_ms - ultima_amostra_ms_ > lacuna_maxima_ms)
        falha(TFalha::interrompido);
    ultima_amostra_ms_ = agora_ms;
    const bool lendo = sensor_.sensor_lendo();
    if (!lendo)
        falha(TFalha::sem_leitura);
    else if (!leitura_continua_)
        falha(TFalha::interrompido);  // back, but the rotor turned unseen since the last sample
    leitura_continua_ = lendo;

    const TPosicao lido = plataforma_.le_ponteiro();
    if (!faixa_alcancavel(lido))
        falha(TFalha::fora_da_faixa);
    const bool pulso = !na_faixa(lido.y);
    if (pulso) {
        soma_pulso(estado_);
        plataforma_.move_ponteiro({lido.x, linha_central});
        // Stopped by a screen's edge or a confining program, the pointer would
        // count a pulse at every sample, or none. The rotor may move it again
        // between the move and this read: only two misses in a row count.
        if (na_faixa(plataforma_.le_ponteiro().y))
            pousos_falhos_ = 0;
        else if (++pousos_falhos_ >= 2)
            falha(TFalha::fora_da_faixa);
    }
    ++amostras_;
    if (pulso)
        ++amostras_com_pulso_;
}

// The screen under the pointer must reach beyond the band on both sides, or
// the rotor could not take the pointer out of it.
bool TSessao_medicao::faixa_alcancavel(TPosicao lido)
{
    const std::optional<TLinhas_tela> tela = plataforma_.linhas_da_tela(lido);
    return tela && tela->primeira < linha_minima && tela->ultima > linha_maxima;
}

void TSessao_medicao::Timer2Timer()
{
    const std::int64_t agora_ms = plataforma_.relogio_ms();
    confere_duracao(agora_ms);
    if (falha_)
        estado_.cont_pulsos = 0;  // no measure of the wind; the peak stays as it was
    else
        mostra_avaliacao();
    novo_intervalo(agora_ms);
}

// The samples must have covered the interval: it lasted about 5 s, no sample
// was missed, not even after the last one.
void TSessao_medicao::confere_duracao(std::int64_t agora_ms)
{
    const bool duracao_certa =
        std::llabs(agora_ms - inicio_intervalo_ms_ - intervalo_timer2_ms) <= folga_avaliacao_ms;
    if (!duracao_certa || agora_ms - ultima_amostra_ms_ > lacuna_maxima_ms || amostras_ < amostras_minimas)
        falha(TFalha::interrompido);
}

// When every sample counted a pulse the rotor may have turned far faster than
// the samples can tell: each value is then a lower bound, and no advice holds.
void TSessao_medicao::mostra_avaliacao()
{
    const bool no_limite = amostras_com_pulso_ == amostras_;
    const double pico_antes = estado_.vel_pico;
    avalia(estado_);
    if (no_limite && estado_.vel_kmh >= pico_antes)
        pico_no_limite_ = true;
    else if (!no_limite && estado_.vel_kmh > pico_antes)
        pico_no_limite_ = false;

    const auto como_lido = [](std::string texto, bool limite) {
        return limite ? texto + marca_limite : texto;
    };
    displays_.escreve(TDisplay::Label5, como_lido(texto_inteiro(estado_.vel_kmh), no_limite));
    displays_.escreve(TDisplay::Label7, como_lido(estado_.txt_ms, no_limite));
    displays_.escreve(TDisplay::Label8, como_lido(estado_.txt_nos, no_limite));
    displays_.escreve(TDisplay::Label9, como_lido(estado_.txt_pes_min, no_limite));
    displays_.escreve(TDisplay::Label2,
                      no_limite ? std::string(conselho_no_limite)
                                : std::string(classifica_vento(static_cast<std::int32_t>(estado_.vel_kmh))));
    displays_.escreve(TDisplay::Label6, como_lido(texto_inteiro(estado_.vel_pico), pico_no_limite_));
}

// The speeds are emptied at once, not at the evaluation: none stays up that
// the sensor no longer stands behind. The peak stays.
void TSessao_medicao::falha(TFalha motivo)
{
    if (falha_ == motivo)
        return;
    falha_ = motivo;
    for (TDisplay velocidade : velocidades)
        displays_.escreve(velocidade, {});
    switch (motivo) {
    case TFalha::sem_leitura: displays_.escreve(TDisplay::Label2, aviso_sem_leitura); break;
    case TFalha::interrompido: displays_.escreve(TDisplay::Label2, aviso_interrompido); break;
    case TFalha::fora_da_faixa: displays_.escreve(TDisplay::Label2, aviso_fora_da_faixa); break;
    }
}

void TSessao_medicao::mostra_cursor(bool visivel)
{
    // Works from whatever the counter holds, so the result does not depend on
    // how often the pointer was shown or hidden before.
    int n = plataforma_.passo_contador_cursor(true);
    if (visivel) {
        while (n < 0) {
            plataforma_.passo_contador_cursor(true);
            ++n;
        }
    } else {
        while (n >= 0) {
            plataforma_.passo_contador_cursor(false);
            --n;
        }
    }
}
