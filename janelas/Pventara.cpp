// Start-up: the one instance of the session, the application object and its
// title, the three windows in their order, then the event loop.
#include "Uprincipal.h"
#include "Usobre.h"
#include "Uventara.h"
#include "aplicacao.h"
#include "instancia_unica.h"
#include "mostra_janela.h"
#include "plataforma/conexao_x11.h"
#include "plataforma/plataforma_qt.h"

#include <QEvent>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <wayland-client.h>
#include <xcb/xcb.h>

namespace {

using TConexao_wayland = std::unique_ptr<wl_display, void (*)(wl_display*)>;

// The compositor named by WAYLAND_DISPLAY, or none.
TConexao_wayland conecta_wayland()
{
    const QByteArray nome = qgetenv("WAYLAND_DISPLAY");
    // Without a runtime folder a relative name leads nowhere, and the library
    // would print an error of its own.
    if (nome.isEmpty() || (!nome.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")))
        return TConexao_wayland(nullptr, wl_display_disconnect);
    return TConexao_wayland(wl_display_connect(nullptr), wl_display_disconnect);
}

// Whether the Wayland compositor can lock the pointer and report its relative
// motion, the two things the rotor is read through there.
bool wayland_le_o_rotor()
{
    const TConexao_wayland display = conecta_wayland();
    if (!display)
        return false;
    struct TProtocolos {
        bool trava = false;
        bool relativo = false;
    } protocolos;
    static const wl_registry_listener ouvinte = {
        .global =
            [](void* dados, wl_registry*, uint32_t, const char* interface, uint32_t) {
                auto* p = static_cast<TProtocolos*>(dados);
                p->trava |= std::strcmp(interface, "zwp_pointer_constraints_v1") == 0;
                p->relativo |= std::strcmp(interface, "zwp_relative_pointer_manager_v1") == 0;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registro = wl_display_get_registry(display.get());
    wl_registry_add_listener(registro, &ouvinte, &protocolos);
    const bool respondeu = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registro);
    return respondeu && protocolos.trava && protocolos.relativo;
}

// The platform is chosen here rather than by Qt: native Wayland only where the
// compositor lets the rotor be read, X11 (XWayland there) everywhere else.
// A platform the user chose stays.
void escolhe_plataforma()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    qputenv("QT_QPA_PLATFORM", wayland_le_o_rotor() ? "wayland" : "xcb");
}

// Qt aborts when it cannot reach the display of its platform; say why and
// leave instead. The X connection is empty on any platform but X11.
std::optional<TConexao_x11> sonda_display()
{
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.startsWith("wayland")) {
        if (conecta_wayland())
            return TConexao_x11();
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "ventara: nenhum display Wayland para abrir (WAYLAND_DISPLAY=%s); o Ventara precisa de "
                     "uma sessão X11 ou Wayland\n",
                     display.isEmpty() ? "<não definido>" : display.constData());
        return std::nullopt;
    }
    if (!plataforma.isEmpty() && !plataforma.startsWith("xcb"))
        return TConexao_x11();
    TConexao_x11 conexao(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(conexao.get()) == 0)
        return conexao;
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(
        stderr,
        "ventara: nenhum display X para abrir (DISPLAY=%s); o Ventara precisa de uma sessão X11 ou Wayland\n",
        display.isEmpty() ? "<não definido>" : display.constData());
    return std::nullopt;
}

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
    TPlataforma_qt plataforma;
    auto principal = std::make_unique<TForm_principal>(plataforma, plataforma);
    Form_principal = principal.get();
    plataforma.define_janela_medicao([janela = principal.get()] { return janela->windowHandle(); });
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
