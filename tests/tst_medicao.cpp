// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The measurement core on the fake platform's virtual time.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "apoio/bancada.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

std::ostream& operator<<(std::ostream& saida, const TPosicao& p)
{
    return saida << '(' << p.x << ", " << p.y << ')';
}

namespace {

const std::string pouco_vento = "POUCO VENTO PARA DECOLAR";
const std::string razoavel = "VENTO RAZOÁVEL, BOA DECOLAGEM";
const std::string otimo = "ÓTIMO VENTO, FAÇA UM BOM VÔO";
const std::string forte = "VENTO FORTE, VOE COM CUIDADO";
const std::string rajadas = "RAJADAS DE VENTO, NÃO SE ARRISQUE";
const std::string ventania = "VENTANIA, PROIBIDA A DECOLAGEM";
const std::string sem_vento = "SEM VENTO";

// Decimal comma and thousands grouping, as a Brazilian locale writes numbers.
struct TVirgula : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST_CASE("avaliacao_valores_notaveis")
{
    struct TCaso {
        const char* nome;
        int pulsos;
        const char* kmh;
        const char* ms;
        const char* nos;
        const char* pes_min;
        const std::string& conselho;
    };
    // clang-format off
    const TCaso casos[]{
        {"0", 0, "0", "0.0", "0.0000", "0.00", pouco_vento},
        {"1", 1, "0", "0.0", "0.0000", "0.00", pouco_vento},
        {"2", 2, "1", "0.3", "0.5400", "54.68", pouco_vento},
        {"8", 8, "5", "1.4", "2.6998", "273.40", pouco_vento},
        {"9", 9, "6", "1.7", "3.2397", "328.08", razoavel},
        {"15", 15, "10", "2.8", "5.3996", "546.81", razoavel},
        {"16", 16, "11", "3.1", "5.9395", "601.49", otimo},
        {"25", 25, "18", "5.0", "9.7192", "984.25", otimo},
        {"26", 26, "18", "5.0", "9.7192", "984.25", otimo},
        {"27", 27, "19", "5.3", "10.2592", "1038.93", otimo},
        {"28", 28, "20", "5.6", "10.7991", "1093.61", otimo},
        {"29", 29, "21", "5.8", "11.3391", "1148.29", forte},
        {"35", 35, "25", "6.9", "13.4989", "1367.02", forte},
        {"36", 36, "26", "7.2", "14.0389", "1421.70", rajadas},
        {"42", 42, "30", "8.3", "16.1987", "1640.42", rajadas},
        {"43", 43, "31", "8.6", "16.7387", "1695.10", ventania},
        {"56", 56, "40", "11.1", "21.5983", "2187.23", ventania},
        {"57 ventania, não 'sem vento'", 57, "41", "11.4", "22.1382", "2241.91", ventania},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TEstado_medicao estado;
            estado.cont_pulsos = caso.pulsos;
            avalia(estado);

            CHECK(estado.cont_pulsos == 0);
            CHECK(texto_inteiro(estado.vel_kmh) == caso.kmh);
            CHECK(estado.txt_ms == caso.ms);
            CHECK(estado.txt_nos == caso.nos);
            CHECK(estado.txt_pes_min == caso.pes_min);
            CHECK(classifica_vento(static_cast<std::int32_t>(estado.vel_kmh)) == caso.conselho);
            CHECK(texto_inteiro(estado.vel_pico) == caso.kmh);  // the first evaluation sets the peak
        }
    }
}

TEST_CASE("avaliacao_exata_para_toda_contagem")
{
    TEstado_medicao estado;
    for (std::int64_t n = 0; n <= 546874; ++n) {
        estado.cont_pulsos = static_cast<std::int32_t>(n);
        avalia(estado);
        const std::int64_t esperado = n * 7248384 / 10000000;
        if (estado.vel_kmh != static_cast<double>(esperado))
            FAIL("n=" << n << ": " << texto_fixo(estado.vel_kmh, 1) << " km/h, expected " << esperado);
    }
}

TEST_CASE("textos_ignoram_locale_com_virgula")
{
    const std::locale antes = std::locale::global(std::locale(std::locale::classic(), new TVirgula));
    TEstado_medicao estado;
    estado.cont_pulsos = 25;
    avalia(estado);
    const std::string kmh = texto_inteiro(estado.vel_kmh);
    const std::string pico_grande = texto_inteiro(1556578610.0);
    std::locale::global(antes);

    CHECK(kmh == "18");
    CHECK(estado.txt_ms == "5.0");
    CHECK(estado.txt_nos == "9.7192");
    CHECK(estado.txt_pes_min == "984.25");
    CHECK(pico_grande == "1556578610");
}

