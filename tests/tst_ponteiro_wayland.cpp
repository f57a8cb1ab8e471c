// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The rotor read through the pointer lock and relative motion against a
// compositor of the test's own: a seat, its pointer or a protocol global that
// goes while measuring (a mouse unplugged) ends in the loss, never in a stale
// reading, and once it comes back the lock is asked for again and reads.
#include "apoio/compositor_falso.h"
#include "plataforma/ponteiro_wayland.h"

#include <QtTest>

#include <wayland-client.h>

#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(TParte)

namespace {

// A client of the fake compositor with a surface to lock the pointer on, and
// the TPonteiro_wayland under test on its connection.
class TCena {
public:
    TCena() : cliente_(wl_display_connect_to_fd(compositor.conexao()))
    {
        wl_registry* registro = wl_display_get_registry(cliente_);
        wl_registry_add_listener(registro, &ouvinte_registro, &compositor_cliente_);
        wl_display_roundtrip(cliente_);
        superficie = wl_compositor_create_surface(compositor_cliente_);
        wl_compositor_destroy(compositor_cliente_);
        wl_registry_destroy(registro);
        wayland = std::make_unique<TPonteiro_wayland>(cliente_);
        wayland->ponteiro().liga_perda([this] { ++perdas; });
    }
    ~TCena()
    {
        wayland.reset();
        wl_surface_destroy(superficie);
        wl_display_disconnect(cliente_);
    }

    // Whatever the compositor sent, and what the client answered to it, taken in.
    void sincroniza()
    {
        wl_display_roundtrip(cliente_);
        wl_display_roundtrip(cliente_);
    }

    // The virtual pointer's row after one step of the mouse.
    int linha_depois_de_mover(double dy, double escala = 1.0)
    {
        compositor.move(0, dy, escala);
        sincroniza();
        return wayland->ponteiro().le().y;
    }

    // Measuring, and the compositor grants the lock asked for.
    void mede_travado()
    {
        wayland->prende(superficie);
        sincroniza();
        compositor.trava();
        sincroniza();
    }

    TCompositor_falso compositor;
    wl_surface* superficie = nullptr;
    std::unique_ptr<TPonteiro_wayland> wayland;
    int perdas = 0;

private:
    static constexpr wl_registry_listener ouvinte_registro = {
        .global =
            [](void* dados, wl_registry* registro, uint32_t nome, const char* interface, uint32_t) {
                if (std::strcmp(interface, wl_compositor_interface.name) == 0)
                    *static_cast<wl_compositor**>(dados) = static_cast<wl_compositor*>(
                        wl_registry_bind(registro, nome, &wl_compositor_interface, 1));
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {},
    };

    wl_display* cliente_;
    wl_compositor* compositor_cliente_ = nullptr;
};

// Each of what a desktop takes away when the mouse goes.
void partes()
{
    QTest::addColumn<TParte>("parte");
    QTest::newRow("assento (mouse desligado)") << TParte::assento;
    QTest::newRow("ponteiro do assento") << TParte::ponteiro_do_assento;
    QTest::newRow("restrições do ponteiro") << TParte::restricoes;
    QTest::newRow("movimento relativo") << TParte::gerente_relativo;
}

}  // namespace

class TTeste_ponteiro_wayland : public QObject {
    Q_OBJECT

private slots:
    void parte_some_e_volta_data();
    void parte_some_e_volta();
    void parte_some_sem_medir_data();
    void parte_some_sem_medir();
    void passo_igual_em_toda_escala_data();
    void passo_igual_em_toda_escala();
};

void TTeste_ponteiro_wayland::parte_some_e_volta_data()
{
    partes();
}

void TTeste_ponteiro_wayland::parte_some_e_volta()
{
    QFETCH(TParte, parte);
    TCena cena;
    cena.mede_travado();
    QVERIFY(cena.wayland->ponteiro().lendo());
    QCOMPARE(cena.linha_depois_de_mover(40), 340);

    cena.compositor.tira(parte);
    cena.sincroniza();
    QCOMPARE(cena.perdas, 1);
    QVERIFY(!cena.wayland->ponteiro().lendo());
    QCOMPARE(cena.linha_depois_de_mover(40), 340);

    const int pedidas = cena.compositor.travas_pedidas();
    cena.compositor.devolve(parte);
    cena.sincroniza();
    QCOMPARE(cena.compositor.travas_pedidas(), pedidas + 1);
    QVERIFY(!cena.wayland->ponteiro().lendo());
    cena.compositor.trava();
    cena.sincroniza();
    QVERIFY(cena.wayland->ponteiro().lendo());
    QCOMPARE(cena.linha_depois_de_mover(40), 380);
    QCOMPARE(cena.perdas, 1);
}

void TTeste_ponteiro_wayland::parte_some_sem_medir_data()
{
    partes();
}

// Nothing is being read: nothing is lost; a later measurement locks on what came back.
void TTeste_ponteiro_wayland::parte_some_sem_medir()
{
    QFETCH(TParte, parte);
    TCena cena;
    cena.compositor.tira(parte);
    cena.sincroniza();
    cena.compositor.devolve(parte);
    cena.sincroniza();
    QCOMPARE(cena.perdas, 0);

    cena.mede_travado();
    QCOMPARE(cena.compositor.travas_pedidas(), 1);
    QVERIFY(cena.wayland->ponteiro().lendo());
    QCOMPARE(cena.linha_depois_de_mover(40), 340);
}

void TTeste_ponteiro_wayland::passo_igual_em_toda_escala_data()
{
    QTest::addColumn<double>("escala");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2 (mutter sem escala fracionária)") << 2.0;
}

// The same turn of the rotor crosses the band alike whatever the output's scale.
void TTeste_ponteiro_wayland::passo_igual_em_toda_escala()
{
    QFETCH(double, escala);
    TCena cena;
    cena.mede_travado();
    QCOMPARE(cena.linha_depois_de_mover(40, escala), 340);
    QCOMPARE(cena.linha_depois_de_mover(-15, escala), 325);
}

QTEST_APPLESS_MAIN(TTeste_ponteiro_wayland)
#include "tst_ponteiro_wayland.moc"
