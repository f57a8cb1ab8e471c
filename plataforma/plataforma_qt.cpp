// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
#include "plataforma_qt.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QTime>
#include <QTimer>

#include <chrono>
#include <cstdint>

namespace {

// Qt's time formats: "h:mm:ss AP"; t is the time zone, z the milliseconds.
constexpr TDialeto_hora dialeto_qt{"hHmszaAt", "aA", "pP", false};

}  // namespace

TConfig_hora config_de_formato(const QString& formato, const QString& am, const QString& pm)
{
    return config_de_formato(formato.toStdString(), am.toStdString(), pm.toStdString(), dialeto_qt);
}

TPlataforma_qt::TPlataforma_qt(QObject* parent)
    : QObject(parent), timers_{cria_timer("Timer1", intervalo_timer1_ms, TTimer::Timer1),
                               cria_timer("Timer2", intervalo_timer2_ms, TTimer::Timer2)}
{
    le_config_hora();
    qApp->installEventFilter(this);
}

QTimer* TPlataforma_qt::cria_timer(const char* nome, int intervalo_ms, TTimer timer)
{
    auto* t = new QTimer(this);
    t->setObjectName(QString::fromLatin1(nome));
    t->setInterval(intervalo_ms);
    // A coarse timer may fire 5 % off, which changes the samples per evaluation.
    t->setTimerType(Qt::PreciseTimer);
    connect(t, &QTimer::timeout, this, [this, timer] {
        if (const auto& handler = handlers_[static_cast<int>(timer)])
            handler();
    });
    return t;
}

int TPlataforma_qt::passo_contador_cursor(bool subir)
{
    contador_cursor_ += subir ? 1 : -1;
    const bool ocultar = contador_cursor_ < 0;
    if (ocultar != ponteiro_oculto_)
        oculta_ponteiro(ocultar);
    return contador_cursor_;
}

// The override cursor only covers this program's windows: it is what hides the
// pointer where the desktop cannot.
void TPlataforma_qt::oculta_ponteiro(bool ocultar)
{
    ponteiro_oculto_ = ocultar;
    if (ocultar) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        ponteiro_ocultado(true);
    } else {
        ponteiro_ocultado(false);
        QGuiApplication::restoreOverrideCursor();
    }
}

void TPlataforma_qt::mostra_ponteiro_oculto()
{
    if (ponteiro_oculto_)
        oculta_ponteiro(false);
}

void TPlataforma_qt::habilita_timer(TTimer timer)
{
    QTimer* t = timer_de(timer);
    if (t->isActive())
        return;
    t->start();
    // A refused timer gets id 0, which QTimer still reports as active.
    if (t->timerId() <= 0) {
        t->stop();
        throw TErro_timer();
    }
}

void TPlataforma_qt::desabilita_timer(TTimer timer)
{
    timer_de(timer)->stop();
}

bool TPlataforma_qt::timer_habilitado(TTimer timer) const
{
    return timer_de(timer)->isActive();
}

void TPlataforma_qt::liga_timer(TTimer timer, std::function<void()> handler)
{
    handlers_[static_cast<int>(timer)] = std::move(handler);
}

// The clock Qt's timers run on, which goes on while the process is stopped.
std::int64_t TPlataforma_qt::relogio_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

THora_local TPlataforma_qt::hora_local()
{
    const QTime agora = QTime::currentTime();
    return {agora.hour(), agora.minute(), agora.second()};
}

void TPlataforma_qt::le_config_hora()
{
    // The short format is the numeric clock ("HH:mm"); the long one spells units
    // out in some languages ("H 'h' mm 'min' ss 's'") and has no usable separator.
    const QLocale local;
    config_hora_ = config_de_formato(local.timeFormat(QLocale::ShortFormat), local.amText(), local.pmText());
}

bool TPlataforma_qt::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the application's own event announces a new system setting; a
    // widget's LocaleChange follows its own setLocale().
    if (objeto == qApp && evento->type() == QEvent::LocaleChange)
        le_config_hora();
    // While the pointer is hidden its movements are the rotor's: they must not
    // act on the windows, where they would, for one, take the highlighted item
    // away from a menu opened from the keyboard.
    if (ponteiro_oculto_ && evento->type() == QEvent::MouseMove)
        return true;
    return QObject::eventFilter(objeto, evento);
}
