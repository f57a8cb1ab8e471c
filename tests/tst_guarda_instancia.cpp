// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The name one instance holds per user and display, and the guard between two
// starts, here two in one process: the later one in a thread of its own while
// the first answers in the event loop.
#include "janelas/instancia_unica.h"

#include <QtTest>

#include <future>

Q_DECLARE_METATYPE(TSessao)

using namespace std::chrono_literals;
using TInicio = TInstancia_unica::TInicio;

namespace {

TSessao x11(const char* display, uid_t usuario = 1000)
{
    return {"xcb", display, {}, {}, usuario};
}

TSessao wayland(const char* socket, const char* pasta_runtime = "/run/user/1000",
                const char* plataforma = "wayland")
{
    return {plataforma, ":0", socket, pasta_runtime, 1000};
}

// A name of this test process alone, as CTest runs tests side by side.
QByteArray nome_de_teste(const char* caso)
{
    return "tst_guarda_instancia-" + QByteArray::number(QCoreApplication::applicationPid()) + '-' + caso;
}

}  // namespace

class TTeste_guarda_instancia : public QObject {
    Q_OBJECT

private slots:
    void nome_por_display_e_usuario_data()
    {
        QTest::addColumn<TSessao>("uma");
        QTest::addColumn<TSessao>("outra");
        QTest::addColumn<bool>("mesmo_nome");
        QTest::newRow("X11 display with and without its screen") << x11(":5") << x11(":5.0") << true;
        QTest::newRow("X11 display of a host, two screens") << x11("host:5.1") << x11("host:5") << true;
        QTest::newRow("X11 displays of two numbers") << x11(":5") << x11(":6") << false;
        QTest::newRow("X11 display of two hosts") << x11("a:5") << x11("b:5") << false;
        QTest::newRow("X11 display of two users") << x11(":5", 1000) << x11(":5", 1001) << false;
        QTest::newRow("Wayland socket named in the runtime folder and by its path")
            << wayland("wayland-0") << wayland("/run/user/1000/wayland-0") << true;
        QTest::newRow("Wayland runtime folder with a trailing slash")
            << wayland("wayland-0", "/run/user/1000/") << wayland("wayland-0") << true;
        QTest::newRow("Wayland with Qt's EGL platform")
            << wayland("wayland-0", "/run/user/1000", "wayland-egl") << wayland("wayland-0") << true;
        QTest::newRow("Wayland sockets of two compositors")
            << wayland("wayland-0") << wayland("wayland-1") << false;
    }

    void nome_por_display_e_usuario()
    {
        QFETCH(TSessao, uma);
        QFETCH(TSessao, outra);
        QFETCH(bool, mesmo_nome);
        const QByteArray nome = nome_da_instancia(uma);
        QVERIFY(!nome.isEmpty());
        // Linux's socket names hold 107 bytes after the abstract namespace's NUL.
        QVERIFY(nome.size() <= 107);
        QCOMPARE(nome == nome_da_instancia(outra), mesmo_nome);
    }

    void sem_display_sem_nome()
    {
        QVERIFY(nome_da_instancia({"offscreen", ":5", "wayland-0", "/run/user/1000", 1000}).isEmpty());
        QCOMPARE(TInstancia_unica(QByteArray()).inicio(), TInicio::sem_guarda);
    }

    // Each later start brings the window forward with its own token, or none.
    void segunda_partida_traz_a_primeira()
    {
        const QByteArray nome = nome_de_teste("segunda");
        TInstancia_unica primeira(nome);
        QCOMPARE(primeira.inicio(), TInicio::primeira);
        QByteArrayList fichas;
        primeira.atende([&fichas](const QByteArray& ficha) { fichas << ficha; });
        for (const QByteArray& ficha : {QByteArray("ficha-de-ativacao"), QByteArray()}) {
            auto segunda =
                std::async(std::launch::async, [&] { return TInstancia_unica(nome, ficha).inicio(); });
            QTRY_VERIFY(segunda.wait_for(0s) == std::future_status::ready);
            QCOMPARE(segunda.get(), TInicio::outra_mostrada);
        }
        QCOMPARE(fichas, QByteArrayList({"ficha-de-ativacao", ""}));
    }

    // A first start that never answers (its event loop stuck) ends the wait.
    void primeira_calada()
    {
        const QByteArray nome = nome_de_teste("calada");
        TInstancia_unica primeira(nome);
        QCOMPARE(TInstancia_unica(nome, {}, 100ms).inicio(), TInicio::outra_calada);
    }

    // Started, ended and started again, as a user does: the name went with the first.
    void nome_livre_apos_o_fim()
    {
        const QByteArray nome = nome_de_teste("livre");
        std::make_unique<TInstancia_unica>(nome).reset();
        QCOMPARE(TInstancia_unica(nome).inicio(), TInicio::primeira);
    }

    void nomes_diferentes_nao_se_encontram()
    {
        TInstancia_unica uma(nome_de_teste("uma"));
        TInstancia_unica outra(nome_de_teste("outra"));
        QCOMPARE(uma.inicio(), TInicio::primeira);
        QCOMPARE(outra.inicio(), TInicio::primeira);
    }
};

QTEST_GUILESS_MAIN(TTeste_guarda_instancia)
#include "tst_guarda_instancia.moc"
