// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// What each interval of a measurement may show, on the fake platform's virtual
// time: speeds only from intervals that the samples really covered, the
// sensor's ceiling shown as a lower bound, no speed where the pointer cannot
// reach or leave the band, and the rotor read under a Wayland-like lock.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "apoio/bancada.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Texts of several displays, as a failure shows them.
using TTextos = std::vector<std::string>;

template <>
struct doctest::StringMaker<TTextos> {
    static doctest::String convert(const TTextos& textos)
    {
        std::string junto = "{";
        for (const std::string& t : textos)
            junto += (junto.size() > 1 ? " | \"" : "\"") + t + "\"";
        return (junto + "}").c_str();
    }
};

namespace {

const std::string pouco_vento = "POUCO VENTO PARA DECOLAR";
const std::string razoavel = "VENTO RAZOÁVEL, BOA DECOLAGEM";
const std::string otimo = "ÓTIMO VENTO, FAÇA UM BOM VÔO";
const std::string no_limite = "VENTO ACIMA DO LIMITE DO SENSOR";
const std::string sem_leitura = "SENSOR SEM LEITURA: CLIQUE AQUI";
const std::string interrompido = "LEITURA INTERROMPIDA, AGUARDE";
const std::string fora_da_faixa = "LEVE O PONTEIRO À TELA PRINCIPAL";

// Advice, km/h, peak, m/s, knots, feet per minute.
TTextos mostrado(const TBancada& b)
{
    TTextos textos;
    for (TDisplay d : {TDisplay::Label2, TDisplay::Label5, TDisplay::Label6, TDisplay::Label7,
                       TDisplay::Label8, TDisplay::Label9})
        textos.push_back(b.displays.texto(d));
    return textos;
}

const TTextos limite_18{no_limite, "18+", "18+", "5.0+", "9.7192+", "984.25+"};

// No speed, the notice in the advice's place, the peak as it stood.
TTextos sem_velocidade(const std::string& aviso, const std::string& pico)
{
    return {aviso, "", pico, "", "", ""};
}

// Samples of an interval as a pattern: 'x' a sample that finds the pointer out
// of the band, '.' one that finds it on the centre row; each 200 ms.
void amostras(TBancada& b, const std::string& padrao)
{
    for (char c : padrao) {
        b.plataforma.ponteiro.y = c == 'x' ? 400 : 300;
        b.plataforma.avanca(intervalo_timer1_ms);
    }
}

// A deterministic spread of delays, from 0 to `maximo` ms.
std::function<std::int64_t(TTimer)> atrasos(std::int64_t maximo_timer1, std::int64_t maximo_timer2)
{
    return [semente = std::uint32_t{12345}, maximo_timer1, maximo_timer2](TTimer timer) mutable {
        semente = semente * 1103515245u + 12345u;
        const std::int64_t maximo = timer == TTimer::Timer1 ? maximo_timer1 : maximo_timer2;
        return static_cast<std::int64_t>((semente >> 8) % static_cast<std::uint32_t>(maximo + 1));
    };
}

bool contem(const TTextos& textos, const std::string& texto)
{
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
}

}  // namespace

