// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "janela_forma.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

// The child windows that hold others (panels, boxes, group boxes) paint
// themselves and pass what their children tell the window on to it.
const wchar_t classe_contentor[] = L"Ventara.Contentor";
// The program's icon, under this name in its resources.
const wchar_t nome_icone[] = L"VENTARA";

COLORREF cor_windows(TCor cor)
{
    return RGB((cor >> 16) & 0xFF, (cor >> 8) & 0xFF, cor & 0xFF);
}

TCor cor_ventara(COLORREF cor)
{
    return (TCor{GetRValue(cor)} << 16) | (TCor{GetGValue(cor)} << 8) | GetBValue(cor);
}

void registra(const wchar_t* nome, WNDPROC procedimento, HINSTANCE instancia, HBRUSH fundo)
{
    WNDCLASSEXW classe{};
    if (GetClassInfoExW(instancia, nome, &classe))
        return;
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedimento;
    classe.hInstance = instancia;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hIcon = LoadIconW(instancia, nome_icone);
    classe.hbrBackground = fundo;
    classe.lpszClassName = nome;
    if (!RegisterClassExW(&classe))
        throw std::runtime_error("Não foi possível registrar a classe de janela.");
}

}  // namespace

TJanela_forma::TJanela_forma(const TForma& forma, DWORD estilo, HINSTANCE instancia) : forma_(forma)
{
    const std::wstring classe = largo(forma.classe);
    registra(classe.c_str(), procedimento, instancia,
             forma.fundo ? nullptr : GetSysColorBrush(COLOR_BTNFACE));
    registra(classe_contentor, procedimento_contentor, instancia, nullptr);
    janela_ = CreateWindowExW(0, classe.c_str(), largo(forma.titulo).c_str(), estilo, CW_USEDEFAULT,
                              CW_USEDEFAULT, forma.largura, forma.altura, nullptr, nullptr, instancia, this);
    if (!janela_)
        throw std::runtime_error("Não foi possível criar a janela.");
    cria_menu();
    cria_controles(instancia);
    dispoe(GetDpiForWindow(janela_));
}

TJanela_forma::~TJanela_forma()
{
    // The menu bar goes with the window.
    DestroyWindow(janela_);
    for (const auto& [chave, fonte] : fontes_)
        DeleteObject(fonte);
    for (const auto& [cor, pincel] : pinceis_)
        DeleteObject(pincel);
}

void TJanela_forma::cria_menu()
{
    if (forma_.menu.empty())
        return;
    HMENU barra = CreateMenu();
    for (const TMenu& menu : forma_.menu) {
        HMENU lista = CreatePopupMenu();
        for (const TItem_menu& item : menu.itens) {
            if (item.texto.empty()) {
                AppendMenuW(lista, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            AppendMenuW(lista, MF_STRING, primeiro_item + itens_menu_.size(), largo(item.texto).c_str());
            itens_menu_.emplace_back(item.nome);
        }
        AppendMenuW(barra, MF_POPUP, reinterpret_cast<UINT_PTR>(lista), largo(menu.titulo).c_str());
    }
    SetMenu(janela_, barra);
}

void TJanela_forma::cria_controles(HINSTANCE instancia)
{
    using enum TTipo_controle;
    for (std::size_t i = 0; i < forma_.controles.size(); ++i) {
        const TControle& c = forma_.controles[i];
        const wchar_t* classe = L"STATIC";
        DWORD estilo = WS_CHILD | WS_VISIBLE;
        DWORD estendido = 0;
        switch (c.tipo) {
        case painel:
        case moldura:
        case grupo:
            classe = classe_contentor;
            estilo |= WS_CLIPSIBLINGS;
            // Tab and the mnemonics reach the controls inside.
            estendido = WS_EX_CONTROLPARENT;
            break;
        case mostrador: estilo |= SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX; break;
        case legenda: estilo |= SS_LEFTNOWORDWRAP | SS_NOPREFIX; break;
        case paragrafo: estilo |= SS_LEFT | SS_NOPREFIX; break;
        case figura: estilo |= SS_OWNERDRAW | SS_NOTIFY; break;
        case botao:
            classe = L"BUTTON";
            estilo |= BS_PUSHBUTTON | WS_TABSTOP;
            break;
        case edicao:
            classe = L"EDIT";
            estilo |= ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
            estendido = WS_EX_CLIENTEDGE;
            break;
        }
        HWND pai = c.pai < 0 ? janela_ : controles_[static_cast<std::size_t>(c.pai)];
        HWND controle =
            CreateWindowExW(estendido, classe, largo(c.texto).c_str(), estilo, 0, 0, 0, 0, pai,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_de(i))), instancia, nullptr);
        if (!controle)
            throw std::runtime_error("Não foi possível criar os controles da janela.");
        controles_.push_back(controle);
        pixels_atuais_.push_back(c.pixels);
    }
    figuras_.assign(controles_.size(), nullptr);
}

