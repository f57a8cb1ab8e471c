// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The measurement session: start (or its refusal), stop, the samples and the
// evaluations of a measurement, and what each interval of 5 s may show. A speed
// shows only for an interval that the sensor really covered, and only as what
// it is: at the sensor's ceiling it is a lower bound and says so. Standard C++,
// for every front-end; tests run it on virtual time.
#pragma once

#include "medicao/medicao.h"

#include <cstdint>
#include <optional>

class TSessao_medicao {
public:
    enum class TInicio {
        medindo,
        sem_sensor,  // this session cannot deliver the rotor's motion: nothing started
    };

    // Binds the sensor's loss to the session; the destructor unbinds it.
    TSessao_medicao(TEstado_medicao& estado, TPlataforma& plataforma, TSensor& sensor, TDisplays& displays);
    ~TSessao_medicao();
    TSessao_medicao(const TSessao_medicao&) = delete;
    TSessao_medicao& operator=(const TSessao_medicao&) = delete;

    // A start from the stopped state begins a fresh interval with no pulses:
    // pulses left from before a stop would be divided by the same 5 s as the
    // new ones and read as wind. A start while measuring changes nothing.
    [[nodiscard]] TInicio btn_inicia_medicaoClick();
    void btn_parar_medicaoClick();
    void Timer1Timer();
    void Timer2Timer();
    void mostra_cursor(bool visivel);

    bool medindo() const;

private:
    // Why an interval shows no speed; each has its notice where the advice stands.
    enum class TFalha { sem_leitura, interrompido, fora_da_faixa };

    void novo_intervalo(std::int64_t agora_ms);
    bool faixa_alcancavel(TPosicao lido);
    void amostra(std::int64_t agora_ms);
    void confere_duracao(std::int64_t agora_ms);
    void falha(TFalha motivo);
    void mostra_avaliacao();

    TEstado_medicao& estado_;
    TPlataforma& plataforma_;
    TSensor& sensor_;
    TDisplays& displays_;

    // The interval under way: since the start or the last evaluation.
    std::int64_t inicio_intervalo_ms_ = 0;
    std::int64_t ultima_amostra_ms_ = 0;
    int amostras_ = 0;
    int amostras_com_pulso_ = 0;
    std::optional<TFalha> falha_;
    int pousos_falhos_ = 0;  // moves in a row after which the pointer was not in the band
    // The sensor read without a break since the last sample: a sample counts
    // all the motion since the one before, so it is whole only then.
    bool leitura_continua_ = true;
    // The peak came from an interval at the ceiling: the wind was at least that.
    bool pico_no_limite_ = false;
};
