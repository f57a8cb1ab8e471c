#include "medicao.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