TEST_CASE("texto_fixo_arredonda_metades_para_longe_do_zero")
{
    struct TCaso {
        const char* nome;
        double valor;
        int decimais;
        const char* texto;
    };
    const TCaso casos[]{
        // Halves that are exact in binary: printf would give 0.12, 2 and 0.2.
        {"0.125 em 2 casas", 0.125, 2, "0.13"},
        {"2.5 em 0 casas", 2.5, 0, "3"},
        {"0.25 em 1 casa", 0.25, 1, "0.3"},
        // Just below a half stays below, even where the stored value rounds up to print.
        {"0.15 guardado abaixo da metade", 0.15, 1, "0.1"},
        {"vai-um pelos noves", 9.9999, 2, "10.00"},
        {"zero, 4 casas", 0.0, 4, "0.0000"},
        {"inteiro mantém a casa decimal", 5.0, 1, "5.0"},
        {"grande", 85104330.51618, 2, "85104330.52"},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            CHECK(texto_fixo(caso.valor, caso.decimais) == caso.texto);
        }
    }
}

TEST_CASE("classifica_vento_limites")
{
    const int minimo = std::numeric_limits<std::int32_t>::min();
    const int maximo = std::numeric_limits<std::int32_t>::max();
    const std::vector<std::pair<int, std::string>> casos{
        {minimo, sem_vento}, {-1, sem_vento},   {0, pouco_vento}, {5, pouco_vento}, {6, razoavel},
        {10, razoavel},      {11, otimo},       {20, otimo},      {21, forte},      {25, forte},
        {26, rajadas},       {30, rajadas},     {31, ventania},   {40, ventania},   {41, ventania},
        {100, ventania},     {maximo, ventania}};
    for (const auto& [kmh, conselho] : casos) {
        SUBCASE(std::to_string(kmh).c_str())
        {
            CHECK(classifica_vento(kmh) == conselho);
        }
    }
}

TEST_CASE("texto_hora_configuracoes")
{
    const std::optional<std::string> nada;  // could not be read
    const std::optional<bool> nao_lido;
    struct TCaso {
        const char* nome;
        int hora;
        std::optional<std::string> separador;
        std::optional<bool> relogio_24h;
        std::optional<bool> zero_hora;
        std::optional<std::string> am;
        std::optional<std::string> pm;
        std::optional<bool> antes;
        const char* texto;
    };
    // Minutes and seconds are 5 and 7 in every row.
    // clang-format off
    const TCaso casos[]{
        {"24h, com zero", 9, ":", true, true, nada, nada, nao_lido, "09:05:07"},
        {"24h, sem zero", 9, ":", true, false, nada, nada, nao_lido, "9:05:07"},
        {"24h ignora designadores", 21, ".", true, true, "AM", "PM", true, "21.05.07"},
        {"tudo padrão, noite", 21, nada, nao_lido, nao_lido, nada, nada, nao_lido, "9:05:07 pm"},
        {"tudo padrão, meia-noite", 0, nada, nao_lido, nao_lido, nada, nada, nao_lido, "12:05:07 am"},
        {"12h meio-dia é pm", 12, ":", false, false, "AM", "PM", false, "12:05:07 PM"},
        {"12h 11 é am", 11, ":", false, false, "AM", "PM", false, "11:05:07 AM"},
        {"12h hora com zero", 13, ":", false, true, "AM", "PM", false, "01:05:07 PM"},
        {"designador antes", 8, ":", false, false, "上午", "下午", true, "上午 8:05:07"},
        {"separador de dois caracteres", 9, "::", true, true, nada, nada, false, "09:05:07"},
        {"separador vazio", 9, "", true, true, nada, nada, false, "09:05:07"},
        {"um caractere de vários bytes", 9, "·", true, true, nada, nada, false, "09·05·07"},
        {"designadores vazios tomam o padrão", 15, ":", false, false, "", "", false, "3:05:07 pm"},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            const TConfig_hora config{caso.separador, caso.relogio_24h, caso.zero_hora,
                                      caso.am,        caso.pm,          caso.antes};
            CHECK(texto_hora({caso.hora, 5, 7}, config) == caso.texto);
        }
    }
}