// A rotor that moves the pointer so many rows in every 200 ms, down or up: the
// pulses of two intervals and what the second shows. From 56 rows on, every
// sample counts and the reading is the sensor's ceiling, however fast the rotor.
TEST_CASE("linhas_por_amostra")
{
    const TTextos parado{pouco_vento, "0", "0", "0.0", "0.0000", "0.00"};
    const TTextos cada_terceira{pouco_vento, "5", "5", "1.4", "2.6998", "273.40"};
    const TTextos cada_segunda{razoavel, "9", "9", "2.5", "4.8596", "492.13"};
    // clang-format off
    const std::vector<std::tuple<int, int, TTextos>> casos{
        {0, 0, parado},
        {20, 16, cada_terceira},
        {30, 25, cada_segunda},
        {55, 25, cada_segunda},
        {56, 50, limite_18},
        {60, 50, limite_18},
        {400, 50, limite_18},
        {5000, 50, limite_18},
    };
    // clang-format on
    for (const auto& [linhas_abaixo, pulsos, esperado] : casos) {
        for (const int sentido : {1, -1}) {
            if (sentido < 0 && linhas_abaixo == 0)
                continue;
            const std::string nome =
                std::to_string(linhas_abaixo) + (sentido > 0 ? " linhas, para baixo" : " linhas, para cima");
            SUBCASE(nome.c_str())
            {
                TBancada b;
                b.plataforma.rotor_linhas_por_ms = sentido * linhas_abaixo / 200.0;
                b.inicia();
                b.plataforma.avanca(10000);
                CHECK(int(b.plataforma.movimentos.size()) == pulsos);
                CHECK(mostrado(b) == esperado);
                CHECK(b.estado.cont_pulsos == 0);
            }
        }
    }
}

TEST_CASE("avaliacao_escreve_em_ordem")
{
    TBancada b;
    b.inicia();
    amostras(b, "...............x.........");
    const std::vector<TDisplay> ordem{TDisplay::Label5, TDisplay::Label7, TDisplay::Label8,
                                      TDisplay::Label9, TDisplay::Label2, TDisplay::Label6};
    std::vector<TDisplay> avaliacao;
    std::copy_if(b.displays.escritas.begin(), b.displays.escritas.end(), std::back_inserter(avaliacao),
                 [](TDisplay d) { return d != TDisplay::Edit1; });
    CHECK(avaliacao == ordem);
}

// The state holds the numbers as computed; only the displays mark the bound.
TEST_CASE("limite_e_depois_calmaria")
{
    TBancada b;
    b.plataforma.rotor_linhas_por_ms = 0.5;
    b.inicia();
    b.plataforma.avanca(5000);
    CHECK(mostrado(b) == limite_18);
    CHECK(b.estado.vel_kmh == 18.0);
    CHECK(b.estado.txt_ms == "5.0");

    b.plataforma.rotor_linhas_por_ms = 0;
    b.plataforma.ponteiro.y = 300;
    b.plataforma.avanca(5000);
    CHECK(mostrado(b) == TTextos{pouco_vento, "0", "18+", "0.0", "0.0000", "0.00"});
    b.sessao.btn_parar_medicaoClick();
    CHECK(mostrado(b) == TTextos{"", "", "18+", "", "", ""});
}

// The peak carries the mark while its value came from an interval at the
// ceiling: a ceiling reading as high as the peak marks it, only a higher exact
// one clears it. An evaluation 200 ms late closes an interval of 26 samples, in
// which 25 pulses read an exact 18; the next interval then holds 24.
TEST_CASE("pico_marcado_do_limite")
{
    const std::string limite_18 = "xxxxxxxxxxxxxxxxxxxxxxxxx";
    const std::string limite_17 = "xxxxxxxxxxxxxxxxxxxxxxxx";
    const std::string exato_17 = ".xxxxxxxxxxxxxxxxxxxxxxxx";
    const std::string exato_18 = ".xxxxxxxxxxxxxxxxxxxxxxxxx";
    const std::string calmo = ".........................";
    struct TCaso {
        const char* nome;
        TTextos intervalos;  // patterns of samples
        TTextos picos;
    };
    const TCaso casos[]{
        {"limite, calmo, exato menor", {limite_18, calmo, exato_17}, {"18+", "18+", "18+"}},
        {"exato 17, limite 18", {exato_17, limite_18}, {"17", "18+"}},
        {"limite 18, exato 18 guarda a marca", {limite_18, exato_18}, {"18+", "18+"}},
        {"exato 18, limite menor não marca, limite igual marca",
         {exato_18, limite_17, limite_18},
         {"18", "18", "18+"}},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            const TTextos& intervalos = caso.intervalos;
            TBancada b;
            b.plataforma.atraso = [&intervalos,
                                   avaliacao = std::size_t{0}](TTimer timer) mutable -> std::int64_t {
                if (timer != TTimer::Timer2 || avaliacao >= intervalos.size())
                    return 0;
                return intervalos[avaliacao++].size() == 26 ? intervalo_timer1_ms : 0;
            };
            b.inicia();
            for (std::size_t i = 0; i < intervalos.size(); ++i) {
                INFO("intervalo " << i + 1);
                amostras(b, intervalos[i]);
                CHECK(b.displays.texto(TDisplay::Label6) == caso.picos[i]);
            }
        }
    }
}

