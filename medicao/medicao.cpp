// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "medicao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

TEstado_medicao estado_medicao;

namespace {

// Seconds between evaluations. The session shows no speed from an interval
// whose samples did not cover about this much time.
constexpr double segundos_avaliacao = 5.0;

// Counts of UTF-8 code points, so that a one-character separator such as "·"
// (two bytes) is taken as one character.
std::size_t caracteres_utf8(std::string_view texto)
{
    std::size_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string dois_digitos(int valor)
{
    return {static_cast<char>('0' + valor / 10), static_cast<char>('0' + valor % 10)};
}

std::string designador_ou(const std::optional<std::string>& lido, const char* padrao)
{
    return lido && !lido->empty() ? *lido : padrao;
}

}  // namespace

void avalia(TEstado_medicao& e)
{
    const double n = e.cont_pulsos;
    e.pulsos_seg = n / segundos_avaliacao;
    // Factor and order are those the rotor was calibrated with; 6.292 is not 2*pi.
    e.vel_base = 6.292 * e.pulsos_seg;
    e.vel_base = e.vel_base * 0.008;
    e.vel_base = e.vel_base * 3.6;
    e.vel_kmh = std::trunc(e.vel_base * 20.0);
    e.cont_pulsos = 0;

    e.vel_ms = e.vel_kmh / 3.6;
    e.txt_ms = texto_fixo(e.vel_ms, 1);
    e.vel_nos = e.vel_kmh * 1000.0 / 1852.0;
    e.txt_nos = texto_fixo(e.vel_nos, 4);
    // International foot: 0.3048 m.
    e.vel_pes_min = e.vel_kmh * 1000.0 / 0.3048 / 60.0;
    e.txt_pes_min = texto_fixo(e.vel_pes_min, 2);
    if (e.vel_kmh > e.vel_pico)
        e.vel_pico = e.vel_kmh;
}

std::string_view classifica_vento(std::int32_t vel_kmh)
{
    if (vel_kmh < 0)
        return "SEM VENTO";
    if (vel_kmh <= 5)
        return "POUCO VENTO PARA DECOLAR";
    if (vel_kmh <= 10)
        return "VENTO RAZOÁVEL, BOA DECOLAGEM";
    if (vel_kmh <= 20)
        return "ÓTIMO VENTO, FAÇA UM BOM VÔO";
    if (vel_kmh <= 25)
        return "VENTO FORTE, VOE COM CUIDADO";
    if (vel_kmh <= 30)
        return "RAJADAS DE VENTO, NÃO SE ARRISQUE";
    // Every wind above 30 km/h forbids the take-off, the strongest included.
    return "VENTANIA, PROIBIDA A DECOLAGEM";
}

std::string texto_inteiro(double valor)
{
    char buf[32];
    const auto fim = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(std::trunc(valor))).ptr;
    return {buf, fim};
}

std::string texto_fixo(double valor, int decimais)
{
    // Write the double's exact decimal expansion, then round by hand: a first
    // dropped digit of 5 or more rounds away from zero, which is the halves-away
    // rule that printf's ties-to-even is not. A double m * 2^(e-53) needs at
    // most 53 - e places to be written exactly.
    int expoente = 0;
    const double modulo = std::fabs(valor);
    std::frexp(modulo, &expoente);
    const int casas = std::clamp(53 - expoente, decimais + 1, 1074 + 53);
    char buf[1600];
    const auto fim = std::to_chars(buf, buf + sizeof buf, modulo, std::chars_format::fixed, casas).ptr;
    std::string digitos(buf, fim);
    const std::size_t ponto = digitos.find('.');
    const bool sobe = digitos[ponto + 1 + decimais] >= '5';
    digitos.resize(decimais > 0 ? ponto + 1 + decimais : ponto);
    if (sobe) {
        std::size_t i = digitos.size();
        for (;;) {
            if (i == 0) {
                digitos.insert(digitos.begin(), '1');
                break;
            }
            --i;
            if (digitos[i] == '.')
                continue;
            if (digitos[i] != '9') {
                ++digitos[i];
                break;
            }
            digitos[i] = '0';
        }
    }
    if (std::signbit(valor) && digitos.find_first_not_of("0.") != std::string::npos)
        digitos.insert(digitos.begin(), '-');
    return digitos;
}

