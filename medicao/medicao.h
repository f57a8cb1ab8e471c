// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// Ventara measurement logic: the measurement state, the platform it reads the
// rotor through, the evaluation of pulses into speeds and the flight advisory.
// Standard C++ only: pointer, timers and clock are reached through TPlataforma,
// the displays through TDisplays, so tests run it on virtual time. The session
// that runs a measurement on them is in medicao/sessao.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The one measurement state of the process. Each evaluation rewrites the speeds
// and zeroes the pulse count; the peak lives as long as the process.
struct TEstado_medicao {
    std::int32_t cont_pulsos = 0;
    double vel_pico = 0.0;
    double pulsos_seg = 0.0;
    double vel_base = 0.0;
    double vel_kmh = 0.0;
    double vel_ms = 0.0;
    double vel_nos = 0.0;
    double vel_pes_min = 0.0;
    std::string txt_ms;
    std::string txt_nos;
    std::string txt_pes_min;
};

// The state that the program uses, alive from process start to process end.
extern TEstado_medicao estado_medicao;

// Screen position in pixels from the top-left corner of the primary screen.
struct TPosicao {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPosicao&, const TPosicao&) = default;
};

// The rows of the screen that holds a position, first and last, in the
// pointer's own pixels.
struct TLinhas_tela {
    std::int32_t primeira = 0;
    std::int32_t ultima = 0;
};

struct THora_local {
    int hora = 0;  // 0..23
    int minuto = 0;
    int segundo = 0;
};

// The user's time format. An empty optional is a setting that could not be read;
// the clock text then uses its default.
struct TConfig_hora {
    std::optional<std::string> separador;
    std::optional<bool> relogio_24h;
    std::optional<bool> zero_hora;
    std::optional<std::string> designador_am;
    std::optional<std::string> designador_pm;
    std::optional<bool> designador_antes;
};

enum class TTimer { Timer1, Timer2 };

inline constexpr int intervalo_timer1_ms = 200;
inline constexpr int intervalo_timer2_ms = 5000;

// Raised by the platform when it has no timer left to give.
class TErro_timer : public std::runtime_error {
public:
    TErro_timer() : std::runtime_error("Not enough timers available.") {}
};

// What the measurement needs of the operating system.
class TPlataforma {
public:
    virtual ~TPlataforma() = default;

    virtual TPosicao le_ponteiro() = 0;
    // The pointer may not land there: a screen's edge or a confining program
    // can stop it elsewhere.
    virtual void move_ponteiro(TPosicao destino) = 0;
    // The rows the pointer can reach on the screen that holds the position;
    // none when it is on no screen.
    virtual std::optional<TLinhas_tela> linhas_da_tela(TPosicao posicao) = 0;
    // Raises (true) or lowers (false) the pointer display counter by one and
    // returns its new value; the pointer is drawn while the counter is >= 0.
    virtual int passo_contador_cursor(bool subir) = 0;

    // Enabling an enabled timer keeps its period; may throw TErro_timer.
    virtual void habilita_timer(TTimer timer) = 0;
    virtual void desabilita_timer(TTimer timer) = 0;
    virtual bool timer_habilitado(TTimer timer) const = 0;
    // What the timer runs on each tick, on the user-interface thread.
    virtual void liga_timer(TTimer timer, std::function<void()> handler) = 0;

    // Milliseconds of a clock that only goes forward and keeps counting while
    // the program is stopped, as by SIGSTOP; it says which intervals the
    // samples really covered.
    virtual std::int64_t relogio_ms() = 0;
    virtual THora_local hora_local() = 0;
    virtual TConfig_hora config_hora() = 0;
};

// Whether the wind rotor can be read: on X11 always, on Wayland only under a
// pointer lock, on XWayland never.
class TSensor {
public:
    virtual ~TSensor() = default;

    // False where this session cannot deliver the rotor's motion at all, as an
    // X server that is XWayland: a measurement there would read a still pointer.
    virtual bool sensor_legivel() const = 0;
    // Whether the rotor's motion reaches the program now; on Wayland only while
    // the pointer is locked on the measurement window.
    virtual bool sensor_lendo() const = 0;
    // What runs, on the user-interface thread, each time the reading stops
    // during a measurement; an empty function unbinds it.
    virtual void liga_perda_sensor(std::function<void()> handler) = 0;
};

// The displays of the measurement window, named by component.
enum class TDisplay { Label2, Label5, Label6, Label7, Label8, Label9, Edit1 };

class TDisplays {
public:
    virtual ~TDisplays() = default;
    virtual void escreve(TDisplay display, const std::string& texto) = 0;
};

// One evaluation of the pulses counted in an interval of 5 s: writes every
// speed and its text into the state, zeroes the count and raises the peak.
void avalia(TEstado_medicao& estado);

// The advisory sentence for a whole speed in km/h (UTF-8).
std::string_view classifica_vento(std::int32_t vel_kmh);

// Decimal digits of the whole part of a value >= 0: 18 -> "18".
std::string texto_inteiro(double valor);
// The value rounded to `decimais` places, halves away from zero, "." as point:
// texto_fixo(5, 1) -> "5.0". Never depends on any locale.
std::string texto_fixo(double valor, int decimais);
// The time of day as the regional settings write it: "09:05:07", "9:05:07 pm".
std::string texto_hora(const THora_local& hora, const TConfig_hora& config);

// The font size, in pixels, that keeps a text whole in its box: the designed
// one, else the largest smaller one that `cabe` says holds it, never below 8,
// under which the text is cut instead. Some regional clocks ("4:52:55 AM") are
// wider than the clock's box was drawn for.
int tamanho_que_cabe(int designado, const std::function<bool(int pixels)>& cabe);

// How a platform writes a time format: its field letters, those that begin the
// AM/PM field and those that may follow them there ("h:mm:ss AP" in Qt,
// "h:mm:ss tt" on Windows).
struct TDialeto_hora {
    std::string_view campos;
    std::string_view designador;
    std::string_view designador_segue;
    // A lower-case h is a 12-hour clock even where the format has no AM/PM field.
    bool h_de_12_horas = false;
};

// The settings of the clock text that a regional time format (UTF-8) and its
// AM/PM texts imply: "h:mm:ss AP" gives separator ":", a 12-hour clock, no
// leading zero, designator after. Text between single quotes is literal, ''
// is a quote. What the format does not tell is left empty.
TConfig_hora config_de_formato(std::string_view formato, std::string_view am, std::string_view pm,
                               const TDialeto_hora& dialeto);