// Started before the rotor moved, the first sample finds the pointer still:
// 24 pulses of 25 samples are an exact 17, no ceiling.
TEST_CASE("primeira_amostra_antes_do_rotor")
{
    TBancada b;
    b.inicia();
    amostras(b, ".xxxxxxxxxxxxxxxxxxxxxxxx");
    CHECK(mostrado(b) == TTextos{otimo, "17", "17", "4.7", "9.1793", "929.57"});
}

// The program stands still (SIGSTOP, a suspend, a stalled X server) while a
// rotor at the ceiling turns on. Qt then fires each overdue timer once and may
// fire an evaluation a second later: neither may show the pulses of a few
// samples divided by 5 s. Every speed seen from the freeze on is the ceiling's;
// the notice stands until a whole interval was read again.
TEST_CASE("programa_congelado")
{
    struct TCaso {
        const char* nome;
        int no_intervalo_ms;  // when the freeze begins, into the second interval
        int congelado_ms;
        int leitura_ms;  // after the freeze, when a speed shows again
    };
    const TCaso casos[]{
        {"1.5 s no meio do intervalo", 1500, 1500, 7000},
        {"7 s sobre a avaliação", 1900, 7000, 6100},
        {"20 s", 1900, 20000, 5000},
        {"500 ms: uma amostra perdida", 2010, 500, 7490},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.rotor_linhas_por_ms = 0.5;
            b.inicia();
            b.plataforma.avanca(5000 + caso.no_intervalo_ms);
            REQUIRE(mostrado(b) == limite_18);
            b.plataforma.congela(caso.congelado_ms);

            bool aviso_visto = false;
            int lido_ms = -1;
            for (int ms = 0; ms <= 15000 && lido_ms < 0; ms += 10) {
                b.plataforma.avanca(ms == 0 ? 0 : 10);
                const TTextos agora = mostrado(b);
                if (agora == sem_velocidade(interrompido, "18+"))
                    aviso_visto = true;
                else if (agora == limite_18 && aviso_visto)
                    lido_ms = ms;
                else
                    FAIL(ms << " ms after the freeze: " << agora);
            }
            CHECK(aviso_visto);
            CHECK(lido_ms == caso.leitura_ms);
        }
    }
}

// An evaluation late while the samples go on would divide 27 samples' pulses by
// 5 s; the one after it, early, 23. Neither shows a speed.
TEST_CASE("avaliacao_fora_de_hora")
{
    struct TCaso {
        const char* nome;
        int atraso_ms;
        TTextos avaliacoes;  // Label5 at each evaluation
    };
    const TCaso casos[]{
        {"400 ms tarde", 400, {"18+", "", "", "18+"}},
        {"250 ms tarde ainda lê", 250, {"18+", "18+", "17+", "18+"}},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.atraso = [atraso_ms = caso.atraso_ms,
                                   avaliacao = 0](TTimer timer) mutable -> std::int64_t {
                return timer == TTimer::Timer2 && avaliacao++ == 1 ? atraso_ms : 0;
            };
            b.plataforma.rotor_linhas_por_ms = 2.0;
            b.inicia();
            TTextos vistas;
            for (std::size_t i = 0; i < caso.avaliacoes.size(); ++i) {
                b.plataforma.avanca(i == 1 ? 5000 + caso.atraso_ms : i == 2 ? 5000 - caso.atraso_ms : 5000);
                vistas.push_back(b.displays.texto(TDisplay::Label5));
                if (vistas.back().empty())
                    CHECK(b.displays.texto(TDisplay::Label2) == interrompido);
            }
            CHECK(vistas == caso.avaliacoes);
        }
    }
}

