// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The smallest Win32 program: one window with one label. The Windows
// program's start time, memory and CPU are measured against it under Wine.
//
//   base_minima_win32 [--relogio]
//
// With --relogio a 200 ms timer writes the time of day into the label, the
// least work a program that samples every 200 ms does.

#include <windows.h>

#include <cwchar>

namespace {

constexpr UINT_PTR id_relogio = 1;
HWND rotulo = nullptr;

void mostra_hora()
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    wchar_t texto[16];
    std::swprintf(texto, 16, L"%02u:%02u:%02u", t.wHour, t.wMinute, t.wSecond);
    SetWindowTextW(rotulo, texto);
}

LRESULT CALLBACK procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l)
{
    switch (mensagem) {
    case WM_TIMER: mostra_hora(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(janela, mensagem, w, l);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instancia, HINSTANCE, PWSTR linha, int mostra)
{
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedimento;
    classe.hInstance = instancia;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = L"BaseMinima";
    RegisterClassExW(&classe);

    // The Windows program's entry window: borderless, centred, of its size, so that both draw as many pixels.
    const int largura = 530, altura = 357;
    const HWND janela = CreateWindowExW(
        0, classe.lpszClassName, L"Ventara", WS_POPUP, (GetSystemMetrics(SM_CXSCREEN) - largura) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - altura) / 2, largura, altura, nullptr, nullptr, instancia, nullptr);
    rotulo = CreateWindowExW(0, L"STATIC", L"Ventara", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE, 0,
                             0, largura, altura, janela, nullptr, instancia, nullptr);
    if (std::wcsstr(linha, L"--relogio"))
        SetTimer(janela, id_relogio, 200, nullptr);

    ShowWindow(janela, mostra);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
