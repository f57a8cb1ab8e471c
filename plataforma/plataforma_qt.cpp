#include "plataforma_qt.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

// A piece of a time format: a field (h, H, m, s, z, a or A with its p, t) with
// its number of letters, or literal text.
struct TPeca {
    QChar campo;  // null for literal text
    qsizetype letras = 0;
    QString texto;
};

// Splits a time format as QTime::toString reads it: a run of one field letter
// is one field; text between single quotes, and any other character, is literal.
QList<TPeca> pecas_de(const QString& formato)
{
    static const QString letras_de_campo = QStringLiteral("hHmszaAt");
    QList<TPeca> pecas;
    const auto literal = [&pecas](QChar c) {
        if (pecas.isEmpty() || !pecas.back().campo.isNull())
            pecas.append(TPeca{});
        pecas.back().texto += c;
    };
    const qsizetype n = formato.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = formato[i];
        if (c == u'\'') {
            ++i;
            if (i < n && formato[i] == u'\'') {  // '' outside quotes is one quote
                literal(c);
                ++i;
                continue;
            }
            for (; i < n; ++i) {
                if (formato[i] != u'\'') {
                    literal(formato[i]);
                } else if (i + 1 < n && formato[i + 1] == u'\'') {
                    literal(c);
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else if (letras_de_campo.contains(c)) {
            qsizetype fim = i + 1;
            if (c == u'a' || c == u'A') {
                if (fim < n && (formato[fim] == u'p' || formato[fim] == u'P'))
                    ++fim;
            } else {
                while (fim < n && formato[fim] == c)
                    ++fim;
            }
            pecas.append(TPeca{c, fim - i, {}});
            i = fim;
        } else {
            literal(c);
            ++i;
        }
    }
    return pecas;
}

}  // namespace

TConfig_hora config_de_formato(const QString& formato, const QString& am, const QString& pm)
{
    TConfig_hora config;
    if (!am.isEmpty())
        config.designador_am = am.toStdString();
    if (!pm.isEmpty())
        config.designador_pm = pm.toStdString();

    const QList<TPeca> pecas = pecas_de(formato);
    const auto hora = std::find_if(pecas.begin(), pecas.end(),
                                   [](const TPeca& p) { return p.campo == u'h' || p.campo == u'H'; });
    if (hora == pecas.end())
        return config;
    const auto designador = std::find_if(pecas.begin(), pecas.end(),
                                         [](const TPeca& p) { return p.campo == u'a' || p.campo == u'A'; });
    config.relogio_24h = designador == pecas.end();
    config.zero_hora = hora->letras >= 2;
    config.designador_antes = designador < hora;

    auto seguinte = std::next(hora);
    QString separador;
    if (seguinte != pecas.end() && seguinte->campo.isNull())
        separador = (seguinte++)->texto;
    if (seguinte != pecas.end() && seguinte->campo == u'm')
        config.separador = separador.toStdString();
    return config;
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
