// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// Answering a modal message box in a test, from inside its own event loop, as
// the user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

// Acts on the next modal message box once it is shown. A modal window still
// open prazo_ms of real time after the start (one that is no message box, or
// the box the action left open) fails the test and is closed, so that the loop
// the code under test waits in returns instead of hanging the run. A box shows
// within milliseconds, in a sanitizer build on a busy machine too.
class TResposta : public QObject {
public:
    static constexpr int prazo_ms = 5000;

    explicit TResposta(std::function<void(QMessageBox&)> acao) : acao_(std::move(acao))
    {
        connect(&sondagem_, &QTimer::timeout, this, &TResposta::sonda);
        sondagem_.start(10);
        prazo_.setSingleShot(true);
        connect(&prazo_, &QTimer::timeout, this, &TResposta::esgota);
        prazo_.start(prazo_ms);
    }
    bool respondeu() const { return respondeu_; }

private:
    void sonda()
    {
        QPointer<QMessageBox> caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        sondagem_.stop();
        respondeu_ = true;
        acao_(*caixa);
        if (!caixa || !caixa->isVisible())
            prazo_.stop();
    }

    void esgota()
    {
        sondagem_.stop();
        QWidget* aberta = QApplication::activeModalWidget();
        if (!aberta)
            return;
        QTest::qFail(respondeu_ ? "the message box stayed open after the answer"
                                : "a modal window that is no message box stayed open",
                     __FILE__, __LINE__);
        if (auto* dialogo = qobject_cast<QDialog*>(aberta))
            dialogo->reject();
        else
            aberta->close();
    }

    std::function<void(QMessageBox&)> acao_;
    QTimer sondagem_;
    QTimer prazo_;
    bool respondeu_ = false;
};

inline QAbstractButton* botao(QMessageBox& caixa, const char* texto)
{
    for (QAbstractButton* b : caixa.buttons())
        if (b->text() == QLatin1String(texto))
            return b;
    return nullptr;
}

// The captions of the buttons as they stand on the screen, left to right.
inline QStringList botoes_da_esquerda(const QList<QAbstractButton*>& botoes)
{
    QList<QAbstractButton*> lista = botoes;
    std::sort(lista.begin(), lista.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList textos;
    for (QAbstractButton* b : lista)
        textos << b->text();
    return textos;
}
