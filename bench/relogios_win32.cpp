// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// Measures periodic timers of 200 ms and 5000 ms, all running at once for a
// while, optionally with a Yes/No message box open the whole time (the exit
// question, whose nested loop must keep them ticking):
//   janela     the window timer the Win32 platform uses (SetCoalescableTimer,
//              not coalesced, with 1 ms clock ticks asked by timeBeginPeriod);
//   fila       a timer queue's callback, on the queue's own thread;
//   fila_post  that callback's PostMessage, as read by the window's thread,
//              where a program's handlers run.
//
//   relogios_win32 [--segundos S] [--caixa]
//
// Prints one line per timer: kind period_ms ticks min_ms max_ms mean_ms sd_ms,
// the intervals between consecutive ticks from the performance counter.

#include <windows.h>

#include <timeapi.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::array<UINT, 2> periodos_ms{200, 5000};
constexpr UINT mensagem_fila = WM_APP;  // wParam: the period's index
constexpr UINT mensagem_fim = WM_APP + 1;
const wchar_t titulo_caixa[] = L"Confirm";

enum TTipo { janela, fila, fila_post, tipos };
const char* const nomes[tipos] = {"janela", "fila", "fila_post"};

LARGE_INTEGER frequencia;
std::array<std::array<std::vector<double>, periodos_ms.size()>, tipos> instantes;
std::mutex trava_fila;  // the queue's callbacks run on another thread
HANDLE fila_timers = nullptr;
HWND janela_relogios = nullptr;
bool com_caixa = false;

double agora_ms()
{
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return double(t.QuadPart) * 1000.0 / double(frequencia.QuadPart);
}

void anota(TTipo tipo, std::size_t periodo)
{
    instantes[tipo][periodo].push_back(agora_ms());
}

void CALLBACK tique_fila(void* contexto, BOOLEAN)
{
    const auto periodo = reinterpret_cast<std::size_t>(contexto);
    {
        std::lock_guard<std::mutex> guarda(trava_fila);
        anota(fila, periodo);
    }
    PostMessageW(janela_relogios, mensagem_fila, periodo, 0);
}

// Stops every timer before the ticks are read, and lets main() go on.
void encerra(HWND janela)
{
    for (std::size_t i = 0; i < periodos_ms.size(); ++i)
        KillTimer(janela, i + 1);
    DeleteTimerQueueEx(fila_timers, INVALID_HANDLE_VALUE);  // waits for running callbacks
    if (com_caixa)
        EndDialog(FindWindowW(L"#32770", titulo_caixa), IDNO);
    else
        PostQuitMessage(0);
}

LRESULT CALLBACK procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l)
{
    switch (mensagem) {
    case WM_TIMER: anota(TTipo::janela, w - 1); return 0;
    case mensagem_fila: anota(fila_post, w); return 0;
    case mensagem_fim: encerra(janela); return 0;
    default: return DefWindowProcW(janela, mensagem, w, l);
    }
}

void relata(TTipo tipo, std::size_t periodo)
{
    const auto& t = instantes[tipo][periodo];
    std::vector<double> intervalos;
    for (std::size_t i = 1; i < t.size(); ++i)
        intervalos.push_back(t[i] - t[i - 1]);
    double minimo = 0, maximo = 0, media = 0, variancia = 0;
    if (!intervalos.empty()) {
        minimo = maximo = intervalos[0];
        for (double d : intervalos) {
            minimo = std::min(minimo, d);
            maximo = std::max(maximo, d);
            media += d / double(intervalos.size());
        }
        for (double d : intervalos)
            variancia += (d - media) * (d - media) / double(intervalos.size());
    }
    std::printf("%s %u %zu %.2f %.2f %.2f %.2f\n", nomes[tipo], periodos_ms[periodo], t.size(), minimo,
                maximo, media, std::sqrt(variancia));
}

}  // namespace

int main(int argc, char** argv)
{
    double segundos = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--caixa") == 0)
            com_caixa = true;
        else if (std::strcmp(argv[i], "--segundos") == 0 && i + 1 < argc)
            segundos = std::atof(argv[++i]);
    }
    QueryPerformanceFrequency(&frequencia);
    for (auto& tipo : instantes)
        for (auto& t : tipo)
            t.reserve(std::size_t(segundos * 1000 / 200) + 2);

    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedimento;
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.lpszClassName = L"Relogios";
    RegisterClassExW(&classe);
    // A hidden top-level window, as the platform's.
    const HWND janela = janela_relogios =
        CreateWindowExW(WS_EX_TOOLWINDOW, classe.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                        classe.hInstance, nullptr);

    timeBeginPeriod(1);
    fila_timers = CreateTimerQueue();
    for (std::size_t i = 0; i < periodos_ms.size(); ++i) {
        SetCoalescableTimer(janela, i + 1, periodos_ms[i], nullptr, TIMERV_NO_COALESCING);
        HANDLE timer;
        CreateTimerQueueTimer(&timer, fila_timers, tique_fila, reinterpret_cast<void*>(i), periodos_ms[i],
                              periodos_ms[i], WT_EXECUTEINTIMERTHREAD);
    }
    std::thread relogio([janela, segundos] {
        Sleep(DWORD(segundos * 1000));
        PostMessageW(janela, mensagem_fim, 0, 0);
    });

    if (com_caixa) {
        MessageBoxExW(nullptr, L"Deseja encerrar o aplicativo e sair?", titulo_caixa,
                      MB_YESNO | MB_ICONQUESTION, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    } else {
        MSG m;
        while (GetMessageW(&m, nullptr, 0, 0) > 0)
            DispatchMessageW(&m);
    }
    relogio.join();
    timeEndPeriod(1);
    for (int tipo = 0; tipo < tipos; ++tipo)
        for (std::size_t i = 0; i < periodos_ms.size(); ++i)
            relata(TTipo(tipo), i);
    return 0;
}
