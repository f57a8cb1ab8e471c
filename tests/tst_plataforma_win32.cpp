// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The Win32 platform on a real desktop (Wine's, on an Xvfb of 1024x768): the
// time format of the regional settings, the cursor's display counter, the
// timers behind the exit question, the screen's rows and the pointer's moves,
// also the one that Wine skips.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "medicao/sessao.h"
#include "plataforma/plataforma_win32.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

std::ostream& operator<<(std::ostream& saida, const TPosicao& p)
{
    return saida << '(' << p.x << ", " << p.y << ')';
}

namespace {

class TSem_displays : public TDisplays {
public:
    void escreve(TDisplay, const std::string&) override {}
};

// Runs a Linux program from inside Wine and waits for it.
void executa(std::wstring linha)
{
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION processo{};
    REQUIRE(CreateProcessW(nullptr, linha.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &inicio,
                           &processo));
    WaitForSingleObject(processo.hProcess, INFINITE);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
}

std::wstring variavel(const wchar_t* nome)
{
    const wchar_t* valor = _wgetenv(nome);
    return valor ? valor : L"";
}

}  // namespace

// What the clock shows at 9:05:07 and 21:05:07 under a locale's short time
// format and designators.
TEST_CASE("config_de_formato_windows")
{
    struct TCaso {
        const char* nome;
        const wchar_t* formato;
        const wchar_t* am;
        const wchar_t* pm;
        const char* manha;
        const char* noite;
    };
    // clang-format off
    const TCaso casos[]{
        {"pt-BR", L"HH:mm", L"", L"", "09:05:07", "21:05:07"},
        {"en-US", L"h:mm tt", L"AM", L"PM", "9:05:07 AM", "9:05:07 PM"},
        {"designador antes", L"tt h:mm", L"上午", L"下午", "上午 9:05:07", "下午 9:05:07"},
        {"ponto, 24 h sem zero", L"H.mm", L"", L"", "9.05.07", "21.05.07"},
        {"separador entre aspas", L"HH'h'mm", L"", L"", "09h05h07", "21h05h07"},
        {"12 h com zero, sem designador no formato", L"hh:mm", L"AM", L"PM", "09:05:07 AM", "09:05:07 PM"},
        {"designadores vazios tomam o padrão", L"h:mm tt", L"", L"", "9:05:07 am", "9:05:07 pm"},
        {"sem hora no formato", L"mm:ss", L"", L"", "9:05:07 am", "9:05:07 pm"},
    };
    // clang-format on
    for (const TCaso& caso : casos) {
        SUBCASE(caso.nome)
        {
            const TConfig_hora config = config_de_formato_windows(caso.formato, caso.am, caso.pm);
            CHECK(texto_hora({9, 5, 7}, config) == caso.manha);
            CHECK(texto_hora({21, 5, 7}, config) == caso.noite);
        }
    }
}

// The user's own format, read again when the regional settings announce a
// change, as Control Panel does once the user changed the time format. Run in
// English (LANG=C), whose short format the test replaces for a while.
TEST_CASE("hora_do_usuario")
{
    TPlataforma_win32 plataforma;
    CHECK(texto_hora({16, 43, 16}, plataforma.config_hora()) == "4:43:16 PM");

    wchar_t original[80];
    REQUIRE(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTTIME, original, 80) > 0);
    REQUIRE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, L"HH.mm"));
    CHECK(texto_hora({16, 43, 16}, plataforma.config_hora()) == "4:43:16 PM");  // not yet announced
    DWORD_PTR resultado;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 1000, &resultado);
    const std::string lida = texto_hora({16, 43, 16}, plataforma.config_hora());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, original);
    CHECK(lida == "16.43.16");
}

// The session's steps move the system's own counter: hidden after one step
// down, drawn again after one up.
TEST_CASE("contador_do_cursor")
{
    TPlataforma_win32 plataforma;
    TEstado_medicao estado;
    TSem_displays displays;
    TSessao_medicao sessao{estado, plataforma, plataforma, displays};
    const int inicial = plataforma.passo_contador_cursor(true) - 1;
    plataforma.passo_contador_cursor(false);
    REQUIRE(inicial == 0);

    sessao.mostra_cursor(false);
    CHECK(ShowCursor(TRUE) == 0);  // the counter stood at -1
    ShowCursor(FALSE);
    sessao.mostra_cursor(true);
    CHECK(ShowCursor(TRUE) == 1);
    ShowCursor(FALSE);
}

// Both timers go on while the exit question is open: the samples of 200 ms
// before the first evaluation at 5 s all come behind it. How exactly they keep
// time is measured in bench/relogios_win32, not here, where a loaded machine
// could make it fail.
TEST_CASE("timers_atras_da_pergunta")
{
    TPlataforma_win32 plataforma;
    std::vector<std::int64_t> amostras;
    std::int64_t avaliacao = -1;
    plataforma.liga_timer(TTimer::Timer1, [&] { amostras.push_back(plataforma.relogio_ms()); });
    plataforma.liga_timer(TTimer::Timer2, [&] {
        avaliacao = plataforma.relogio_ms();
        plataforma.desabilita_timer(TTimer::Timer1);
        plataforma.desabilita_timer(TTimer::Timer2);
        // The answer No, as the question's own button gives it.
        if (const HWND pergunta = FindWindowW(L"#32770", L"Confirm"))
            PostMessageW(pergunta, WM_COMMAND, IDNO, 0);
    });
    const std::int64_t inicio = plataforma.relogio_ms();
    plataforma.habilita_timer(TTimer::Timer1);
    plataforma.habilita_timer(TTimer::Timer2);
    const int resposta = MessageBoxW(nullptr, L"Deseja sair?", L"Confirm", MB_YESNO | MB_ICONQUESTION);

    CHECK(resposta == IDNO);
    CHECK(avaliacao - inicio >= 4900);
    REQUIRE(amostras.size() >= 20);
    CHECK(amostras.size() <= 26);
    CHECK(std::is_sorted(amostras.begin(), amostras.end()));
    CHECK(amostras.back() <= avaliacao);
}

TEST_CASE("linhas_da_tela")
{
    TPlataforma_win32 plataforma;
    const std::optional<TLinhas_tela> tela = plataforma.linhas_da_tela({10, 10});
    REQUIRE(tela.has_value());
    CHECK(tela->primeira == 0);
    CHECK(tela->ultima == 767);
    CHECK(!plataforma.linhas_da_tela({10, 768}).has_value());
    CHECK(!plataforma.linhas_da_tela({-1, 300}).has_value());
}

// A move lands, also back to the row it last set after the rotor moved the X
// pointer behind Wine's back (VENTARA_XDOTOOL names the Linux program that
// does it); the pointer's reading then follows the X pointer.
TEST_CASE("move_ponteiro")
{
    TPlataforma_win32 plataforma;
    plataforma.move_ponteiro({100, 300});
    CHECK(plataforma.le_ponteiro() == TPosicao{100, 300});
    plataforma.move_ponteiro({120, 300});
    CHECK(plataforma.le_ponteiro() == TPosicao{120, 300});

    const std::wstring xdotool = variavel(L"VENTARA_XDOTOOL");
    if (xdotool.empty())
        return;
    executa(xdotool + L" mousemove 120 400");
    Sleep(150);  // until then Wine answers with the position it set itself
    REQUIRE(plataforma.le_ponteiro() == TPosicao{120, 400});
    plataforma.move_ponteiro({120, 300});
    CHECK(plataforma.le_ponteiro() == TPosicao{120, 300});
}
