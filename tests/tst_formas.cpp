// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The table the Win32 windows are built from (formas/, written from the forms at
// build time) against the Qt windows built from the same forms: every control's
// kind, holder, box in the client area, text, font and colours, the windows'
// titles and sizes and the menu. A form changed in Designer changes both
// programs, or this fails.
#include "formas/forma.h"
#include "janelas/Uprincipal.h"
#include "janelas/Usobre.h"
#include "janelas/Uventara.h"
#include "plataforma/plataforma_falsa.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QString qt(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

QColor cor_qt(TCor cor)
{
    return QColor::fromRgb(cor);
}

// The client area of a window: a main window's central widget, else the window.
QWidget& area_cliente(QWidget& janela)
{
    auto* principal = qobject_cast<QMainWindow*>(&janela);
    return principal ? *principal->centralWidget() : janela;
}

// The nearest ancestor that is a control of the form, or none (-1 in the table).
QString holder_qt(const QWidget& w, const QWidget& cliente, const TForma& forma)
{
    for (const QWidget* p = w.parentWidget(); p && p != &cliente; p = p->parentWidget())
        for (const TControle& c : forma.controles)
            if (qt(c.nome) == p->objectName())
                return p->objectName();
    return {};
}

// What each kind is in Qt, with the text it shows.
QString texto_qt(const QWidget& w, TTipo_controle tipo)
{
    switch (tipo) {
    case TTipo_controle::grupo: return qobject_cast<const QGroupBox*>(&w)->title();
    case TTipo_controle::botao: return qobject_cast<const QPushButton*>(&w)->text();
    case TTipo_controle::edicao: return qobject_cast<const QLineEdit*>(&w)->text();
    case TTipo_controle::figura: return w.accessibleName();
    case TTipo_controle::painel:
    case TTipo_controle::moldura: return {};
    default: return qobject_cast<const QLabel*>(&w)->text();
    }
}

const char* classe_qt(TTipo_controle tipo)
{
    switch (tipo) {
    case TTipo_controle::painel:
    case TTipo_controle::moldura: return "QFrame";
    case TTipo_controle::grupo: return "QGroupBox";
    case TTipo_controle::botao: return "QPushButton";
    case TTipo_controle::edicao: return "QLineEdit";
    default: return "QLabel";
    }
}

}  // namespace

class TTeste_formas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controles_data();
    void controles();
    void janelas_data();
    void janelas();
    void menu();

private:
    QWidget& janela_de(const TForma& forma) const;

    TPlataforma_falsa plataforma_;
    TEstado_medicao estado_;
    std::unique_ptr<TForm_principal> principal_;
    std::unique_ptr<TForm_sobre> sobre_;
    std::unique_ptr<TForm_entrada> entrada_;
};

void TTeste_formas::initTestCase()
{
    principal_ = std::make_unique<TForm_principal>(plataforma_, plataforma_, estado_);
    sobre_ = std::make_unique<TForm_sobre>();
    entrada_ = std::make_unique<TForm_entrada>();
    // Shown, so that the style sheets have given every control its font and colour.
    for (QWidget* janela : {static_cast<QWidget*>(principal_.get()), static_cast<QWidget*>(sobre_.get()),
                            static_cast<QWidget*>(entrada_.get())}) {
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
    }
}

QWidget& TTeste_formas::janela_de(const TForma& forma) const
{
    if (&forma == &forma_principal)
        return *principal_;
    return &forma == &forma_sobre ? static_cast<QWidget&>(*sobre_) : *entrada_;
}

void TTeste_formas::controles_data()
{
    QTest::addColumn<const TForma*>("forma");
    QTest::addColumn<int>("indice");
    for (const TForma* forma : {&forma_principal, &forma_sobre, &forma_entrada})
        for (std::size_t i = 0; i < forma->controles.size(); ++i)
            QTest::addRow("%s.%s", qPrintable(qt(forma->classe)), qPrintable(qt(forma->controles[i].nome)))
                << forma << static_cast<int>(i);
}

