// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "Uprincipal.h"
#include "ui_Uprincipal.h"

#include "Usobre.h"
#include "fonte_que_cabe.h"
#include "fundo_opaco.h"
#include "mostra_janela.h"
#include "relato_erro.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

TForm_principal* Form_principal = nullptr;

TForm_principal::TForm_principal(TPlataforma& plataforma, TSensor& sensor, TEstado_medicao& estado,
                                 QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TForm_principal>()), plataforma_(plataforma),
      sessao_(estado, plataforma, sensor, *this)
{
    ui->setupUi(this);
    // The client area keeps the size of the form; the user cannot resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The panels are drawn in the button face, the window itself in the menu colour.
    for (QFrame* painel : {ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4})
        painel->setBackgroundRole(QPalette::Button);
    // The clock changes every second: drawn opaque, it repaints alone, not with
    // the group box and the panels beneath it.
    torna_opaca(*ui->Edit1);
    fonte_relogio_ = std::make_unique<TFonte_que_cabe>(*ui->Edit1);

    connect(ui->btn_inicia_medicao, &QPushButton::clicked, this, &TForm_principal::btn_inicia_medicaoClick);
    connect(ui->IniciarMedio1, &QAction::triggered, this, &TForm_principal::btn_inicia_medicaoClick);
    connect(ui->btn_parar_medicao, &QPushButton::clicked, this, &TForm_principal::btn_parar_medicaoClick);
    connect(ui->PararMedio1, &QAction::triggered, this, &TForm_principal::btn_parar_medicaoClick);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm_principal::Button3Click);
    connect(ui->Sair1, &QAction::triggered, this, &TForm_principal::Sair1Click);
    connect(ui->Sobre1, &QAction::triggered, this, &TForm_principal::Sobre1Click);
    plataforma.liga_timer(TTimer::Timer1, [this] { Timer1Timer(); });
    plataforma.liga_timer(TTimer::Timer2, [this] { Timer2Timer(); });
}

// The platform outlives the window: nothing of it may call a destroyed one.
TForm_principal::~TForm_principal()
{
    plataforma_.liga_timer(TTimer::Timer1, {});
    plataforma_.liga_timer(TTimer::Timer2, {});
}

// The captions take the width of their text in the font that stands in for the
// designed one. Sized at each showing rather than when built, so that the start
// does not load fonts for a window that it does not show.
void TForm_principal::showEvent(QShowEvent* evento)
{
    for (QLabel* legenda : {ui->mETR, ui->Label10, ui->Label11, ui->Label3})
        legenda->adjustSize();
    QMainWindow::showEvent(evento);
}

void TForm_principal::Sair1Click()
{
    protege([this] { sai_se_confirmar(); });
}

void TForm_principal::Sobre1Click()
{
    protege([] {
        if (Form_sobre)
            mostra_janela(*Form_sobre);
    });
}

void TForm_principal::FormClick()
{
    protege([this] { sai_se_confirmar(); });
}

void TForm_principal::Button3Click()
{
    protege([this] { sai_se_confirmar(); });
}

void TForm_principal::Timer1Timer()
{
    protege([this] { sessao_.Timer1Timer(); });
}

void TForm_principal::btn_inicia_medicaoClick()
{
    protege([this] {
        if (sessao_.btn_inicia_medicaoClick() == TSessao_medicao::TInicio::sem_sensor)
            avisa_sem_sensor();
    });
}

void TForm_principal::Timer2Timer()
{
    protege([this] { sessao_.Timer2Timer(); });
}

void TForm_principal::btn_parar_medicaoClick()
{
    protege([this] { sessao_.btn_parar_medicaoClick(); });
}

void TForm_principal::avisa_sem_sensor()
{
    QMessageBox::warning(
        nullptr, QGuiApplication::applicationDisplayName(),
        QStringLiteral("Nesta sessão o Ventara não consegue ler o vento: o sistema de janelas não "
                       "entrega ao programa os movimentos do mouse do sensor.\n\n"
                       "Para medir, entre numa sessão X11 ou Wayland (GNOME, Plasma, sway) e "
                       "abra o Ventara sem a variável QT_QPA_PLATFORM."));
}

void TForm_principal::escreve(TDisplay display, const std::string& texto)
{
    const QString novo = QString::fromStdString(texto);
    switch (display) {
    case TDisplay::Label2: ui->Label2->setText(novo); break;
    case TDisplay::Label5: ui->Label5->setText(novo); break;
    case TDisplay::Label6: ui->Label6->setText(novo); break;
    case TDisplay::Label7: ui->Label7->setText(novo); break;
    case TDisplay::Label8: ui->Label8->setText(novo); break;
    case TDisplay::Label9: ui->Label9->setText(novo); break;
    case TDisplay::Edit1:
        // The same text again would lose the user's cursor and selection.
        if (ui->Edit1->text() != novo) {
            fonte_relogio_->ajusta(novo);
            ui->Edit1->setText(novo);
        }
        break;
    }
}

// The window's own background shows only in the two strips that the panels
// leave uncovered; presses on any control reach here only because the control
// ignored them.
bool TForm_principal::no_fundo(const QMouseEvent& evento) const
{
    return evento.button() == Qt::LeftButton && childAt(evento.position().toPoint()) == ui->centralwidget;
}

void TForm_principal::mousePressEvent(QMouseEvent* evento)
{
    pressionado_no_fundo_ = no_fundo(*evento);
    QMainWindow::mousePressEvent(evento);
}

// A click is a press and a release both on the background.
void TForm_principal::mouseReleaseEvent(QMouseEvent* evento)
{
    const bool clicou = pressionado_no_fundo_ && no_fundo(*evento);
    pressionado_no_fundo_ = false;
    QMainWindow::mouseReleaseEvent(evento);
    if (clicou)
        FormClick();
}

// A close request from the window system (Alt+F4, the window manager) is an
// exit command too; the program's own closing, as when the application quits,
// asks nothing.
void TForm_principal::closeEvent(QCloseEvent* evento)
{
    if (!evento->spontaneous()) {
        QMainWindow::closeEvent(evento);
        return;
    }
    evento->ignore();
    protege([this] { sai_se_confirmar(); });
}

bool TForm_principal::confirma_saida()
{
    // Without a parent widget the box is centred on the screen and takes no style
    // sheet of the window; its buttons keep their English captions in any language.
    QMessageBox pergunta(QMessageBox::Question, QStringLiteral("Confirm"),
                         QStringLiteral("Deseja encerrar o aplicativo e sair?"));
    // Its native window belongs to this one all the same: a compositor keeps it
    // above this window, where sway's focus-follows-mouse raised the window over
    // the still modal question and left both deaf to the keyboard.
    pergunta.winId();
    pergunta.windowHandle()->setTransientParent(windowHandle());
    // One role for both: every desktop's layout keeps them in the order added,
    // where GNOME's and macOS's would put a Yes role right of a No role.
    QPushButton* sim = pergunta.addButton(QStringLiteral("&Yes"), QMessageBox::ActionRole);
    QPushButton* nao = pergunta.addButton(QStringLiteral("&No"), QMessageBox::ActionRole);
    pergunta.setDefaultButton(sim);
    pergunta.setEscapeButton(nao);
    centra_ao_mostrar(pergunta);
    pergunta.exec();
    return pergunta.clickedButton() == sim;
}

// The measurement is not stopped first: it ends with the process.
void TForm_principal::sai_se_confirmar()
{
    if (!confirma_saida())
        return;
    hide();
    QCoreApplication::exit(0);
}
