// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// One Ventara per user and desktop session: two would sample and move the same
// pointer, and each would count only part of the rotor's pulses. A later start
// asks the running one to bring its window to the front, and ends.
#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

#include <sys/types.h>

class QSocketNotifier;

// The session the program's windows go to, as its environment names it.
struct TSessao {
    QByteArray plataforma;  // QT_QPA_PLATFORM
    QByteArray display;  // DISPLAY
    QByteArray wayland_display;  // WAYLAND_DISPLAY
    QByteArray pasta_runtime;  // XDG_RUNTIME_DIR
    uid_t usuario = 0;
};

TSessao sessao_atual();

// The name, in Linux's abstract socket namespace, that the one instance of the
// session holds: the same for every name of one X display (":5" and ":5.0") or
// Wayland socket, and for one user. Empty on a platform without a display
// (offscreen), where the program runs unguarded.
QByteArray nome_da_instancia(const TSessao& sessao);

// The instance's hold on its name: taken at construction, before the application
// object, so that a later start ends before it builds anything. The abstract
// namespace leaves no file behind, and the name goes with the process however
// it ends.
class TInstancia_unica : public QObject {
public:
    enum class TInicio {
        primeira,  // this start holds the name: it runs, and answers the later ones
        outra_mostrada,  // the user's running instance brought its window to the front
        outra_calada,  // the user's running instance did not answer within the wait
        sem_guarda,  // no name (see nome_da_instancia), another user holds it, or no socket
    };

    // ficha: the activation token sent with the request, for Wayland.
    explicit TInstancia_unica(const QByteArray& nome, const QByteArray& ficha = {},
                              std::chrono::milliseconds prazo = std::chrono::seconds(2));
    ~TInstancia_unica() override;

    TInicio inicio() const { return inicio_; }

    // Once the event loop can run: each later start's request calls traz_a_frente
    // with that start's activation token (empty when it had none).
    void atende(std::function<void(const QByteArray& ficha)> traz_a_frente);

private:
    void aceita();

    int soquete_ = -1;
    std::unique_ptr<QSocketNotifier> aviso_;
    TInicio inicio_ = TInicio::sem_guarda;
    std::function<void(const QByteArray&)> traz_a_frente_;
};
