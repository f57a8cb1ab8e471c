# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""Ventara frozen in the middle of a measurement (SIGSTOP for 7 s, then SIGCONT)
while a saturating rotor keeps turning: the interval it slept through was not
sampled, so it shows no speed but the notice, and never a speed below the
rotor's; the next whole interval reads the ceiling again.

Usage: tst_congelado.py VENTARA --rotor SIMULA_ROTOR
Run under its own X server and D-Bus session, with LC_ALL=C:
  xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- python3 tst_congelado.py ..."""
import argparse
import signal
import sys
import time

from externo import Falha, Programa, Rotor, entra, espera, pressiona
from tst_ponta_a_ponta import (AVALIACAO_S, CONSELHO, FOLGA_S, KMH, MS, NOS, PES, PICO, PRIMEIRAS_DO_ROTOR,
                               TETO, VELOCIDADES_TETO, Janela, confere_iguais, confere_uma_de, mostra,
                               passo, so_velocidades)

INTERROMPIDA = 'LEITURA INTERROMPIDA, AGUARDE'
# Longer than an interval: the evaluation it held back comes more than 500 ms late.
CONGELADO_S = 7.0


def congela(programa, duracao_s):
    programa.processo.send_signal(signal.SIGSTOP)
    try:
        time.sleep(duracao_s)
    finally:
        programa.processo.send_signal(signal.SIGCONT)


def verifica(ventara, simula_rotor):
    with Programa(ventara) as programa, Rotor(simula_rotor) as rotor:
        entra(programa, FOLGA_S, passo)
        janela = Janela(programa)
        rotor.inicia()
        pressiona(janela.botao('Iniciar Medição'))
        primeira = espera(janela.le, lambda l: l[KMH] != '', AVALIACAO_S + FOLGA_S, 'first evaluation')
        confere_uma_de(primeira, PRIMEIRAS_DO_ROTOR, 'first evaluation with the rotor turning')
        passo(f'first evaluation: {primeira[KMH]} km/h; SIGSTOP for {CONGELADO_S:g} s')

        congela(programa, CONGELADO_S)
        retomado = time.monotonic()
        passo('SIGCONT')
        # The first value may stay up until the program, awake, evaluates.
        espera(so_velocidades(janela.le, (primeira[KMH], *VELOCIDADES_TETO)),
               lambda l: l[CONSELHO] == INTERROMPIDA, AVALIACAO_S + FOLGA_S, f'the notice {INTERROMPIDA!r}')
        # Read again whole: the displays are read one by one, the evaluation may fall between two.
        confere_iguais(janela.le(), {KMH: '', MS: '', NOS: '', PES: '', CONSELHO: INTERROMPIDA,
                                     PICO: primeira[PICO]}, 'the interval the program slept through')
        passo(f'notice after {time.monotonic() - retomado:.1f} s, speeds empty, peak {primeira[PICO]}')

        espera(so_velocidades(janela.le, VELOCIDADES_TETO), lambda l: mostra(l, TETO),
               2 * AVALIACAO_S + FOLGA_S - (time.monotonic() - retomado), 'the ceiling again after the freeze')
        passo(f'ceiling again {time.monotonic() - retomado:.1f} s after SIGCONT, no speed below it')


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument('ventara')
    argumentos.add_argument('--rotor', required=True, help='simula_rotor')
    opcoes = argumentos.parse_args()
    try:
        verifica(opcoes.ventara, opcoes.rotor)
    except Falha as falha:
        print(f'FAIL after {time.monotonic() - INICIO:.1f} s: {falha}', file=sys.stderr)
        return 1
    print(f'tst_congelado: passed in {time.monotonic() - INICIO:.1f} s')
    return 0


INICIO = time.monotonic()

if __name__ == '__main__':
    sys.exit(main())
