// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// Which Qt platform the program picks for which session: native Wayland only
// where the compositor offers both the pointer lock and relative motion, X11
// everywhere else, and whatever the user chose untouched. The compositors are
// fakes of the test's own that only announce their protocols.
#include "plataforma/escolhe_plataforma.h"

#include <QTemporaryDir>
#include <QtTest>

#include <wayland-server-core.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <thread>

namespace {

// A compositor that announces the named globals and answers the registry, on a
// thread of its own, until it goes.
class TCompositor_falso {
public:
    explicit TCompositor_falso(const QStringList& protocolos)
    {
        for (const QString& protocolo : protocolos) {
            nomes_.push_back(protocolo.toStdString());
            interfaces_.push_back(wl_interface{nomes_.back().c_str(), 1, 0, nullptr, 0, nullptr});
        }
        for (const wl_interface& interface : interfaces_)
            wl_global_create(display_, &interface, 1, const_cast<wl_interface*>(&interface), &liga);
        socket_ = wl_display_add_socket_auto(display_);
        // Not wl_display_run: a terminate that came before it started would be lost.
        laco_ = std::thread([this] {
            wl_event_loop* eventos = wl_display_get_event_loop(display_);
            while (!fim_) {
                wl_display_flush_clients(display_);
                wl_event_loop_dispatch(eventos, 10);
            }
        });
    }
    ~TCompositor_falso()
    {
        fim_ = true;
        laco_.join();
        wl_display_destroy(display_);
    }

    QByteArray socket() const { return socket_; }

private:
    static void liga(wl_client* cliente, void* interface, uint32_t versao, uint32_t id)
    {
        wl_resource_create(cliente, static_cast<const wl_interface*>(interface), static_cast<int>(versao),
                           id);
    }

    wl_display* display_ = wl_display_create();
    std::list<std::string> nomes_;  // stable addresses for the interfaces' names
    std::list<wl_interface> interfaces_;
    QByteArray socket_;
    std::atomic<bool> fim_ = false;
    std::thread laco_;
};

// Sets a variable for the life of a test row, or removes it, and puts back
// what was there.
class TVariavel {
public:
    TVariavel(const char* nome, const QByteArray& valor)
        : nome_(nome), antes_(qgetenv(nome)), havia_(qEnvironmentVariableIsSet(nome))
    {
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    }
    ~TVariavel()
    {
        if (havia_)
            qputenv(nome_, antes_);
        else
            qunsetenv(nome_);
    }

private:
    const char* nome_;
    QByteArray antes_;
    bool havia_;
};

}  // namespace

class TTeste_escolhe_plataforma : public QObject {
    Q_OBJECT

private slots:
    void plataforma_da_sessao_data();
    void plataforma_da_sessao();
    void offscreen_le_como_no_x11();
};

void TTeste_escolhe_plataforma::plataforma_da_sessao_data()
{
    QTest::addColumn<QByteArray>("pedida");  // QT_QPA_PLATFORM; null: not set
    QTest::addColumn<QStringList>("protocolos");  // of the compositor; empty: none answers
    QTest::addColumn<QByteArray>("escolhida");

    const QStringList os_dois{QStringLiteral("zwp_pointer_constraints_v1"),
                              QStringLiteral("zwp_relative_pointer_manager_v1")};
    // clang-format off
    QTest::newRow("compositor lê o rotor") << QByteArray() << os_dois << QByteArray("wayland");
    QTest::newRow("sem trava") << QByteArray() << QStringList{os_dois[1]} << QByteArray("xcb");
    QTest::newRow("sem movimento relativo") << QByteArray() << QStringList{os_dois[0]} << QByteArray("xcb");
    QTest::newRow("compositor sem nada") << QByteArray() << QStringList{QStringLiteral("wl_seat")}
                                         << QByteArray("xcb");
    QTest::newRow("nenhum compositor") << QByteArray() << QStringList() << QByteArray("xcb");
    QTest::newRow("escolha do usuário: xcb") << QByteArray("xcb") << os_dois << QByteArray("xcb");
    QTest::newRow("escolha do usuário: offscreen") << QByteArray("offscreen") << os_dois
                                                   << QByteArray("offscreen");
    // clang-format on
}

void TTeste_escolhe_plataforma::plataforma_da_sessao()
{
    QFETCH(QByteArray, pedida);
    QFETCH(QStringList, protocolos);
    QFETCH(QByteArray, escolhida);

    QTemporaryDir runtime;  // mode 700, as a session's
    const TVariavel pasta("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    std::optional<TCompositor_falso> compositor;
    if (!protocolos.isEmpty())
        compositor.emplace(protocolos);
    const TVariavel display("WAYLAND_DISPLAY", compositor ? compositor->socket() : QByteArray("wayland-99"));
    const TVariavel plataforma("QT_QPA_PLATFORM", pedida);

    escolhe_plataforma();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), escolhida);
}

// Offscreen, as the tests run, gets the X11 platform: the rotor readable and
// the pointer's rows bounded by Qt's screens, not a lock's unbounded ones.
void TTeste_escolhe_plataforma::offscreen_le_como_no_x11()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const auto plataforma = cria_plataforma([] { return nullptr; });
    QVERIFY(plataforma->sensor_legivel());
    QVERIFY(plataforma->sensor_lendo());
    const auto linhas = plataforma->linhas_da_tela({10, 10});
    QVERIFY(linhas);
    QCOMPARE(linhas->primeira, 0);
    QVERIFY(linhas->ultima < std::numeric_limits<std::int32_t>::max());
    QCOMPARE(plataforma->linhas_da_tela({10, -50000}), std::nullopt);
}

QTEST_MAIN(TTeste_escolhe_plataforma)
#include "tst_escolhe_plataforma.moc"
