// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "compositor_falso.h"

#include "pointer-constraints-unstable-v1-server-protocol.h"
#include "relative-pointer-unstable-v1-server-protocol.h"

#include <wayland-server.h>

#include <sys/socket.h>

#include <algorithm>
#include <future>

namespace {

using TEstado = TCompositor_falso::TEstado;

TEstado* estado(wl_resource* recurso)
{
    return static_cast<TEstado*>(wl_resource_get_user_data(recurso));
}

void destroi(wl_client*, wl_resource* recurso)
{
    wl_resource_destroy(recurso);
}

void esquece(wl_resource* recurso)
{
    for (auto* lista : {&estado(recurso)->assentos, &estado(recurso)->travas, &estado(recurso)->relativos})
        lista->erase(std::remove(lista->begin(), lista->end(), recurso), lista->end());
}

// A new object of the request's version, whose requests `implementacao` answers;
// with `lista`, kept there while it lives.
wl_resource* cria(wl_client* cliente, wl_resource* pai, const wl_interface* interface, uint32_t id,
                  const void* implementacao, std::vector<wl_resource*> TEstado::*lista = nullptr)
{
    wl_resource* recurso = wl_resource_create(cliente, interface, wl_resource_get_version(pai), id);
    wl_resource_set_implementation(recurso, implementacao, wl_resource_get_user_data(pai),
                                   lista ? &esquece : nullptr);
    if (lista)
        (estado(pai)->*lista).push_back(recurso);
    return recurso;
}

// Surfaces are only locked on here: nothing is drawn on them.
const struct wl_surface_interface implementacao_superficie = [] {
    struct wl_surface_interface implementacao {};
    implementacao.destroy = destroi;
    return implementacao;
}();

const struct wl_compositor_interface implementacao_compositor = {
    .create_surface =
        [](wl_client* cliente, wl_resource* recurso, uint32_t id) {
            cria(cliente, recurso, &wl_surface_interface, id, &implementacao_superficie);
        },
    .create_region = nullptr,
};

const struct wl_pointer_interface implementacao_ponteiro = {
    .set_cursor = [](wl_client*, wl_resource*, uint32_t, wl_resource*, int32_t, int32_t) {},
    .release = destroi,
};

void envia_capacidades(wl_resource* assento)
{
    wl_seat_send_capabilities(assento, estado(assento)->com_ponteiro ? WL_SEAT_CAPABILITY_POINTER : 0);
}

const struct wl_seat_interface implementacao_assento = {
    .get_pointer =
        [](wl_client* cliente, wl_resource* recurso, uint32_t id) {
            cria(cliente, recurso, &wl_pointer_interface, id, &implementacao_ponteiro);
        },
    .get_keyboard = nullptr,
    .get_touch = nullptr,
    .release = destroi,
};

const struct zwp_locked_pointer_v1_interface implementacao_trava = {
    .destroy = destroi,
    .set_cursor_position_hint = [](wl_client*, wl_resource*, wl_fixed_t, wl_fixed_t) {},
    .set_region = [](wl_client*, wl_resource*, wl_resource*) {},
};

const struct zwp_confined_pointer_v1_interface implementacao_confinamento = {
    .destroy = destroi,
    .set_region = [](wl_client*, wl_resource*, wl_resource*) {},
};

const struct zwp_pointer_constraints_v1_interface implementacao_restricoes = {
    .destroy = destroi,
    .lock_pointer =
        [](wl_client* cliente, wl_resource* recurso, uint32_t id, wl_resource*, wl_resource*, wl_resource*,
           uint32_t) {
            ++estado(recurso)->travas_pedidas;
            cria(cliente, recurso, &zwp_locked_pointer_v1_interface, id, &implementacao_trava,
                 &TEstado::travas);
        },
    .confine_pointer =
        [](wl_client* cliente, wl_resource* recurso, uint32_t id, wl_resource*, wl_resource*, wl_resource*,
           uint32_t) {
            cria(cliente, recurso, &zwp_confined_pointer_v1_interface, id, &implementacao_confinamento);
        },
};

const struct zwp_relative_pointer_v1_interface implementacao_relativo = {.destroy = destroi};

const struct zwp_relative_pointer_manager_v1_interface implementacao_gerente_relativo = {
    .destroy = destroi,
    .get_relative_pointer =
        [](wl_client* cliente, wl_resource* recurso, uint32_t id, wl_resource*) {
            cria(cliente, recurso, &zwp_relative_pointer_v1_interface, id, &implementacao_relativo,
                 &TEstado::relativos);
        },
};

// Binding a global: its object for the client, and for a seat its capabilities.
template <const wl_interface* interface, auto implementacao>
void liga(wl_client* cliente, void* dados, uint32_t versao, uint32_t id)
{
    wl_resource* recurso = wl_resource_create(cliente, interface, static_cast<int>(versao), id);
    wl_resource_set_implementation(recurso, implementacao, dados,
                                   interface == &wl_seat_interface ? &esquece : nullptr);
    if (interface == &wl_seat_interface) {
        static_cast<TEstado*>(dados)->assentos.push_back(recurso);
        envia_capacidades(recurso);
    }
}

}  // namespace