void TTeste_formas::controles()
{
    QFETCH(const TForma*, forma);
    QFETCH(int, indice);
    const TControle& c = forma->controles[static_cast<std::size_t>(indice)];
    QWidget& janela = janela_de(*forma);
    QWidget& cliente = area_cliente(janela);

    const auto achados = janela.findChildren<QWidget*>(qt(c.nome));
    QCOMPARE(achados.size(), 1);
    QWidget& w = *achados.first();
    QCOMPARE(w.metaObject()->className(), classe_qt(c.tipo));
    QCOMPARE(holder_qt(w, cliente, *forma),
             c.pai < 0 ? QString() : qt(forma->controles[static_cast<std::size_t>(c.pai)].nome));

    // Captions take the size of their text in whatever font stands in for the
    // designed one, a paragraph its height; both programs keep the designed place.
    const QRect caixa(w.mapTo(&cliente, QPoint(0, 0)), w.size());
    const QRect designada(c.caixa.x, c.caixa.y, c.caixa.largura, c.caixa.altura);
    if (c.tipo == TTipo_controle::legenda) {
        QCOMPARE(caixa.topLeft(), designada.topLeft());
    } else if (c.tipo == TTipo_controle::paragrafo) {
        QCOMPARE(caixa.topLeft(), designada.topLeft());
        QCOMPARE(caixa.width(), designada.width());
    } else {
        QCOMPARE(caixa, designada);
    }

    // The About window's version and toolkit lines are written by each program.
    const bool texto_do_programa = &janela == sobre_.get() && (c.nome == "Version" || c.nome == "Label4");
    if (!texto_do_programa)
        QCOMPARE(texto_qt(w, c.tipo), qt(c.texto));
    QCOMPARE(w.font().family(), qt(c.familia));
    QCOMPARE(w.font().pixelSize(), c.pixels);
    QCOMPARE(w.palette().color(w.foregroundRole()),
             c.cor ? cor_qt(*c.cor) : QApplication::palette().color(QPalette::WindowText));
    if (c.fundo)
        QCOMPARE(w.grab().toImage().pixelColor(1, 1), cor_qt(*c.fundo));
    QCOMPARE(c.display.has_value(), !w.accessibleDescription().isEmpty());
}

void TTeste_formas::janelas_data()
{
    QTest::addColumn<const TForma*>("forma");
    for (const TForma* forma : {&forma_principal, &forma_sobre, &forma_entrada})
        QTest::addRow("%s", qPrintable(qt(forma->classe))) << forma;
}

// Each window's title, client area and background, and every control of the
// form in the table.
void TTeste_formas::janelas()
{
    QFETCH(const TForma*, forma);
    QWidget& janela = janela_de(*forma);
    QWidget& cliente = area_cliente(janela);
    QCOMPARE(janela.metaObject()->className(), qt(forma->classe).toLatin1());
    QCOMPARE(janela.windowTitle(), qt(forma->titulo));
    QCOMPARE(cliente.size(), QSize(forma->largura, forma->altura));
    if (forma->fundo)
        QCOMPARE(janela.grab().toImage().pixelColor(0, 0), cor_qt(*forma->fundo));
    if (forma->pixels > 0) {
        QCOMPARE(cliente.font().family(), qt(forma->familia));
        QCOMPARE(cliente.font().pixelSize(), forma->pixels);
    }

    int controles_qt = 0;
    for (const QWidget* w : cliente.findChildren<QWidget*>())
        controles_qt += (qobject_cast<const QFrame*>(w) || qobject_cast<const QAbstractButton*>(w)
                         || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLineEdit*>(w))
            && w->objectName() != QLatin1String("rolagem")
            && !w->objectName().startsWith(QLatin1String("qt_"));
    QCOMPARE(controles_qt, static_cast<int>(forma->controles.size()));
}

void TTeste_formas::menu()
{
    QMenuBar* barra = principal_->menuBar();
    const QList<QAction*> menus = barra->actions();
    QCOMPARE(menus.size(), static_cast<qsizetype>(forma_principal.menu.size()));
    for (std::size_t m = 0; m < forma_principal.menu.size(); ++m) {
        const TMenu& esperado = forma_principal.menu[m];
        QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
        QCOMPARE(menu->objectName(), qt(esperado.nome));
        QCOMPARE(menu->title(), qt(esperado.titulo));
        const QList<QAction*> itens = menu->actions();
        QCOMPARE(itens.size(), static_cast<qsizetype>(esperado.itens.size()));
        for (std::size_t i = 0; i < esperado.itens.size(); ++i) {
            const QAction& acao = *itens[static_cast<qsizetype>(i)];
            QCOMPARE(acao.objectName(), qt(esperado.itens[i].nome));
            QCOMPARE(acao.isSeparator(), esperado.itens[i].texto.empty());
            QCOMPARE(acao.text(), qt(esperado.itens[i].texto));
        }
    }
}

QTEST_MAIN(TTeste_formas)
#include "tst_formas.moc"