// A caption takes the width of its text in the font that stands in for the designed one.
int TJanela_forma::largura_do_texto(std::size_t indice, HDC dc, HFONT fonte)
{
    const int n = GetWindowTextLengthW(controles_[indice]);
    std::wstring texto(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(controles_[indice], texto.data(), n + 1);
    SIZE tamanho{};
    HGDIOBJ antes = SelectObject(dc, fonte);
    GetTextExtentPoint32W(dc, texto.c_str(), n, &tamanho);
    SelectObject(dc, antes);
    return tamanho.cx;
}

// Every box, font and the window's own size in the pixels of the monitor's DPI.
void TJanela_forma::dispoe(UINT dpi)
{
    dpi_ = dpi;
    HDC dc = GetDC(janela_);
    for (std::size_t i = 0; i < controles_.size(); ++i) {
        const TControle& c = forma_.controles[i];
        const TCaixa origem = c.pai < 0 ? TCaixa{} : forma_.controles[static_cast<std::size_t>(c.pai)].caixa;
        HFONT f = fonte(c.familia, escala(pixels_atuais_[i]));
        const int largura =
            c.tipo == TTipo_controle::legenda ? largura_do_texto(i, dc, f) : escala(c.caixa.largura);
        const POINT desvio = c.pai < 0 ? rolagem_ : POINT{};
        SetWindowPos(controles_[i], nullptr, escala(c.caixa.x - origem.x) - desvio.x,
                     escala(c.caixa.y - origem.y) - desvio.y, largura, escala(c.caixa.altura),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controles_[i], WM_SETFONT, reinterpret_cast<WPARAM>(f), TRUE);
    }
    ReleaseDC(janela_, dc);
    const auto estilo = static_cast<DWORD>(GetWindowLongPtrW(janela_, GWL_STYLE));
    const auto estendido = static_cast<DWORD>(GetWindowLongPtrW(janela_, GWL_EXSTYLE));
    RECT caixa{0, 0, escala(forma_.largura), escala(forma_.altura)};
    AdjustWindowRectExForDpi(&caixa, estilo, GetMenu(janela_) != nullptr, estendido, dpi);
    SetWindowPos(janela_, nullptr, 0, 0, caixa.right - caixa.left, caixa.bottom - caixa.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ajusta_rolagem();
}

// A window the user may resize keeps its content's size: made smaller, it
// scrolls to the rest of it; made larger, the rest is plain background.
void TJanela_forma::ajusta_rolagem()
{
    const auto estilo = static_cast<DWORD>(GetWindowLongPtrW(janela_, GWL_STYLE));
    if (!(estilo & WS_THICKFRAME) || ajustando_rolagem_)
        return;
    ajustando_rolagem_ = true;
    int largura = 0, altura = 0;
    for (const TControle& c : forma_.controles)
        if (c.pai < 0) {
            largura = std::max(largura, escala(c.caixa.x + c.caixa.largura));
            altura = std::max(altura, escala(c.caixa.y + c.caixa.altura));
        }
    // The client area as it would be without the bars: each bar that shows
    // takes room from the other direction.
    RECT caixa, moldura{};
    GetWindowRect(janela_, &caixa);
    AdjustWindowRectExForDpi(&moldura, estilo, GetMenu(janela_) != nullptr,
                             static_cast<DWORD>(GetWindowLongPtrW(janela_, GWL_EXSTYLE)), dpi_);
    int visto_x = (caixa.right - caixa.left) - (moldura.right - moldura.left);
    int visto_y = (caixa.bottom - caixa.top) - (moldura.bottom - moldura.top);
    const int barra_x = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_);
    const int barra_y = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi_);
    bool horizontal = largura > visto_x, vertical = altura > visto_y;
    vertical = vertical || (horizontal && altura > visto_y - barra_y);
    horizontal = horizontal || (vertical && largura > visto_x - barra_x);
    if (horizontal)
        visto_y -= barra_y;
    if (vertical)
        visto_x -= barra_x;
    for (const auto& [barra, conteudo, visto] :
         {std::tuple{SB_HORZ, largura, visto_x}, std::tuple{SB_VERT, altura, visto_y}}) {
        SCROLLINFO info{
            sizeof info, SIF_RANGE | SIF_PAGE, 0, conteudo - 1, static_cast<UINT>(std::max(visto, 0)), 0, 0};
        SetScrollInfo(janela_, barra, &info, TRUE);
        rola(barra, barra == SB_HORZ ? rolagem_.x : rolagem_.y);
    }
    ajustando_rolagem_ = false;
}

