// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The Windows program: the title card, the measurement window and the About
// window built from the forms' table, the measurement session on the Win32
// platform, and the message loop. The windows only pass commands to the
// session and write its texts; the rules are all in medicao/.
#include "janela_forma.h"

#include "medicao/sessao.h"
#include "plataforma/plataforma_win32.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

const wchar_t titulo_aplicacao[] = L"TCC Ventara";

// What a handler raises is shown to the user and the program goes on: nothing
// may unwind through the window procedures of the system.
template <typename Corpo>
void protege(Corpo&& corpo)
{
    try {
        std::forward<Corpo>(corpo)();
    } catch (const std::exception& erro) {
        MessageBoxW(nullptr, largo(erro.what()).c_str(), titulo_aplicacao, MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBoxW(nullptr, L"Erro desconhecido.", titulo_aplicacao, MB_OK | MB_ICONERROR);
    }
}

HBITMAP le_figura(HINSTANCE instancia, const wchar_t* nome)
{
    return static_cast<HBITMAP>(LoadImageW(instancia, nome, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

class TVentara final : private TDisplays {
public:
    explicit TVentara(HINSTANCE instancia);
    ~TVentara() override;
    TVentara(const TVentara&) = delete;
    TVentara& operator=(const TVentara&) = delete;

    int executa();

private:
    void escreve(TDisplay display, const std::string& texto) override;
    void comando_entrada(std::string_view nome);
    void comando_principal(std::string_view nome);
    void btn_inicia_medicaoClick();
    void sai_se_confirmar();

    TPlataforma_win32 plataforma_;
    TJanela_forma entrada_;
    TJanela_forma principal_;
    TJanela_forma sobre_;
    TSessao_medicao sessao_;
    std::vector<HBITMAP> figuras_;
};

// The title card borderless; the measurement window with a title bar and no
// buttons on it; the About window a common one, left open beside the others.
TVentara::TVentara(HINSTANCE instancia)
    : entrada_(forma_entrada, WS_POPUP, instancia),
      principal_(forma_principal, WS_OVERLAPPED | WS_CAPTION, instancia),
      sobre_(forma_sobre, WS_OVERLAPPEDWINDOW, instancia),
      sessao_(estado_medicao, plataforma_, plataforma_, *this)
{
    const std::pair<TJanela_forma*, std::pair<const char*, const wchar_t*>> figuras[] = {
        {&entrada_, {"Image1", L"TITULO"}},
        {&entrada_, {"Image2", L"ENTRAR"}},
        {&entrada_, {"Image3", L"SENSOR"}},
        {&sobre_, {"Image1", L"RODA"}},
    };
    for (const auto& [janela, figura] : figuras) {
        figuras_.push_back(le_figura(instancia, figura.second));
        janela->define_figura(figura.first, figuras_.back());
    }
    // The form keeps a number for Designer; the build gives the real one.
    sobre_.escreve("Version", "Versão - " VENTARA_VERSAO);
    sobre_.escreve("Label4", "Desenvolvido em Win32");

    entrada_.ao_comando = [this](std::string_view nome) { protege([&] { comando_entrada(nome); }); };
    // The title card is the program's main window: closing it ends the program.
    entrada_.ao_fechar = [] { PostQuitMessage(0); };
    principal_.ao_comando = [this](std::string_view nome) { protege([&] { comando_principal(nome); }); };
    principal_.ao_fechar = [this] { protege([this] { sai_se_confirmar(); }); };
    principal_.ao_clicar_fundo = [this] { protege([this] { sai_se_confirmar(); }); };
    sobre_.ao_comando = [this](std::string_view nome) {
        if (nome == "BitBtn1")
            ShowWindow(sobre_.janela(), SW_HIDE);
    };
    sobre_.ao_fechar = [this] { ShowWindow(sobre_.janela(), SW_HIDE); };
    plataforma_.liga_timer(TTimer::Timer1, [this] { protege([this] { sessao_.Timer1Timer(); }); });
    plataforma_.liga_timer(TTimer::Timer2, [this] { protege([this] { sessao_.Timer2Timer(); }); });
}

// The platform outlives the windows: nothing of it may call a destroyed one.
TVentara::~TVentara()
{
    plataforma_.liga_timer(TTimer::Timer1, {});
    plataforma_.liga_timer(TTimer::Timer2, {});
    for (HBITMAP figura : figuras_)
        DeleteObject(figura);
}

void TVentara::escreve(TDisplay display, const std::string& texto)
{
    principal_.escreve(display, texto);
}

void TVentara::comando_entrada(std::string_view nome)
{
    if (nome != "Image2")
        return;
    ShowWindow(entrada_.janela(), SW_HIDE);
    principal_.mostra();
}

void TVentara::comando_principal(std::string_view nome)
{
    if (nome == "btn_inicia_medicao" || nome == "IniciarMedio1")
        btn_inicia_medicaoClick();
    else if (nome == "btn_parar_medicao" || nome == "PararMedio1")
        sessao_.btn_parar_medicaoClick();
    else if (nome == "Button3" || nome == "Sair1")
        sai_se_confirmar();
    else if (nome == "Sobre1")
        // One About window, brought forward however often it is asked for.
        sobre_.mostra();
}

void TVentara::btn_inicia_medicaoClick()
{
    if (sessao_.btn_inicia_medicaoClick() == TSessao_medicao::TInicio::medindo)
        return;
    MessageBoxW(principal_.janela(),
                L"Nesta sessão o Ventara não consegue ler o vento: o sistema não entrega ao programa os "
                L"movimentos do mouse do sensor.",
                titulo_aplicacao, MB_OK | MB_ICONWARNING);
}

// The question keeps its English buttons in any language of the system; the
// timers go on ticking inside its loop. The measurement is not stopped first:
// it ends with the process.
void TVentara::sai_se_confirmar()
{
    const int resposta =
        MessageBoxExW(principal_.janela(), L"Deseja encerrar o aplicativo e sair?", L"Confirm",
                      MB_YESNO | MB_ICONQUESTION, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (resposta != IDYES)
        return;
    ShowWindow(principal_.janela(), SW_HIDE);
    PostQuitMessage(0);
}

int TVentara::executa()
{
    entrada_.mostra();
    MSG mensagem;
    while (GetMessageW(&mensagem, nullptr, 0, 0) > 0) {
        // Tab, Enter and the buttons' mnemonics, as in a dialog.
        HWND ativa = GetActiveWindow();
        if (ativa && IsDialogMessageW(ativa, &mensagem))
            continue;
        TranslateMessage(&mensagem);
        DispatchMessageW(&mensagem);
    }
    return static_cast<int>(mensagem.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instancia, HINSTANCE, PWSTR, int)
{
    try {
        TVentara ventara(instancia);
        return ventara.executa();
    } catch (const std::exception& erro) {
        MessageBoxW(nullptr, largo(erro.what()).c_str(), titulo_aplicacao, MB_OK | MB_ICONERROR);
        return 1;
    }
}
