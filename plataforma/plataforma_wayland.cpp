// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "plataforma_wayland.h"
#include "ponteiro_wayland.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstdint>
#include <limits>

namespace {

// Qt's connection to the compositor (janela nullptr), or a window's surface.
void* recurso_nativo(const char* nome, QWindow* janela = nullptr)
{
    QPlatformNativeInterface* nativo = QGuiApplication::platformNativeInterface();
    if (!nativo)
        return nullptr;
    return janela ? nativo->nativeResourceForWindow(nome, janela)
                  : nativo->nativeResourceForIntegration(nome);
}

wl_surface* superficie(QWindow* janela)
{
    return janela ? static_cast<wl_surface*>(recurso_nativo("surface", janela)) : nullptr;
}

}  // namespace

TPlataforma_wayland::TPlataforma_wayland(QObject* parent)
    : TPlataforma_qt(parent),
      wayland_(std::make_unique<TPonteiro_wayland>(static_cast<wl_display*>(recurso_nativo("wl_display")))),
      sensor_legivel_(wayland_->disponivel())
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TPlataforma_wayland::confina_no_modal);
}

TPlataforma_wayland::~TPlataforma_wayland()
{
    mostra_ponteiro_oculto();
    acompanha_trava();
}

TPosicao TPlataforma_wayland::le_ponteiro()
{
    return wayland_->ponteiro().le();
}

void TPlataforma_wayland::move_ponteiro(TPosicao destino)
{
    wayland_->ponteiro().move(destino);
}

// The virtual pointer of a lock has no screen and no edge.
std::optional<TLinhas_tela> TPlataforma_wayland::linhas_da_tela(TPosicao)
{
    return TLinhas_tela{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
}

// The rotor reaches the program only while the compositor holds the lock.
bool TPlataforma_wayland::sensor_lendo() const
{
    return wayland_->ponteiro().lendo();
}

void TPlataforma_wayland::liga_perda_sensor(std::function<void()> handler)
{
    wayland_->ponteiro().liga_perda(std::move(handler));
}

// A start that is already running shows and hides again in one event: the lock
// follows only what holds once the event is over.
void TPlataforma_wayland::ponteiro_ocultado(bool)
{
    QTimer::singleShot(0, this, &TPlataforma_wayland::acompanha_trava);
}

// The pointer is locked on the measurement window while it is hidden, that is
// while a measurement runs.
void TPlataforma_wayland::acompanha_trava()
{
    if (preso_ == ponteiro_oculto())
        return;
    preso_ = ponteiro_oculto();
    if (preso_)
        wayland_->prende(superficie(janela_medicao_ ? janela_medicao_() : nullptr));
    else
        wayland_->solta();
}

// While measuring, a modal window that takes the focus (the exit question) keeps
// the freed pointer within it: the rotor would drag it over the measurement
// window, and a compositor whose focus follows the mouse (sway) would hand that
// window, blocked by the question, the keyboard and the lock.
void TPlataforma_wayland::confina_no_modal(QWindow* foco)
{
    wayland_->confina(superficie(preso_ && foco && foco == QGuiApplication::modalWindow() ? foco : nullptr));
}
