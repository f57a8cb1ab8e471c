// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// A compositor of the tests' own, on a thread of its own, with just enough of a
// seat, surfaces, pointer locks and relative motion for one client to lock the
// pointer and read it; the test removes and announces again its seat, its
// pointer and its globals, as a desktop does when a mouse is unplugged.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct wl_display;
struct wl_global;
struct wl_resource;

// What the test takes away and gives back.
enum class TParte { assento, ponteiro_do_assento, restricoes, gerente_relativo };

class TCompositor_falso {
public:
    TCompositor_falso();
    ~TCompositor_falso();
    TCompositor_falso(const TCompositor_falso&) = delete;
    TCompositor_falso& operator=(const TCompositor_falso&) = delete;

    // The client's end of a connection, for wl_display_connect_to_fd.
    int conexao() const { return conexao_; }

    // A global removed (global_remove) or a new one announced; the pointer
    // taken from the seat's capabilities or given back.
    void tira(TParte parte);
    void devolve(TParte parte);

    // Sends `locked` to the latest lock asked for.
    void trava();
    // One step of the mouse to every relative pointer; the accelerated motion
    // `escala` times the device's, as mutter sends it on an output of that scale.
    void move(double dx, double dy, double escala = 1.0);
    int travas_pedidas();

    // Runs on the compositor's thread, between two of its dispatches, and waits.
    void executa(const std::function<void()>& tarefa);

    // What the protocol handlers of compositor_falso.cpp reach.
    struct TEstado {
        std::vector<wl_resource*> assentos;
        std::vector<wl_resource*> travas;
        std::vector<wl_resource*> relativos;
        bool com_ponteiro = true;
        int travas_pedidas = 0;
    };

private:
    wl_global*& global(TParte parte);
    wl_global* cria_global(TParte parte);

    wl_display* display_;
    TEstado estado_;
    wl_global* compositor_ = nullptr;
    wl_global* assento_ = nullptr;
    wl_global* restricoes_ = nullptr;
    wl_global* gerente_relativo_ = nullptr;
    int conexao_ = -1;
    std::mutex fila_;
    std::vector<std::function<void()>> tarefas_;
    std::atomic<bool> fim_ = false;
    std::thread laco_;
};