std::string texto_hora(const THora_local& hora, const TConfig_hora& config)
{
    const bool relogio_24h = config.relogio_24h.value_or(false);
    int h = hora.hora;
    if (!relogio_24h) {
        if (h == 0)
            h = 12;
        else if (h > 12)
            h -= 12;
    }
    const std::string separador =
        config.separador && caracteres_utf8(*config.separador) == 1 ? *config.separador : ":";
    std::string texto = config.zero_hora.value_or(false) ? dois_digitos(h) : std::to_string(h);
    texto += separador + dois_digitos(hora.minuto) + separador + dois_digitos(hora.segundo);
    if (relogio_24h)
        return texto;
    const std::string designador = hora.hora < 12 ? designador_ou(config.designador_am, "am")
                                                  : designador_ou(config.designador_pm, "pm");
    return config.designador_antes.value_or(false) ? designador + " " + texto : texto + " " + designador;
}

namespace {

// A piece of a time format: a field with its letter and its number of letters,
// or literal text.
struct TPeca_formato {
    char campo = 0;  // 0: literal text
    std::size_t letras = 0;
    std::string texto;
};

// Splits a time format: a run of one field letter is one field, the AM/PM
// field takes the letters that may follow its first; text between single
// quotes, and any other character, is literal. Field letters are ASCII, so a
// byte-wise walk leaves the other characters of UTF-8 text whole.
std::vector<TPeca_formato> pecas_de(std::string_view formato, const TDialeto_hora& dialeto)
{
    std::vector<TPeca_formato> pecas;
    const auto literal = [&pecas](char c) {
        if (pecas.empty() || pecas.back().campo != 0)
            pecas.emplace_back();
        pecas.back().texto += c;
    };
    const std::size_t n = formato.size();
    for (std::size_t i = 0; i < n;) {
        const char c = formato[i];
        if (c == '\'') {
            ++i;
            if (i < n && formato[i] == '\'') {  // '' outside quotes is one quote
                literal(c);
                ++i;
                continue;
            }
            for (; i < n; ++i) {
                if (formato[i] != '\'') {
                    literal(formato[i]);
                } else if (i + 1 < n && formato[i + 1] == '\'') {
                    literal(c);
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else if (dialeto.campos.find(c) != std::string_view::npos) {
            const bool designador = dialeto.designador.find(c) != std::string_view::npos;
            std::size_t fim = i + 1;
            while (fim < n
                   && (designador ? dialeto.designador_segue.find(formato[fim]) != std::string_view::npos
                                  : formato[fim] == c))
                ++fim;
            pecas.push_back({c, fim - i, {}});
            i = fim;
        } else {
            literal(c);
            ++i;
        }
    }
    return pecas;
}

}  // namespace

TConfig_hora config_de_formato(std::string_view formato, std::string_view am, std::string_view pm,
                               const TDialeto_hora& dialeto)
{
    TConfig_hora config;
    if (!am.empty())
        config.designador_am = std::string(am);
    if (!pm.empty())
        config.designador_pm = std::string(pm);

    const std::vector<TPeca_formato> pecas = pecas_de(formato, dialeto);
    const auto hora = std::find_if(pecas.begin(), pecas.end(),
                                   [](const TPeca_formato& p) { return p.campo == 'h' || p.campo == 'H'; });
    if (hora == pecas.end())
        return config;
    const auto designador = std::find_if(pecas.begin(), pecas.end(), [&dialeto](const TPeca_formato& p) {
        return p.campo != 0 && dialeto.designador.find(p.campo) != std::string_view::npos;
    });
    const bool tem_designador = designador != pecas.end();
    config.relogio_24h = hora->campo == 'H' || (!tem_designador && !dialeto.h_de_12_horas);
    config.zero_hora = hora->letras >= 2;
    config.designador_antes = tem_designador && designador < hora;

    auto seguinte = std::next(hora);
    std::string separador;
    if (seguinte != pecas.end() && seguinte->campo == 0)
        separador = (seguinte++)->texto;
    if (seguinte != pecas.end() && seguinte->campo == 'm')
        config.separador = separador;
    return config;
}

int tamanho_que_cabe(int designado, const std::function<bool(int pixels)>& cabe)
{
    constexpr int minimo = 8;
    int pixels = designado;
    while (pixels > minimo && !cabe(pixels))
        --pixels;
    return pixels;
}