// Under load (stress-ng on both cores) ticks came late and evaluations 4.81 to
// 5.17 s apart, a rotor of 100 rows every 50 ms still pulsing at every sample:
// every one of those intervals must still show its speed.
TEST_CASE("atraso_medido_sob_carga_le")
{
    struct TCaso {
        const char* nome;
        double linhas_por_ms;
        TTextos velocidades;
    };
    const TCaso casos[]{
        {"rotor no limite", 2.0, {"17+", "18+"}},
        {"rotor lento: 10 linhas a cada 50 ms", 0.2, {"7", "8", "9", "10"}},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.atraso = atrasos(100, 190);
            b.plataforma.rotor_linhas_por_ms = caso.linhas_por_ms;
            b.inicia();
            b.plataforma.avanca(200);  // each look comes after the evaluation, late as it may be
            for (int avaliacao = 0; avaliacao < 60; ++avaliacao) {
                b.plataforma.avanca(5000);
                const std::string kmh = b.displays.texto(TDisplay::Label5);
                REQUIRE_MESSAGE(contem(caso.velocidades, kmh), mostrado(b));
            }
        }
    }
}

// Where the pointer cannot reach the band's centre or leave the band, a still
// rotor would read a gale or a gale a calm: no speed, and what to do.
TEST_CASE("faixa_inalcancavel")
{
    struct TCaso {
        const char* nome;
        std::vector<TRetangulo> telas;
        std::optional<TRetangulo> confinamento;
        TPosicao ponteiro;
        double linhas_por_ms;
    };
    const TRetangulo grande{0, 0, 2560, 1440};
    // A laptop to the right of a larger monitor, bottom-aligned: its rows begin at 672.
    const TRetangulo notebook{2560, 672, 1368, 768};
    const TCaso casos[]{
        {"notebook abaixo da faixa, rotor parado", {grande, notebook}, {}, {3000, 900}, 0.0},
        {"outro programa prende o ponteiro abaixo da faixa",
         {{0, 0, 1024, 768}},
         TRetangulo{0, 400, 1024, 368},
         {500, 500},
         0.0},
        {"tela de 200 linhas", {{0, 0, 1024, 200}}, {}, {500, 100}, 0.0},
        {"tela de 350 linhas, rotor no limite", {{0, 0, 1024, 350}}, {}, {500, 300}, 0.5},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.telas = caso.telas;
            b.plataforma.confinamento = caso.confinamento;
            b.plataforma.ponteiro = caso.ponteiro;
            b.plataforma.rotor_linhas_por_ms = caso.linhas_por_ms;
            b.inicia();
            // By the second sample: a move that misses once may be the rotor
            // moving the pointer again; twice in a row, it did not land.
            b.plataforma.avanca(400);
            CHECK(mostrado(b) == sem_velocidade(fora_da_faixa, ""));
            for (int avaliacao = 0; avaliacao < 3; ++avaliacao) {
                INFO("avaliação " << avaliacao + 1);
                b.plataforma.avanca(5000);
                CHECK(mostrado(b) == sem_velocidade(fora_da_faixa, ""));
            }
        }
    }
}

// Moved to the main screen, the pointer reads again from the next whole interval.
TEST_CASE("de_volta_a_tela_principal")
{
    TBancada b;
    b.plataforma.telas = {{0, 0, 2560, 1440}, {2560, 672, 1368, 768}};
    b.plataforma.ponteiro = {3000, 900};
    b.inicia();
    b.plataforma.avanca(6000);
    CHECK(mostrado(b) == sem_velocidade(fora_da_faixa, ""));
    b.plataforma.ponteiro = {1000, 300};
    b.plataforma.avanca(4000);
    CHECK(mostrado(b) == sem_velocidade(fora_da_faixa, ""));
    b.plataforma.avanca(5000);
    CHECK(mostrado(b) == TTextos{pouco_vento, "0", "0", "0.0", "0.0000", "0.00"});
}

