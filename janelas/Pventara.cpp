// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// Start-up: the one instance of the session, the application object and its
// title, the three windows in their order, then the event loop.
#include "Uprincipal.h"
#include "Usobre.h"
#include "Uventara.h"
#include "aplicacao.h"
#include "instancia_unica.h"
#include "mostra_janela.h"
#include "plataforma/escolhe_plataforma.h"

#include <QEvent>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// A later start ends here: with status 0 once the running instance brought its
// window forward, 1 when it did not answer. Where the session cannot be guarded
// the program runs all the same, as it did before.
std::optional<int> fim_de_outra_instancia(const TInstancia_unica& instancia, bool com_nome)
{
    switch (instancia.inicio()) {
    case TInstancia_unica::TInicio::primeira: return std::nullopt;
    case TInstancia_unica::TInicio::outra_mostrada: return 0;
    case TInstancia_unica::TInicio::outra_calada:
        std::fprintf(stderr,
                     "ventara: o Ventara já está aberto nesta sessão, mas não respondeu; feche-o antes de "
                     "abrir outro\n");
        return 1;
    case TInstancia_unica::TInicio::sem_guarda:
        if (com_nome)
            std::fprintf(stderr,
                         "ventara: não foi possível garantir uma só instância nesta sessão; seguindo "
                         "assim mesmo\n");
        return std::nullopt;
    }
    return std::nullopt;
}

// A later start asked for the program: the window in use comes forward, the
// measurement window once the user has entered. On Wayland the compositor lets
// a window take the focus only with that start's activation token, which Qt
// takes from the environment when it activates a window.
void traz_a_frente(const QByteArray& ficha)
{
    if (!ficha.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", ficha);
    QWidget& janela = Form_principal->isVisible() ? static_cast<QWidget&>(*Form_principal) : *Form_entrada;
    janela.setWindowState(janela.windowState() & ~Qt::WindowMinimized);
    mostra_janela(janela);
}

}  // namespace

int main(int argc, char* argv[])
{
    escolhe_plataforma();
    auto sonda = sonda_display();
    if (!sonda)
        return 1;
    // Before the application object: a later start ends without building anything.
    const QByteArray nome = nome_da_instancia(sessao_atual());
    TInstancia_unica instancia(nome, qgetenv("XDG_ACTIVATION_TOKEN"));
    if (const auto fim = fim_de_outra_instancia(instancia, !nome.isEmpty()))
        return *fim;
    TAplicacao aplicacao(argc, argv);
    // Let the probe go only now: an X server with no client left resets, and
    // Qt's own connection could have met it in the middle of that.
    sonda->reset();
    aplicacao.setApplicationName(QStringLiteral("TCC Ventara"));
    aplicacao.setDesktopFileName(QStringLiteral("ventara"));
    // Hiding the entry window must not end the program; closing it does.
    aplicacao.setQuitOnLastWindowClosed(false);

    auto entrada = std::make_unique<TForm_entrada>();
    Form_entrada = entrada.get();
    // The title card is asked for as soon as it is built: the X server maps it
    // while the other windows are built. The event loop draws it, once all
    // three windows exist.
    mostra_janela(*Form_entrada);
    const auto plataforma = cria_plataforma([] { return Form_principal->windowHandle(); });
    auto principal = std::make_unique<TForm_principal>(*plataforma, *plataforma);
    Form_principal = principal.get();
    auto sobre = std::make_unique<TForm_sobre>();
    Form_sobre = sobre.get();
    // Qt polishes every new widget at the event loop's first turn, before it
    // draws anything: the style sheets of the two hidden windows would hold up
    // the title card. Each window is polished as it is first shown instead, as
    // the title card itself was.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    instancia.atende(traz_a_frente);
    return aplicacao.exec();
}
