// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "plataforma/plataforma_win32.h"

#include <timeapi.h>

#include <string>

namespace {

const wchar_t classe_janela[] = L"Ventara.Plataforma";

UINT_PTR id_de(TTimer timer)
{
    return static_cast<UINT_PTR>(timer) + 1;
}

UINT intervalo_de(TTimer timer)
{
    return timer == TTimer::Timer1 ? intervalo_timer1_ms : intervalo_timer2_ms;
}

// One setting of the user's locale; none when it cannot be read.
std::optional<std::wstring> info_local(LCTYPE tipo)
{
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, tipo, nullptr, 0);
    if (n <= 0)
        return std::nullopt;
    std::wstring texto(static_cast<std::size_t>(n), L'\0');
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, tipo, texto.data(), n) <= 0)
        return std::nullopt;
    texto.resize(static_cast<std::size_t>(n - 1));  // without its terminating null
    return texto;
}

// Windows's time formats: "h:mm:ss tt", where a lower-case h is a 12-hour
// clock with or without its designator.
constexpr TDialeto_hora dialeto_windows{"hHmst", "t", "t", true};

}  // namespace

std::string utf8(std::wstring_view texto)
{
    if (texto.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string saida(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), saida.data(), n, nullptr,
                        nullptr);
    return saida;
}

std::wstring largo(std::string_view texto)
{
    if (texto.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring saida(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), saida.data(), n);
    return saida;
}

TConfig_hora config_de_formato_windows(std::wstring_view formato, std::wstring_view am, std::wstring_view pm)
{
    return config_de_formato(utf8(formato), utf8(am), utf8(pm), dialeto_windows);
}

TPlataforma_win32::TPlataforma_win32()
{
    QueryPerformanceFrequency(&frequencia_);
    const HINSTANCE instancia = GetModuleHandleW(nullptr);
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedimento;
    classe.hInstance = instancia;
    classe.lpszClassName = classe_janela;
    RegisterClassExW(&classe);  // fails harmlessly when a second platform registers it again
    // A top-level window, never shown: a message-only one would not receive the
    // broadcast that announces new regional settings.
    janela_ = CreateWindowExW(WS_EX_TOOLWINDOW, classe_janela, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              instancia, this);
    le_config_hora();
    POINT p;
    if (GetCursorPos(&p))
        ultimo_lido_ = {p.x, p.y};
}

TPlataforma_win32::~TPlataforma_win32()
{
    for (TTimer timer : {TTimer::Timer1, TTimer::Timer2})
        desabilita_timer(timer);
    DestroyWindow(janela_);
}

LRESULT CALLBACK TPlataforma_win32::procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l)
{
    if (mensagem == WM_NCCREATE)
        SetWindowLongPtrW(janela, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
    auto* plataforma = reinterpret_cast<TPlataforma_win32*>(GetWindowLongPtrW(janela, GWLP_USERDATA));
    if (plataforma && mensagem == WM_TIMER) {
        for (TTimer timer : {TTimer::Timer1, TTimer::Timer2}) {
            const auto& handler = plataforma->handlers_[static_cast<int>(timer)];
            if (w == id_de(timer) && plataforma->timer_habilitado(timer) && handler)
                handler();
        }
        return 0;
    }
    if (plataforma && mensagem == WM_SETTINGCHANGE)
        plataforma->le_config_hora();
    return DefWindowProcW(janela, mensagem, w, l);
}

// Where the pointer cannot be read (the secure desktop of a locked session) the
// last reading stands: a still pointer, never a jump that would count as wind.
TPosicao TPlataforma_win32::le_ponteiro()
{
    POINT p;
    if (GetCursorPos(&p))
        ultimo_lido_ = {p.x, p.y};
    return ultimo_lido_;
}

// Wine skips a move to the position it last set itself even when the pointer
// has left it outside Wine's windows, and a slow rotor would then read the
// ceiling; a move to where the pointer is first makes the next one count. On
// Windows that first move changes nothing.
void TPlataforma_win32::move_ponteiro(TPosicao destino)
{
    POINT agora;
    if (GetCursorPos(&agora))
        SetCursorPos(agora.x, agora.y);
    SetCursorPos(destino.x, destino.y);
}

int TPlataforma_win32::passo_contador_cursor(bool subir)
{
    return ShowCursor(subir ? TRUE : FALSE);
}

// The monitor's rectangle in the pixels the pointer is read in: device pixels
// once the program declares itself DPI-aware.
std::optional<TLinhas_tela> TPlataforma_win32::linhas_da_tela(TPosicao posicao)
{
    const HMONITOR monitor = MonitorFromPoint(POINT{posicao.x, posicao.y}, MONITOR_DEFAULTTONULL);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info))
        return std::nullopt;
    return TLinhas_tela{info.rcMonitor.top, info.rcMonitor.bottom - 1};
}

void TPlataforma_win32::habilita_timer(TTimer timer)
{
    if (timer_habilitado(timer))
        return;
    // Not coalesced with other programs' timers, which could move a tick by up to
    // a tenth of its period.
    if (SetCoalescableTimer(janela_, id_de(timer), intervalo_de(timer), nullptr, TIMERV_NO_COALESCING) == 0)
        throw TErro_timer();
    habilitados_[static_cast<int>(timer)] = true;
    ajusta_resolucao();
}

void TPlataforma_win32::desabilita_timer(TTimer timer)
{
    if (!timer_habilitado(timer))
        return;
    KillTimer(janela_, id_de(timer));
    habilitados_[static_cast<int>(timer)] = false;
    ajusta_resolucao();
}

bool TPlataforma_win32::timer_habilitado(TTimer timer) const
{
    return habilitados_[static_cast<int>(timer)];
}

void TPlataforma_win32::liga_timer(TTimer timer, std::function<void()> handler)
{
    handlers_[static_cast<int>(timer)] = std::move(handler);
}

// Windows fires timers on its clock's ticks, 15.6 ms apart unless a program asks
// for finer ones: a 200 ms timer would come 203 or 219 ms apart and an interval
// of 5 s hold fewer than 25 samples. Finer ticks only while a timer runs, as
// they cost the laptop's battery.
void TPlataforma_win32::ajusta_resolucao()
{
    const bool fina = habilitados_[0] || habilitados_[1];
    if (fina == resolucao_fina_)
        return;
    if (fina)
        timeBeginPeriod(1);
    else
        timeEndPeriod(1);
    resolucao_fina_ = fina;
}

// The performance counter goes on while the process is stopped (a debugger, a
// hung window) as it does between samples.
std::int64_t TPlataforma_win32::relogio_ms()
{
    LARGE_INTEGER agora;
    QueryPerformanceCounter(&agora);
    const std::int64_t f = frequencia_.QuadPart;
    return agora.QuadPart / f * 1000 + agora.QuadPart % f * 1000 / f;
}

THora_local TPlataforma_win32::hora_local()
{
    SYSTEMTIME agora;
    GetLocalTime(&agora);
    return {agora.wHour, agora.wMinute, agora.wSecond};
}

// The short time format is the numeric clock ("HH:mm"), as on Linux; the long
// one may spell units out.
void TPlataforma_win32::le_config_hora()
{
    const auto formato = info_local(LOCALE_SSHORTTIME);
    const auto am = info_local(LOCALE_SAM);
    const auto pm = info_local(LOCALE_SPM);
    config_hora_ = config_de_formato_windows(formato.value_or(L""), am.value_or(L""), pm.value_or(L""));
}