// Scrolls to that position, as far as the content goes, children and all.
void TJanela_forma::rola(int barra, int para)
{
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, para, 0};
    SetScrollInfo(janela_, barra, &info, TRUE);
    info.fMask = SIF_POS;
    GetScrollInfo(janela_, barra, &info);
    LONG& atual = barra == SB_HORZ ? rolagem_.x : rolagem_.y;
    const int passo = atual - info.nPos;
    atual = info.nPos;
    if (passo != 0)
        ScrollWindowEx(janela_, barra == SB_HORZ ? passo : 0, barra == SB_VERT ? passo : 0, nullptr, nullptr,
                       nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void TJanela_forma::rola_por_comando(int barra, WORD comando)
{
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(janela_, barra, &info);
    const int linha = escala(10);
    switch (comando) {
    case SB_LINEUP: rola(barra, info.nPos - linha); break;
    case SB_LINEDOWN: rola(barra, info.nPos + linha); break;
    case SB_PAGEUP: rola(barra, info.nPos - static_cast<int>(info.nPage)); break;
    case SB_PAGEDOWN: rola(barra, info.nPos + static_cast<int>(info.nPage)); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: rola(barra, info.nTrackPos); break;
    case SB_TOP: rola(barra, info.nMin); break;
    case SB_BOTTOM: rola(barra, info.nMax); break;
    }
}

HFONT TJanela_forma::fonte(std::string_view familia, int pixels)
{
    std::wstring nome = largo(familia);
    // MS Sans Serif is a bitmap font, drawn well at a few sizes only: at 150 %
    // its letters stood apart. Its TrueType twin has its metrics and scales.
    if (nome == L"MS Sans Serif")
        nome = L"Microsoft Sans Serif";
    auto [lugar, nova] = fontes_.try_emplace({nome, pixels}, nullptr);
    if (nova)
        lugar->second =
            CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nome.c_str());
    return lugar->second;
}

std::size_t TJanela_forma::indice_de(std::string_view nome) const
{
    const auto& controles = forma_.controles;
    const auto achado = std::find_if(controles.begin(), controles.end(),
                                     [nome](const TControle& c) { return c.nome == nome; });
    if (achado == controles.end())
        throw std::logic_error("Controle inexistente na janela.");
    return static_cast<std::size_t>(achado - controles.begin());
}