TCompositor_falso::TCompositor_falso() : display_(wl_display_create())
{
    compositor_ = wl_global_create(display_, &wl_compositor_interface, 4, &estado_,
                                   &liga<&wl_compositor_interface, &implementacao_compositor>);
    for (TParte parte : {TParte::assento, TParte::restricoes, TParte::gerente_relativo})
        global(parte) = cria_global(parte);
    int pontas[2];
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pontas);
    wl_client_create(display_, pontas[0]);
    conexao_ = pontas[1];
    // Not wl_display_run: a terminate that came before it started would be lost.
    laco_ = std::thread([this] {
        wl_event_loop* eventos = wl_display_get_event_loop(display_);
        while (!fim_) {
            std::vector<std::function<void()>> tarefas;
            {
                const std::lock_guard trava(fila_);
                tarefas.swap(tarefas_);
            }
            for (const auto& tarefa : tarefas)
                tarefa();
            wl_display_flush_clients(display_);
            wl_event_loop_dispatch(eventos, 5);
        }
    });
}

TCompositor_falso::~TCompositor_falso()
{
    fim_ = true;
    laco_.join();
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
}

void TCompositor_falso::executa(const std::function<void()>& tarefa)
{
    std::promise<void> feita;
    {
        const std::lock_guard trava(fila_);
        tarefas_.push_back([&] {
            tarefa();
            feita.set_value();
        });
    }
    feita.get_future().wait();
}

wl_global*& TCompositor_falso::global(TParte parte)
{
    switch (parte) {
    case TParte::restricoes: return restricoes_;
    case TParte::gerente_relativo: return gerente_relativo_;
    default: return assento_;
    }
}

wl_global* TCompositor_falso::cria_global(TParte parte)
{
    switch (parte) {
    case TParte::restricoes:
        return wl_global_create(display_, &zwp_pointer_constraints_v1_interface, 1, &estado_,
                                &liga<&zwp_pointer_constraints_v1_interface, &implementacao_restricoes>);
    case TParte::gerente_relativo:
        return wl_global_create(
            display_, &zwp_relative_pointer_manager_v1_interface, 1, &estado_,
            &liga<&zwp_relative_pointer_manager_v1_interface, &implementacao_gerente_relativo>);
    default:
        return wl_global_create(display_, &wl_seat_interface, 5, &estado_,
                                &liga<&wl_seat_interface, &implementacao_assento>);
    }
}

void TCompositor_falso::tira(TParte parte)
{
    executa([&] {
        if (parte == TParte::ponteiro_do_assento) {
            estado_.com_ponteiro = false;
            std::for_each(estado_.assentos.begin(), estado_.assentos.end(), envia_capacidades);
            return;
        }
        wl_global_destroy(global(parte));
        global(parte) = nullptr;
        // The seat that went tells its clients nothing more.
        if (parte == TParte::assento)
            estado_.assentos.clear();
    });
}

void TCompositor_falso::devolve(TParte parte)
{
    executa([&] {
        if (parte == TParte::ponteiro_do_assento) {
            estado_.com_ponteiro = true;
            std::for_each(estado_.assentos.begin(), estado_.assentos.end(), envia_capacidades);
            return;
        }
        global(parte) = cria_global(parte);
    });
}

void TCompositor_falso::trava()
{
    executa([&] {
        if (!estado_.travas.empty())
            zwp_locked_pointer_v1_send_locked(estado_.travas.back());
    });
}

void TCompositor_falso::move(double dx, double dy, double escala)
{
    executa([&] {
        for (wl_resource* relativo : estado_.relativos)
            zwp_relative_pointer_v1_send_relative_motion(relativo, 0, 0, wl_fixed_from_double(escala * dx),
                                                         wl_fixed_from_double(escala * dy),
                                                         wl_fixed_from_double(dx), wl_fixed_from_double(dy));
    });
}

int TCompositor_falso::travas_pedidas()
{
    int pedidas = 0;
    executa([&] { pedidas = estado_.travas_pedidas; });
    return pedidas;
}
