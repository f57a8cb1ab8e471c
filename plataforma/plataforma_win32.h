// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The platform of the measurement on Windows: the real pointer and the
// cursor's display counter, window timers, a clock that goes on while the
// program is stopped, the local time and the time format of the regional
// settings. The pointer can always be read.
#pragma once

#include "medicao/medicao.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TPlataforma_win32 : public TPlataforma, public TSensor {
public:
    // Made on the thread of the windows' message loop: the timers tick there
    // (also inside a MessageBox's loop), and the cursor's display counter is
    // that thread's.
    TPlataforma_win32();
    ~TPlataforma_win32() override;
    TPlataforma_win32(const TPlataforma_win32&) = delete;
    TPlataforma_win32& operator=(const TPlataforma_win32&) = delete;

    TPosicao le_ponteiro() override;
    void move_ponteiro(TPosicao destino) override;
    int passo_contador_cursor(bool subir) override;
    std::optional<TLinhas_tela> linhas_da_tela(TPosicao posicao) override;

    void habilita_timer(TTimer timer) override;
    void desabilita_timer(TTimer timer) override;
    bool timer_habilitado(TTimer timer) const override;
    void liga_timer(TTimer timer, std::function<void()> handler) override;

    std::int64_t relogio_ms() override;
    THora_local hora_local() override;
    TConfig_hora config_hora() override { return config_hora_; }

    bool sensor_legivel() const override { return true; }
    bool sensor_lendo() const override { return true; }
    // The reading never stops: nothing to report.
    void liga_perda_sensor(std::function<void()>) override {}

private:
    static LRESULT CALLBACK procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l);
    void le_config_hora();
    void ajusta_resolucao();

    HWND janela_ = nullptr;  // hidden: it receives the timers and the settings' changes
    std::array<bool, 2> habilitados_{};
    std::array<std::function<void()>, 2> handlers_;
    bool resolucao_fina_ = false;
    TPosicao ultimo_lido_{};
    LARGE_INTEGER frequencia_{};
    TConfig_hora config_hora_;
};

// The time settings that a Windows time format and its AM/PM texts imply, e.g.
// L"h:mm tt" -> separator ":", 12-hour clock, no leading zero, designator
// after. What the format does not tell is left empty.
// UTF-8, as the core writes its texts, and the wide texts of the Windows API.
std::string utf8(std::wstring_view texto);
std::wstring largo(std::string_view texto);

TConfig_hora config_de_formato_windows(std::wstring_view formato, std::wstring_view am, std::wstring_view pm);
