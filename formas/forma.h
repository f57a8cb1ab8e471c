// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The three windows as their Designer forms (janelas/*.ui) lay them out, in a
// table that formas/gera_formas.py writes at build time: the Win32 program
// builds its windows from it, and a Qt test checks it against the Qt windows.
// Standard C++, with texts in UTF-8.
#pragma once

#include "medicao/medicao.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class TTipo_controle {
    painel,  // a raised panel in the button face
    moldura,  // a box with a sunken edge
    grupo,  // a group box and its caption
    mostrador,  // a display the measurement writes, text centred
    legenda,  // a caption on one line
    paragrafo,  // a caption that wraps at its width
    botao,
    edicao,
    figura,
};

struct TCaixa {
    int x = 0;
    int y = 0;
    int largura = 0;
    int altura = 0;
};

// A colour as 0xRRGGBB.
using TCor = std::uint32_t;

struct TControle {
    std::string_view nome;
    TTipo_controle tipo;
    int pai;  // index of the control that holds it in the same form; -1 for the window itself
    TCaixa caixa;  // in the window's client area
    std::string_view texto;  // with & before a mnemonic; a picture's is its accessible name
    std::string_view familia;
    int pixels;  // the font's height in pixels
    std::optional<TCor> cor;  // none: the system's window-text colour
    std::optional<TCor> fundo;  // none: what lies beneath shows through
    std::optional<TDisplay> display;
};

struct TItem_menu {
    std::string_view nome;
    std::string_view texto;  // empty for a separator
};

struct TMenu {
    std::string_view nome;
    std::string_view titulo;
    std::span<const TItem_menu> itens;
};

struct TForma {
    std::string_view classe;  // the form's class, e.g. TForm_principal
    std::string_view titulo;
    int largura;  // of the client area
    int altura;
    std::optional<TCor> fundo;  // none: the system's colour of its kind
    std::string_view familia;  // the window's own font
    int pixels;
    std::span<const TControle> controles;  // every holder before what it holds
    std::span<const TMenu> menu;  // empty: no menu bar
};

extern const TForma forma_principal;
extern const TForma forma_sobre;
extern const TForma forma_entrada;
