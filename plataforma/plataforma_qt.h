// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// What the measurement's platforms on Qt 6 share: precise Qt timers, the local
// clock, the time format of the default locale and the pointer display counter.
// How the pointer is read, moved and hidden is each desktop's own: X11 in
// plataforma_x11.h, native Wayland in plataforma_wayland.h.
#pragma once

#include "medicao/medicao.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>

class QString;
class QTimer;

class TPlataforma_qt : public QObject, public TPlataforma, public TSensor {
    Q_OBJECT

public:
    // Lives within the lifetime of the QGuiApplication.
    explicit TPlataforma_qt(QObject* parent = nullptr);

    int passo_contador_cursor(bool subir) override;

    void habilita_timer(TTimer timer) override;
    void desabilita_timer(TTimer timer) override;
    bool timer_habilitado(TTimer timer) const override;
    void liga_timer(TTimer timer, std::function<void()> handler) override;

    std::int64_t relogio_ms() override;
    THora_local hora_local() override;
    TConfig_hora config_hora() override { return config_hora_; }

    bool ponteiro_oculto() const { return ponteiro_oculto_; }

protected:
    // What the desktop does besides the override cursor when the pointer is
    // hidden (true) or drawn again (false): after the override is set, before
    // it is restored.
    virtual void ponteiro_ocultado(bool oculto) = 0;
    // For each platform's destructor: by the time the base's runs, the
    // platform's own part that hid the pointer is gone.
    void mostra_ponteiro_oculto();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QTimer* timer_de(TTimer timer) const { return timers_[static_cast<int>(timer)]; }
    QTimer* cria_timer(const char* nome, int intervalo_ms, TTimer timer);
    void oculta_ponteiro(bool ocultar);
    void le_config_hora();

    int contador_cursor_ = 0;
    bool ponteiro_oculto_ = false;
    std::array<std::function<void()>, 2> handlers_;
    std::array<QTimer*, 2> timers_;
    TConfig_hora config_hora_;
};

// The time settings that a locale's time format and AM/PM texts imply, e.g.
// "h:mm:ss AP" -> separator ":", 12-hour clock, no leading zero, designator after.
// What the format does not tell is left empty.
TConfig_hora config_de_formato(const QString& formato, const QString& am, const QString& pm);
