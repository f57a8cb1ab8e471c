// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// Reads the Windows program's windows from outside, for the end-to-end test:
// run under the same Wine prefix, it stays up and answers one command a line
// on stdin, each answer ending with a line ".":
//   le CLASSE     the window of that class: "janela\tTITLE\tX Y W H\tDPI
//                 AWARENESS" (2: per monitor), then one
//                 line per control "NAME\tTEXT\tX Y W H" (screen pixels);
//                 "ausente" when it is not shown
//   conta CLASSE  how many windows of that class are shown
//   pergunta      the message box shown: "janela\tTITLE", then "CLASS\tTEXT"
//                 for each of its controls; "ausente" when none is
//   encolhe CLASSE W H  resizes that window's outer box to W x H
//   barras CLASSE the scroll bars it shows: "H V", each 0 or 1
//   rola CLASSE   scrolls it to the end of both bars
// Texts come through WM_GETTEXT: GetWindowText from another process gives
// nothing for an edit box.
#include "janelas_win32/janela_forma.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string texto_de(HWND janela)
{
    wchar_t texto[512] = L"";
    DWORD_PTR copiados = 0;
    SendMessageTimeoutW(janela, WM_GETTEXT, std::size(texto), reinterpret_cast<LPARAM>(texto),
                        SMTO_ABORTIFHUNG, 2000, &copiados);
    std::string saida = utf8(texto);
    for (char& c : saida)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return saida;
}

std::string classe_de(HWND janela)
{
    wchar_t nome[256] = L"";
    GetClassNameW(janela, nome, static_cast<int>(std::size(nome)));
    return utf8(nome);
}

std::string caixa_de(HWND janela)
{
    RECT r;
    GetWindowRect(janela, &r);
    std::ostringstream saida;
    saida << r.left << ' ' << r.top << ' ' << r.right - r.left << ' ' << r.bottom - r.top;
    return saida.str();
}

std::vector<HWND> mostradas(const std::string& classe)
{
    struct TBusca {
        std::string classe;
        std::vector<HWND> achadas;
    } busca{classe, {}};
    EnumWindows(
        [](HWND janela, LPARAM l) -> BOOL {
            auto* b = reinterpret_cast<TBusca*>(l);
            if (IsWindowVisible(janela) && classe_de(janela) == b->classe)
                b->achadas.push_back(janela);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&busca));
    return busca.achadas;
}

std::vector<HWND> filhas(HWND janela)
{
    std::vector<HWND> todas;
    EnumChildWindows(
        janela,
        [](HWND filha, LPARAM l) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(l)->push_back(filha);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&todas));
    return todas;
}

const TForma* forma_da_classe(const std::string& classe)
{
    for (const TForma* forma : {&forma_principal, &forma_sobre, &forma_entrada})
        if (forma->classe == classe)
            return forma;
    return nullptr;
}

void le(const std::string& classe)
{
    const auto janelas = mostradas(classe);
    const TForma* forma = forma_da_classe(classe);
    if (janelas.empty() || !forma) {
        std::cout << "ausente\n";
        return;
    }
    std::cout << "janela\t" << texto_de(janelas.front()) << '\t' << caixa_de(janelas.front()) << '\t'
              << GetAwarenessFromDpiAwarenessContext(GetWindowDpiAwarenessContext(janelas.front())) << '\n';
    for (HWND controle : filhas(janelas.front())) {
        const int indice = GetDlgCtrlID(controle) - TJanela_forma::primeiro_id;
        if (indice < 0 || indice >= static_cast<int>(forma->controles.size()))
            continue;
        std::cout << forma->controles[static_cast<std::size_t>(indice)].nome << '\t' << texto_de(controle)
                  << '\t' << caixa_de(controle) << '\n';
    }
}

void pergunta()
{
    const auto caixas = mostradas("#32770");
    if (caixas.empty()) {
        std::cout << "ausente\n";
        return;
    }
    std::cout << "janela\t" << texto_de(caixas.front()) << '\n';
    for (HWND controle : filhas(caixas.front()))
        std::cout << classe_de(controle) << '\t' << texto_de(controle) << '\n';
}

// What the user does to a resizable window: resize it, look at its scroll
// bars, scroll it.
void mexe(const std::string& comando, const std::string& classe, std::istringstream& argumentos)
{
    const auto janelas = mostradas(classe);
    if (janelas.empty()) {
        std::cout << "ausente\n";
        return;
    }
    HWND janela = janelas.front();
    if (comando == "encolhe") {
        int largura = 0, altura = 0;
        argumentos >> largura >> altura;
        SetWindowPos(janela, nullptr, 0, 0, largura, altura, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (comando == "barras") {
        const auto estilo = GetWindowLongPtrW(janela, GWL_STYLE);
        std::cout << ((estilo & WS_HSCROLL) ? 1 : 0) << ' ' << ((estilo & WS_VSCROLL) ? 1 : 0) << '\n';
    } else {
        SendMessageW(janela, WM_HSCROLL, SB_BOTTOM, 0);
        SendMessageW(janela, WM_VSCROLL, SB_BOTTOM, 0);
    }
}

}  // namespace

int main()
{
    // Lines end in "\n" alone, as the test reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    std::string linha;
    while (std::getline(std::cin, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        std::istringstream palavras(linha);
        std::string comando, classe;
        palavras >> comando >> classe;
        if (comando == "le")
            le(classe);
        else if (comando == "conta")
            std::cout << mostradas(classe).size() << '\n';
        else if (comando == "pergunta")
            pergunta();
        else if (comando == "encolhe" || comando == "barras" || comando == "rola")
            mexe(comando, classe, palavras);
        else
            std::cout << "? " << linha << '\n';
        std::cout << ".\n" << std::flush;
    }
}