const TControle* TJanela_forma::controle_de(HWND controle) const
{
    const auto achado = std::find(controles_.begin(), controles_.end(), controle);
    return achado == controles_.end()
        ? nullptr
        : &forma_.controles[static_cast<std::size_t>(achado - controles_.begin())];
}

HBRUSH TJanela_forma::pincel(TCor cor)
{
    auto [lugar, novo] = pinceis_.try_emplace(cor, nullptr);
    if (novo)
        lugar->second = CreateSolidBrush(cor_windows(cor));
    return lugar->second;
}

// What shows behind a control that has no background of its own.
COLORREF TJanela_forma::fundo_sob(const TControle& controle) const
{
    if (controle.pai < 0)
        return forma_.fundo ? cor_windows(*forma_.fundo) : GetSysColor(COLOR_BTNFACE);
    const TControle& pai = forma_.controles[static_cast<std::size_t>(controle.pai)];
    if (pai.fundo)
        return cor_windows(*pai.fundo);
    return pai.tipo == TTipo_controle::grupo ? fundo_sob(pai) : GetSysColor(COLOR_BTNFACE);
}

LRESULT TJanela_forma::cores(HDC dc, HWND controle)
{
    const TControle* c = controle_de(controle);
    if (!c)
        return 0;
    SetTextColor(dc, c->cor ? cor_windows(*c->cor) : GetSysColor(COLOR_WINDOWTEXT));
    TCor fundo;
    if (c->fundo) {
        fundo = *c->fundo;
    } else if (c->tipo == TTipo_controle::edicao) {
        fundo = cor_ventara(GetSysColor(COLOR_WINDOW));
    } else {
        fundo = cor_ventara(fundo_sob(*c));
        SetBkMode(dc, TRANSPARENT);
    }
    SetBkColor(dc, cor_windows(fundo));
    return reinterpret_cast<LRESULT>(pincel(fundo));
}

