// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "escolhe_plataforma.h"
#include "plataforma_wayland.h"
#include "plataforma_x11.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

#include <wayland-client.h>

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

}  // namespace

// The platform is chosen here rather than by Qt, which would take Wayland
// wherever a compositor answers, even one through which the rotor cannot be read.
void escolhe_plataforma()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    qputenv("QT_QPA_PLATFORM", wayland_le_o_rotor() ? "wayland" : "xcb");
}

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

// Every Qt platform but Wayland gets the X11 one, which reads and moves Qt's own
// pointer where there is no X connection, as offscreen.
std::unique_ptr<TPlataforma_qt> cria_plataforma(std::function<QWindow*()> janela_medicao)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return std::make_unique<TPlataforma_x11>();
    auto wayland = std::make_unique<TPlataforma_wayland>();
    wayland->define_janela_medicao(std::move(janela_medicao));
    return wayland;
}
