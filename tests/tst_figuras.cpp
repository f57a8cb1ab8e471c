// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The start reads its pictures and icons without Qt's image plugins, and the
// menu bar's overflow icon, read late, is the style's own.
#include "janelas/Uprincipal.h"
#include "janelas/Usobre.h"
#include "janelas/Uventara.h"
#include "janelas/aplicacao.h"
#include "janelas/figuras.h"
#include "plataforma/plataforma_falsa.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Whether a library of Qt's image plugins is mapped into this process.
bool plugin_de_imagem_carregado()
{
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return !mapas.open(QIODevice::ReadOnly) || mapas.readAll().contains("/imageformats/");
}

}  // namespace

class TTeste_figuras : public QObject {
    Q_OBJECT

private slots:
    void inicio_sem_plugins_de_imagem();
    void icone_de_transbordo_do_estilo_data();
    void icone_de_transbordo_do_estilo();
    void figura_ilegivel_vazia_data();
    void figura_ilegivel_vazia();
};

// Runs first: only the application object has read a picture yet, the icon.
void TTeste_figuras::inicio_sem_plugins_de_imagem()
{
    TPlataforma_falsa plataforma;
    TEstado_medicao estado;
    TForm_entrada entrada;
    TForm_principal principal(plataforma, plataforma, estado);
    TForm_sobre sobre;
    QCOMPARE(qApp->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QVERIFY(!plugin_de_imagem_carregado());
}

void TTeste_figuras::icone_de_transbordo_do_estilo_data()
{
    QTest::addColumn<int>("lado");
    QTest::addColumn<qreal>("escala");
    QTest::newRow("8") << 8 << 1.0;
    QTest::newRow("16") << 16 << 1.0;
    QTest::newRow("32") << 32 << 1.0;
    QTest::newRow("16, tela de escala 2") << 16 << 2.0;
}

// The measurement window's menu bar carries the deferred icon; drawn, it is
// the platform style's.
void TTeste_figuras::icone_de_transbordo_do_estilo()
{
    QFETCH(int, lado);
    QFETCH(qreal, escala);
    auto* estilo = qobject_cast<TEstilo_ventara*>(QApplication::style());
    QVERIFY(estilo);
    TPlataforma_falsa plataforma;
    TEstado_medicao estado;
    TForm_principal principal(plataforma, plataforma, estado);
    auto* botao = principal.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(botao);
    const QIcon proprio = estilo->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QSize tamanho(lado, lado);
    QCOMPARE(botao->icon().actualSize(tamanho), proprio.actualSize(tamanho));
    QCOMPARE(botao->icon().availableSizes(), proprio.availableSizes());
    QCOMPARE(botao->icon().pixmap(tamanho, escala).toImage(), proprio.pixmap(tamanho, escala).toImage());
    QCOMPARE(botao->icon().pixmap(tamanho, escala, QIcon::Disabled).toImage(),
             proprio.pixmap(tamanho, escala, QIcon::Disabled).toImage());
}

void TTeste_figuras::figura_ilegivel_vazia_data()
{
    // A picture of the resources copied under that name into a folder of the
    // test's own; none: the name is looked for as it stands.
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QString>("nome");
    QTest::newRow("ausente") << QString() << QStringLiteral(":/figuras/ausente.ppm");
    QTest::newRow("sem formato no nome")
        << QStringLiteral(":/figuras/titulo.ppm") << QStringLiteral("titulo");
    QTest::newRow("outro formato que o do nome")
        << QStringLiteral(":/figuras/ventara_64.png") << QStringLiteral("icone.ppm");
}

void TTeste_figuras::figura_ilegivel_vazia()
{
    QFETCH(QString, figura);
    QFETCH(QString, nome);
    QTemporaryDir pasta;
    QString caminho = nome;
    if (!figura.isEmpty()) {
        caminho = pasta.filePath(nome);
        QVERIFY(QFile::copy(figura, caminho));
    }
    QVERIFY(le_figura(caminho).isNull());
}

int main(int argc, char* argv[])
{
    TAplicacao aplicacao(argc, argv);
    TTeste_figuras teste;
    return QTest::qExec(&teste, argc, argv);
}
#include "tst_figuras.moc"