// One rotor in the second interval of a measurement whose first interval read
// the ceiling, through a relative pointer under a lock: rows per relative step
// and steps per 200 ms sample give the pulses of 5 s and the speed; an interval
// in which the lock was lost shows none.
TEST_CASE("ponteiro_relativo")
{
    struct TCaso {
        const char* nome;
        double linhas_por_passo;
        int passos_por_amostra;
        int perde_ms;  // into the interval; -1 never
        int volta_ms;  // -1 never
        int pulsos;  // -1: not counted
        TTextos esperado;
    };
    const TTextos nada = sem_velocidade(sem_leitura, "18+");
    const TTextos de_volta = sem_velocidade(interrompido, "18+");  // the lock back, the interval lost
    const TTextos lento{razoavel, "8", "18+", "2.2", "4.3197", "437.45"};
    // clang-format off
    const TCaso casos[]{
        {"no limite: 100 linhas a cada 50 ms", 100.0, 4, -1, -1, 25, limite_18},
        {"passo por amostra: 100 linhas a cada 200 ms", 100.0, 1, -1, -1, 25, limite_18},
        {"lento: 10 linhas a cada 50 ms", 10.0, 4, -1, -1, 12, lento},
        {"lento, para cima: -10 linhas a cada 50 ms", -10.0, 4, -1, -1, 12, lento},
        {"frações de linha: 2.8125 linhas a cada 10 ms", 2.8125, 20, -1, -1, 25, limite_18},
        {"parado", 0.0, 4, -1, -1, 0, {pouco_vento, "0", "18+", "0.0", "0.0000", "0.00"}},
        {"trava perdida no meio", 100.0, 4, 2500, -1, -1, nada},
        {"trava perdida e de volta no meio, no limite", 100.0, 4, 2000, 2100, -1, de_volta},
        {"trava perdida logo após a avaliação", 100.0, 4, 1, 100, -1, de_volta},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.ponteiro_relativo = true;
            b.plataforma.linhas_por_passo = 100.0;
            b.plataforma.passo_ms = 50;
            b.inicia();
            b.plataforma.avanca(5000);
            REQUIRE(mostrado(b) == limite_18);

            b.plataforma.movimentos.clear();
            b.plataforma.linhas_por_passo = caso.linhas_por_passo;
            b.plataforma.passo_ms = 200 / caso.passos_por_amostra;
            for (auto [ms, ativa] : {std::pair{caso.perde_ms, false}, std::pair{caso.volta_ms, true}}) {
                if (ms >= 0) {
                    b.plataforma.avanca(5000 + ms - b.plataforma.agora_ms);
                    b.plataforma.trava(ativa);
                }
            }
            b.plataforma.avanca(10000 - b.plataforma.agora_ms);
            if (caso.pulsos >= 0)
                CHECK(int(b.plataforma.movimentos.size()) == caso.pulsos);
            CHECK(mostrado(b) == caso.esperado);
            CHECK(b.plataforma.timer_habilitado(TTimer::Timer1));
            CHECK(b.estado.cont_pulsos == 0);
        }
    }
}

