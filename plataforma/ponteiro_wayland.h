// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The rotor read on a native Wayland session: the pointer locked on the
// measurement window and its relative motion moving a virtual position.
#pragma once

#include "ponteiro_relativo.h"

#include <cstdint>

struct wl_display;
struct wl_pointer;
struct wl_registry;
struct wl_seat;
struct wl_surface;
struct zwp_confined_pointer_v1;
struct zwp_locked_pointer_v1;
struct zwp_pointer_constraints_v1;
struct zwp_relative_pointer_manager_v1;
struct zwp_relative_pointer_v1;

class TPonteiro_wayland {
public:
    // Binds a seat and the two pointer protocols on the connection's default
    // queue: on Qt's, their events come on the user-interface thread.
    explicit TPonteiro_wayland(wl_display* display);
    ~TPonteiro_wayland();
    TPonteiro_wayland(const TPonteiro_wayland&) = delete;
    TPonteiro_wayland& operator=(const TPonteiro_wayland&) = delete;

    // The compositor offers a seat, pointer locks and relative motion.
    bool disponivel() const;

    // Asks for a persistent lock on the surface and starts the virtual
    // position; the compositor turns the lock on when it sees fit.
    void prende(wl_surface* superficie);
    void solta();
    // Keeps the pointer within the surface (nullptr: frees it): the compositor
    // turns the confinement on when its window has the focus.
    void confina(wl_surface* superficie);

    TPonteiro_relativo& ponteiro() { return ponteiro_; }

    // What the registry and the seat announce.
    void anuncio(uint32_t nome, const char* interface, uint32_t versao);
    void remocao(uint32_t nome);
    void capacidades(uint32_t capacidades);

private:
    void cria_ponteiro();
    void destroi_ponteiro();
    void cria_trava();
    void destroi_trava();
    void destroi_confinamento();
    void destroi_assento();
    void destroi_restricoes();
    void destroi_gerente_relativo();

    wl_display* display_ = nullptr;
    wl_registry* registro_ = nullptr;
    wl_seat* assento_ = nullptr;
    bool assento_com_ponteiro_ = false;
    wl_pointer* ponteiro_seat_ = nullptr;
    zwp_pointer_constraints_v1* restricoes_ = nullptr;
    zwp_relative_pointer_manager_v1* gerente_relativo_ = nullptr;
    zwp_relative_pointer_v1* relativo_ = nullptr;
    zwp_locked_pointer_v1* trava_ = nullptr;
    zwp_confined_pointer_v1* confinamento_ = nullptr;
    wl_surface* superficie_ = nullptr;  // where a lock is wanted, while measuring
    // The registry's names of the globals bound, to know which one goes.
    uint32_t nome_assento_ = 0;
    uint32_t nome_restricoes_ = 0;
    uint32_t nome_gerente_relativo_ = 0;
    TPonteiro_relativo ponteiro_;
};
