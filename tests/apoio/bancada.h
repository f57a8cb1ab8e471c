// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
// The core's test bench: displays that keep what is written to them, and a
// measurement session wired to the virtual-time platform.
#pragma once

#include "medicao/sessao.h"
#include "plataforma/plataforma_falsa.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Displays that keep their texts and the order in which they were written.
class TDisplays_falsos : public TDisplays {
public:
    void escreve(TDisplay display, const std::string& texto) override
    {
        textos[display] = texto;
        escritas.push_back(display);
    }
    std::string texto(TDisplay display) const
    {
        const auto it = textos.find(display);
        return it == textos.end() ? std::string{} : it->second;
    }

    std::map<TDisplay, std::string> textos;
    std::vector<TDisplay> escritas;
};

// A session wired to a fake platform, its timers bound to its handlers.
struct TBancada {
    TBancada()
    {
        plataforma.liga_timer(TTimer::Timer1, [this] { sessao.Timer1Timer(); });
        plataforma.liga_timer(TTimer::Timer2, [this] { sessao.Timer2Timer(); });
    }
    // A start that the sensor allows.
    void inicia()
    {
        if (sessao.btn_inicia_medicaoClick() != TSessao_medicao::TInicio::medindo)
            throw std::logic_error("the session refused to start");
    }
    TEstado_medicao estado;
    TPlataforma_falsa plataforma;
    TDisplays_falsos displays;
    TSessao_medicao sessao{estado, plataforma, plataforma, displays};
};
