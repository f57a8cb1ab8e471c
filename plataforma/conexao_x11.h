// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The application's X connection, and connections of the program's own, for the
// X11 parts of the platform and the start-up.
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <memory>

// An X connection of the program's own, closed when it goes.
struct TFecha_x11 {
    void operator()(xcb_connection_t* conexao) const { xcb_disconnect(conexao); }
};
using TConexao_x11 = std::unique_ptr<xcb_connection_t, TFecha_x11>;

// The X connection of the application, or null on a platform other than X11
// (offscreen, Wayland).
inline xcb_connection_t* conexao_x11()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The root window of the first X screen, which spans every monitor.
inline xcb_window_t raiz_x11(xcb_connection_t* conexao)
{
    return xcb_setup_roots_iterator(xcb_get_setup(conexao)).data->root;
}
