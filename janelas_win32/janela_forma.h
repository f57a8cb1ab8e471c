// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// A top-level Win32 window built from a form's table (formas/forma.h): its
// controls nested as in the form, with their fonts, colours and pictures, laid
// out for the monitor's DPI and again when it changes. What the controls do is
// the program's: it hears of commands by control or menu-item name.
#pragma once

#include "formas/forma.h"
#include "plataforma/plataforma_win32.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TJanela_forma {
public:
    // estilo: WS_POPUP for a borderless window, or the frame and title-bar buttons it has.
    TJanela_forma(const TForma& forma, DWORD estilo, HINSTANCE instancia);
    ~TJanela_forma();
    TJanela_forma(const TJanela_forma&) = delete;
    TJanela_forma& operator=(const TJanela_forma&) = delete;

    HWND janela() const { return janela_; }
    // A button pressed, a picture clicked or a menu item chosen, by its name in the form.
    std::function<void(std::string_view)> ao_comando;
    // The window system asked the window to close (Alt+F4, the title bar).
    std::function<void()> ao_fechar;
    // A left click on the window's own background, outside every control.
    std::function<void()> ao_clicar_fundo;

    void escreve(std::string_view nome, const std::string& texto);
    void escreve(TDisplay display, const std::string& texto);
    // The picture a picture control shows, drawn from its top-left corner.
    void define_figura(std::string_view nome, HBITMAP figura);
    // Shown and brought forward; the first time centred, frame included, on
    // the monitor that holds it, later where the user left it.
    void mostra();

    // The id of a control's child window: its place in the form's table.
    static int id_de(std::size_t indice) { return primeiro_id + static_cast<int>(indice); }
    static constexpr int primeiro_id = 1000;

private:
    static LRESULT CALLBACK procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l);
    static LRESULT CALLBACK procedimento_contentor(HWND janela, UINT mensagem, WPARAM w, LPARAM l);
    LRESULT trata(UINT mensagem, WPARAM w, LPARAM l);
    void cria_controles(HINSTANCE instancia);
    void cria_menu();
    void dispoe(UINT dpi);
    int largura_do_texto(std::size_t indice, HDC dc, HFONT fonte);
    void centra();
    HFONT fonte(std::string_view familia, int pixels);
    int escala(int valor) const { return MulDiv(valor, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI); }
    std::size_t indice_de(std::string_view nome) const;
    const TControle* controle_de(HWND controle) const;
    HBRUSH pincel(TCor cor);
    COLORREF fundo_sob(const TControle& controle) const;
    LRESULT cores(HDC dc, HWND controle);
    void desenha_figura(const DRAWITEMSTRUCT& item);
    void ajusta_fonte_que_cabe(std::size_t indice, const std::wstring& texto);
    void pinta_contentor(HWND contentor, const TControle& controle);
    void ajusta_rolagem();
    void rola(int barra, int para);
    void rola_por_comando(int barra, WORD comando);

    const TForma& forma_;
    HWND janela_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::vector<HWND> controles_;
    std::vector<HBITMAP> figuras_;
    std::vector<int> pixels_atuais_;  // of each control's font, before the DPI's scale
    std::vector<std::string> itens_menu_;  // by command id - primeiro_item
    std::map<std::pair<std::wstring, int>, HFONT> fontes_;
    std::map<TCor, HBRUSH> pinceis_;
    // How far a resizable window made smaller than its content is scrolled.
    POINT rolagem_{};
    bool ajustando_rolagem_ = false;
    bool pressionado_no_fundo_ = false;
    bool ja_mostrada_ = false;
    static constexpr int primeiro_item = 2000;
};
