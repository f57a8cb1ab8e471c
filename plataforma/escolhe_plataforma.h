// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The one place that says which desktop platform the program runs on: Qt's
// platform chosen and its display probed before the application object exists,
// then the measurement's platform built for the one Qt runs on.
#pragma once

#include "conexao_x11.h"
#include "plataforma_qt.h"

#include <functional>
#include <memory>
#include <optional>

class QWindow;

// Native Wayland only where the compositor lets the rotor be read, X11
// (XWayland there) everywhere else; a platform the user chose stays. Sets
// QT_QPA_PLATFORM, so it runs before the application object.
void escolhe_plataforma();

// Qt aborts when it cannot reach the display of its platform: none when it
// cannot, after saying why on stderr. On X11 the probe's connection is held
// until Qt has its own; on any other platform it is empty.
std::optional<TConexao_x11> sonda_display();

// The measurement's platform for the Qt platform the application runs on.
// `janela_medicao` gives the window the pointer is locked on while measuring,
// where the desktop locks it.
std::unique_ptr<TPlataforma_qt> cria_plataforma(std::function<QWindow*()> janela_medicao);