TEST_CASE("mostra_cursor_sequencias")
{
    struct TCaso {
        const char* nome;
        int contador_inicial;
        std::vector<bool> pedidos;
        int contador_final;
    };
    const TCaso casos[]{
        {"oculta a partir de 0", 0, {false}, -1},
        {"oculta, mostra", 0, {false, true}, 0},
        {"oculta, mostra, mostra", 0, {false, true, true}, 1},
        {"oculta a partir de 1", 1, {false}, -1},
        {"oculta duas vezes, mostra uma: desenhado", 0, {false, false, true}, 0},
        {"mostra duas vezes, oculta uma: oculto", 0, {true, true, false}, -1},
        {"mostra de muito abaixo", -5, {true}, 0},
        {"oculta de muito acima", 7, {false}, -1},
    };
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.contador_cursor = caso.contador_inicial;
            for (bool visivel : caso.pedidos)
                b.sessao.mostra_cursor(visivel);
            CHECK(b.plataforma.contador_cursor == caso.contador_final);
        }
    }
}

TEST_CASE("amostra_ponteiro")
{
    const std::vector<std::pair<int, int>> casos{{300, 0},
                                                 {245, 0},
                                                 {355, 0},
                                                 {244, 1},
                                                 {356, 1},
                                                 {2000, 1},
                                                 {-50, 1},
                                                 {std::numeric_limits<std::int32_t>::max(), 1},
                                                 {std::numeric_limits<std::int32_t>::min(), 1}};
    for (const auto& [linha, pulsos] : casos) {
        SUBCASE((std::string("linha ") + std::to_string(linha)).c_str())
        {
            TBancada b;
            b.plataforma.ponteiro = {123, linha};
            b.sessao.Timer1Timer();

            CHECK(b.estado.cont_pulsos == pulsos);
            if (pulsos) {
                CHECK(b.plataforma.movimentos.size() == std::size_t{1});
                CHECK(b.plataforma.ponteiro == TPosicao{123, 300});  // the column is kept
            } else {
                CHECK(b.plataforma.movimentos.empty());
            }
            CHECK(!b.displays.texto(TDisplay::Edit1).empty());  // the clock, pulse or not
        }
    }
}

TEST_CASE("amostra_deriva_lenta")
{
    // 20 rows per sample: 320 and 340 stay in the band, 360 counts and recentres.
    TBancada b;
    b.plataforma.rotor_linhas_por_ms = 0.1;
    b.inicia();
    b.plataforma.avanca(400);
    CHECK(b.estado.cont_pulsos == 0);
    CHECK(b.plataforma.ponteiro.y == 340);
    b.plataforma.avanca(200);
    CHECK(b.estado.cont_pulsos == 1);
    CHECK(b.plataforma.ponteiro.y == 300);
}

TEST_CASE("amostra_contagem_satura")
{
    TBancada b;
    b.estado.cont_pulsos = std::numeric_limits<std::int32_t>::max();
    b.plataforma.ponteiro = {0, 1000};
    b.sessao.Timer1Timer();
    CHECK(b.estado.cont_pulsos == std::numeric_limits<std::int32_t>::max());
}

TEST_CASE("parar_limpa_displays_em_ordem")
{
    // Before any start, and again when already stopped: the same clearing, the
    // pointer drawn, the peak display and every field untouched.
    TBancada b;
    b.estado.cont_pulsos = 12;
    b.estado.vel_pico = 20;
    for (int vez = 0; vez < 2; ++vez) {
        INFO("parada " << vez + 1);
        b.displays.escritas.clear();
        b.sessao.btn_parar_medicaoClick();
        const std::vector<TDisplay> ordem{TDisplay::Label2, TDisplay::Label5, TDisplay::Edit1,
                                          TDisplay::Label7, TDisplay::Label8, TDisplay::Label9};
        CHECK(b.displays.escritas == ordem);
        for (const auto& [display, texto] : b.displays.textos)
            CHECK(texto.empty());
        CHECK(b.plataforma.contador_cursor >= 0);
        CHECK(!b.sessao.medindo());
        CHECK(b.estado.cont_pulsos == 12);
        CHECK(b.estado.vel_pico == 20.0);
    }
}

TEST_CASE("relogio_a_cada_amostra_so_medindo")
{
    TBancada b;
    b.plataforma.meia_noite_ms = (9 * 3600 + 5 * 60 + 6) * 1000 + 900;
    b.plataforma.config = {":", true, true, {}, {}, {}};
    b.inicia();
    b.plataforma.avanca(199);
    CHECK(b.displays.texto(TDisplay::Edit1).empty());
    b.plataforma.avanca(1);
    CHECK(b.displays.texto(TDisplay::Edit1) == "09:05:07");  // 7.1 s drops .1
    b.plataforma.avanca(800);
    const auto escritas_relogio = [&] {
        return std::count(b.displays.escritas.begin(), b.displays.escritas.end(), TDisplay::Edit1);
    };
    CHECK(escritas_relogio() == 5);

    b.plataforma.config.relogio_24h = false;  // the regional setting changes while running
    b.plataforma.avanca(200);
    CHECK(b.displays.texto(TDisplay::Edit1) == "09:05:08 am");

    b.sessao.btn_parar_medicaoClick();
    b.plataforma.avanca(10000);
    CHECK(escritas_relogio() == 7);  // six ticks and the stop's clearing
    CHECK(b.displays.texto(TDisplay::Edit1).empty());
}