// Lost during a measurement, the lock empties the speeds at once and the notice
// takes the advice's place; the measurement runs on, and once the lock is back
// the next whole interval reads.
TEST_CASE("trava_perdida_e_de_volta")
{
    TBancada b;
    b.plataforma.ponteiro_relativo = true;
    b.plataforma.linhas_por_passo = 100.0;
    b.inicia();
    b.plataforma.avanca(6000);
    REQUIRE(mostrado(b) == limite_18);

    b.plataforma.trava(false);
    CHECK(mostrado(b) == sem_velocidade(sem_leitura, "18+"));
    CHECK(b.sessao.medindo());
    CHECK(b.plataforma.contador_cursor == -1);

    b.plataforma.avanca(6000);  // 12 s: back within the third interval, which stays unread
    b.plataforma.trava(true);
    b.plataforma.avanca(3000);
    CHECK(mostrado(b) == sem_velocidade(interrompido, "18+"));
    b.plataforma.avanca(5000);  // 20 s: the fourth, read throughout
    CHECK(mostrado(b) == limite_18);

    // A stop is no loss: it empties the displays as always.
    b.sessao.btn_parar_medicaoClick();
    CHECK(mostrado(b) == TTextos{"", "", "18+", "", "", ""});
    b.plataforma.trava(false);
    CHECK(b.displays.texto(TDisplay::Label2) == "");
}

// A lock the compositor has not granted by the first sample: the notice shows
// then, and the first interval read from its start gives the speed.
TEST_CASE("sem_trava_na_primeira_amostra")
{
    TBancada b;
    b.plataforma.ponteiro_relativo = true;
    b.plataforma.linhas_por_passo = 100.0;
    b.plataforma.trava_concedida = false;
    b.inicia();
    b.plataforma.avanca(199);
    CHECK(b.displays.texto(TDisplay::Label2) == "");
    b.plataforma.avanca(1);
    CHECK(mostrado(b) == sem_velocidade(sem_leitura, ""));
    CHECK(!b.displays.texto(TDisplay::Edit1).empty());  // the clock goes on

    b.plataforma.avanca(800);
    b.plataforma.trava(true);
    b.plataforma.avanca(4000);
    CHECK(mostrado(b) == sem_velocidade(interrompido, ""));
    b.plataforma.avanca(5000);
    CHECK(mostrado(b) == limite_18);
}

// A lock that comes back between two samples: the rotor's motion before it is
// not seen, so the sample after it is not whole, and neither is its interval,
// even where that sample is the first of a new one (its evaluation came first).
// Samples come 10 ms after the rotor's steps of 100 rows every 200 ms: back
// after a step, the lock misses it; back before it, the session cannot know
// that nothing was missed.
TEST_CASE("trava_de_volta_entre_amostras")
{
    struct TCaso {
        const char* nome;
        std::int64_t volta_ms;  // from the start of the fourth interval
    };
    const TCaso casos[]{{"depois de um passo perdido", 5}, {"antes da avaliação, sem passo perdido", -5}};
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.ponteiro_relativo = true;
            b.plataforma.linhas_por_passo = 100.0;
            b.plataforma.passo_ms = 200;
            b.plataforma.atraso = [](TTimer timer) { return timer == TTimer::Timer1 ? 10 : 0; };
            b.inicia();
            b.plataforma.avanca(10000);  // the first interval lacks the sample 10 ms past its end
            REQUIRE(mostrado(b) == limite_18);
            b.plataforma.avanca(1000);
            b.plataforma.trava(false);
            b.plataforma.avanca(15000 + caso.volta_ms - b.plataforma.agora_ms);
            b.plataforma.trava(true);
            b.plataforma.avanca(20010 - b.plataforma.agora_ms);
            CHECK(mostrado(b) == sem_velocidade(interrompido, "18+"));
            b.plataforma.avanca(5000);
            CHECK(mostrado(b) == limite_18);
        }
    }
}

// Where the session cannot deliver the rotor's motion (XWayland) a start
// neither measures nor hides the pointer, and says so to its front-end.
TEST_CASE("sessao_sem_sensor_recusa")
{
    TBancada b;
    b.plataforma.legivel = false;
    CHECK(b.sessao.btn_inicia_medicaoClick() == TSessao_medicao::TInicio::sem_sensor);
    CHECK(!b.plataforma.timer_habilitado(TTimer::Timer1));
    CHECK(!b.plataforma.timer_habilitado(TTimer::Timer2));
    CHECK(b.plataforma.contador_cursor == 0);
    CHECK(b.displays.escritas.empty());
}