void TJanela_forma::pinta_contentor(HWND contentor, const TControle& controle)
{
    PAINTSTRUCT pintura;
    HDC dc = BeginPaint(contentor, &pintura);
    RECT caixa;
    GetClientRect(contentor, &caixa);
    const TCor fundo = controle.fundo            ? *controle.fundo
        : controle.tipo == TTipo_controle::grupo ? cor_ventara(fundo_sob(controle))
                                                 : cor_ventara(GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &caixa, pincel(fundo));
    switch (controle.tipo) {
    case TTipo_controle::painel: DrawEdge(dc, &caixa, BDR_RAISEDINNER, BF_RECT); break;
    case TTipo_controle::moldura: DrawEdge(dc, &caixa, EDGE_ETCHED, BF_RECT); break;
    default: {
        // The frame runs through the middle of the caption's line; the caption interrupts it.
        SelectObject(dc, fonte(controle.familia, escala(controle.pixels)));
        TEXTMETRICW metricas;
        GetTextMetricsW(dc, &metricas);
        RECT moldura = caixa;
        moldura.top = metricas.tmHeight / 2;
        DrawEdge(dc, &moldura, EDGE_ETCHED, BF_RECT);
        const std::wstring titulo = largo(controle.texto);
        RECT legenda{escala(7), 0, caixa.right, metricas.tmHeight};
        DrawTextW(dc, titulo.c_str(), -1, &legenda, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        InflateRect(&legenda, escala(1), 0);
        SetBkColor(dc, cor_windows(fundo));
        SetTextColor(dc, controle.cor ? cor_windows(*controle.cor) : GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(dc, titulo.c_str(), -1, &legenda, DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
        break;
    }
    }
    EndPaint(contentor, &pintura);
}

void TJanela_forma::desenha_figura(const DRAWITEMSTRUCT& item)
{
    const TControle* c = controle_de(item.hwndItem);
    if (!c)
        return;
    FillRect(item.hDC, &item.rcItem, pincel(cor_ventara(fundo_sob(*c))));
    HBITMAP figura = figuras_[static_cast<std::size_t>(c - forma_.controles.data())];
    if (!figura)
        return;
    BITMAP dados;
    GetObjectW(figura, sizeof dados, &dados);
    HDC memoria = CreateCompatibleDC(item.hDC);
    HGDIOBJ antes = SelectObject(memoria, figura);
    SetStretchBltMode(item.hDC, HALFTONE);
    StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, escala(dados.bmWidth), escala(dados.bmHeight),
               memoria, 0, 0, dados.bmWidth, dados.bmHeight, SRCCOPY);
    SelectObject(memoria, antes);
    DeleteDC(memoria);
}

// The whole text in the width of the box, in the designed font or the largest
// smaller one that holds it.
void TJanela_forma::ajusta_fonte_que_cabe(std::size_t indice, const std::wstring& texto)
{
    const TControle& c = forma_.controles[indice];
    HWND campo = controles_[indice];
    RECT area;
    SendMessageW(campo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    HDC dc = GetDC(campo);
    const int pixels = tamanho_que_cabe(c.pixels, [&](int tentado) {
        SelectObject(dc, fonte(c.familia, escala(tentado)));
        SIZE tamanho{};
        GetTextExtentPoint32W(dc, texto.c_str(), static_cast<int>(texto.size()), &tamanho);
        // One pixel more for the text cursor.
        return tamanho.cx + 1 <= area.right - area.left;
    });
    ReleaseDC(campo, dc);
    if (pixels == pixels_atuais_[indice])
        return;
    pixels_atuais_[indice] = pixels;
    SendMessageW(campo, WM_SETFONT, reinterpret_cast<WPARAM>(fonte(c.familia, escala(pixels))), TRUE);
}

void TJanela_forma::escreve(std::string_view nome, const std::string& texto)
{
    const std::size_t i = indice_de(nome);
    const std::wstring novo = largo(texto);
    if (forma_.controles[i].tipo == TTipo_controle::edicao) {
        // The same text again would lose the user's cursor and selection.
        const int n = GetWindowTextLengthW(controles_[i]);
        std::wstring atual(static_cast<std::size_t>(n) + 1, L'\0');
        GetWindowTextW(controles_[i], atual.data(), n + 1);
        atual.resize(static_cast<std::size_t>(n));
        if (atual == novo)
            return;
        ajusta_fonte_que_cabe(i, novo);
    }
    SetWindowTextW(controles_[i], novo.c_str());
    if (forma_.controles[i].tipo == TTipo_controle::legenda) {
        HDC dc = GetDC(controles_[i]);
        const int largura =
            largura_do_texto(i, dc, fonte(forma_.controles[i].familia, escala(pixels_atuais_[i])));
        ReleaseDC(controles_[i], dc);
        SetWindowPos(controles_[i], nullptr, 0, 0, largura, escala(forma_.controles[i].caixa.altura),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TJanela_forma::escreve(TDisplay display, const std::string& texto)
{
    const auto& controles = forma_.controles;
    const auto achado = std::find_if(controles.begin(), controles.end(),
                                     [display](const TControle& c) { return c.display == display; });
    if (achado == controles.end())
        throw std::logic_error("Mostrador inexistente na janela.");
    escreve(achado->nome, texto);
}

void TJanela_forma::define_figura(std::string_view nome, HBITMAP figura)
{
    const std::size_t i = indice_de(nome);
    figuras_[i] = figura;
    InvalidateRect(controles_[i], nullptr, TRUE);
}

void TJanela_forma::mostra()
{
    if (!ja_mostrada_)
        centra();
    ja_mostrada_ = true;
    ShowWindow(janela_, IsIconic(janela_) ? SW_RESTORE : SW_SHOW);
    // Already shown, it is raised above the window that asked for it.
    BringWindowToTop(janela_);
    SetForegroundWindow(janela_);
}

void TJanela_forma::centra()
{
    RECT caixa;
    GetWindowRect(janela_, &caixa);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(janela_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& tela = monitor.rcMonitor;
    const int largura = caixa.right - caixa.left;
    const int altura = caixa.bottom - caixa.top;
    SetWindowPos(janela_, nullptr, tela.left + std::max(0L, (tela.right - tela.left - largura) / 2),
                 tela.top + std::max(0L, (tela.bottom - tela.top - altura) / 2), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TJanela_forma::procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l)
{
    if (mensagem == WM_NCCREATE) {
        auto* criada = reinterpret_cast<CREATESTRUCTW*>(l);
        auto* esta = static_cast<TJanela_forma*>(criada->lpCreateParams);
        esta->janela_ = janela;
        SetWindowLongPtrW(janela, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(esta));
    }
    auto* esta = reinterpret_cast<TJanela_forma*>(GetWindowLongPtrW(janela, GWLP_USERDATA));
    return esta ? esta->trata(mensagem, w, l) : DefWindowProcW(janela, mensagem, w, l);
}

LRESULT CALLBACK TJanela_forma::procedimento_contentor(HWND janela, UINT mensagem, WPARAM w, LPARAM l)
{
    HWND raiz = GetAncestor(janela, GA_ROOT);
    auto* forma = reinterpret_cast<TJanela_forma*>(GetWindowLongPtrW(raiz, GWLP_USERDATA));
    switch (mensagem) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_DRAWITEM: return SendMessageW(raiz, mensagem, w, l);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
        if (const TControle* controle = forma ? forma->controle_de(janela) : nullptr) {
            forma->pinta_contentor(janela, *controle);
            return 0;
        }
        break;
    }
    return DefWindowProcW(janela, mensagem, w, l);
}

LRESULT TJanela_forma::trata(UINT mensagem, WPARAM w, LPARAM l)
{
    switch (mensagem) {
    case WM_COMMAND: {
        const int id = LOWORD(w);
        if (l == 0 && id >= primeiro_item && id < primeiro_item + static_cast<int>(itens_menu_.size())) {
            if (ao_comando)
                ao_comando(itens_menu_[static_cast<std::size_t>(id - primeiro_item)]);
            return 0;
        }
        // Enter, as the dialog manager gives it, presses the focused button.
        HWND origem = id == IDOK ? GetFocus() : reinterpret_cast<HWND>(l);
        const TControle* c = controle_de(origem);
        const bool clique = c
            && ((c->tipo == TTipo_controle::botao && (id == IDOK || HIWORD(w) == BN_CLICKED))
                || (c->tipo == TTipo_controle::figura && HIWORD(w) == STN_CLICKED));
        if (clique && ao_comando)
            ao_comando(c->nome);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: return cores(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
    case WM_DRAWITEM: desenha_figura(*reinterpret_cast<const DRAWITEMSTRUCT*>(l)); return TRUE;
    case WM_ERASEBKGND:
        if (forma_.fundo) {
            RECT caixa;
            GetClientRect(janela_, &caixa);
            FillRect(reinterpret_cast<HDC>(w), &caixa, pincel(*forma_.fundo));
            return 1;
        }
        break;
    case WM_CLOSE:
        if (ao_fechar)
            ao_fechar();
        return 0;
    // A click is a press and a release both on the background.
    case WM_LBUTTONDOWN: pressionado_no_fundo_ = true; return 0;
    case WM_LBUTTONUP:
        if (std::exchange(pressionado_no_fundo_, false) && ao_clicar_fundo)
            ao_clicar_fundo();
        return 0;
    case WM_SIZE: ajusta_rolagem(); return 0;
    case WM_HSCROLL: rola_por_comando(SB_HORZ, LOWORD(w)); return 0;
    case WM_VSCROLL: rola_por_comando(SB_VERT, LOWORD(w)); return 0;
    case WM_DPICHANGED: {
        dispoe(HIWORD(w));
        const RECT& sugerida = *reinterpret_cast<const RECT*>(l);
        SetWindowPos(janela_, nullptr, sugerida.left, sugerida.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return 0;
    }
    }
    return DefWindowProcW(janela_, mensagem, w, l);
}