TEST_CASE("segundo_inicio_mantem_periodos")
{
    TBancada b;
    b.plataforma.rotor_linhas_por_ms = 0.5;
    b.inicia();
    b.plataforma.avanca(2900);
    const int pulsos = b.estado.cont_pulsos;
    REQUIRE(pulsos == 14);
    b.inicia();
    CHECK(b.estado.cont_pulsos == pulsos);  // nothing reset
    CHECK(b.plataforma.contador_cursor < 0);
    b.plataforma.avanca(100);
    CHECK(b.estado.cont_pulsos == 15);  // the sample at 3000 ms was not delayed
    b.plataforma.avanca(1999);
    CHECK(b.displays.texto(TDisplay::Label5).empty());
    b.plataforma.avanca(1);  // the evaluation at 5000 ms, not 7900 ms
    CHECK(b.displays.texto(TDisplay::Label5) == "18+");
}

TEST_CASE("reinicio_conta_so_o_proprio_intervalo")
{
    // 12 pulses, a stop 3 s after the start, then a new start in a wind at the
    // sensor's ceiling: the first evaluation reads the 25 pulses of its own 5 s, not 37.
    TBancada b;
    b.plataforma.rotor_linhas_por_ms = 0.5;
    b.inicia();
    b.plataforma.avanca(2400);
    CHECK(b.estado.cont_pulsos == 12);
    b.plataforma.avanca(600);
    b.sessao.btn_parar_medicaoClick();
    CHECK(b.estado.cont_pulsos == 15);  // stop changes no field
    CHECK(b.plataforma.contador_cursor >= 0);

    b.plataforma.avanca(1000);
    b.inicia();
    b.plataforma.avanca(5000);
    CHECK(b.displays.texto(TDisplay::Label5) == "18+");
    CHECK(b.estado.vel_kmh == 18.0);
}

TEST_CASE("corridas_curtas_sem_vento_nao_somam")
{
    // Five short runs that each count 20 pulses, then a run in still air.
    TBancada b;
    for (int corrida = 0; corrida < 5; ++corrida) {
        b.plataforma.rotor_linhas_por_ms = 0.5;
        b.inicia();
        b.plataforma.avanca(4000);
        b.sessao.btn_parar_medicaoClick();
    }
    CHECK(b.estado.cont_pulsos == 20);
    b.plataforma.rotor_linhas_por_ms = 0.0;
    b.plataforma.ponteiro.y = 300;
    b.inicia();
    b.plataforma.avanca(5000);
    CHECK(b.displays.texto(TDisplay::Label5) == "0");
    CHECK(b.displays.texto(TDisplay::Label2) == pouco_vento);
}

TEST_CASE("pico_so_sobe")
{
    TEstado_medicao estado;
    const std::vector<std::pair<int, double>> avaliacoes{{20, 14}, {25, 18}, {14, 18}, {25, 18},
                                                         {0, 18},  {28, 20}};  // 14, 18, 10, 18, 0, 20 km/h
    for (const auto& [pulsos, pico] : avaliacoes) {
        INFO(pulsos << " pulsos");
        estado.cont_pulsos = pulsos;
        avalia(estado);
        CHECK(estado.vel_pico == pico);
    }
}

TEST_CASE("timer_sem_recurso_interrompe_inicio")
{
    struct TCaso {
        const char* nome;
        TTimer falha;
        bool timer1_ligado;
    };
    const TCaso casos[]{{"Timer1", TTimer::Timer1, false}, {"Timer2", TTimer::Timer2, true}};
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            TBancada b;
            b.plataforma.timers_sem_recurso.insert(caso.falha);
            CHECK_THROWS_WITH_AS(b.inicia(), "Not enough timers available.", TErro_timer);
            CHECK(b.plataforma.timer_habilitado(TTimer::Timer1) == caso.timer1_ligado);
            CHECK(!b.plataforma.timer_habilitado(TTimer::Timer2));
            CHECK(b.plataforma.contador_cursor == 0);  // the pointer stays drawn
        }
    }
}
