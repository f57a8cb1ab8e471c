# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""One Ventara per user and display: a second start on the same X display (named
":N.0" where the first runs on ":N") brings the running measurement window in
front of its About window, makes it the active window and ends with status 0,
without a window or an AT-SPI application of its own. On another display the
program starts as usual.

Usage: tst_instancia_unica.py VENTARA
Run under its own X server and D-Bus session, with openbox started by the test:
  xvfb-run -a -s "-noreset -screen 0 1024x768x24" dbus-run-session -- python3 tst_instancia_unica.py ..."""
import contextlib
import os
import subprocess
import sys
import time

import pyatspi

from desktop_x11 import Gerenciador, janela_mostrada, propriedade
from externo import Falha, Programa, abre_sobre, aplicacao_do_processo, entra, espera

PRAZO_S = 3.0  # for the second start to end, and for a window to come forward


def passo(mensagem):
    print(f'[{time.monotonic() - INICIO:6.2f} s] {mensagem}', flush=True)


def ambiente_do_programa(**mudancas):
    """The environment Programa starts the program in, changed by mudancas."""
    return dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb', **mudancas)


def empilhamento():
    """The managed windows, bottom to top, as the window manager stacks them."""
    return [int(janela, 16) for janela in propriedade(None, '_NET_CLIENT_LIST_STACKING') or []]


def janela_ativa():
    ativa = propriedade(None, '_NET_ACTIVE_WINDOW')
    return int(ativa[0], 16) if ativa else None


def segunda_partida(ventara):
    """Starts the program again on the same display, named with its screen, and
    watches while it runs that it shows nothing; returns its status and stderr."""
    segunda = subprocess.Popen([ventara], env=ambiente_do_programa(DISPLAY=os.environ['DISPLAY'] + '.0'),
                               stderr=subprocess.PIPE, text=True)
    fim = time.monotonic() + PRAZO_S
    while segunda.poll() is None and time.monotonic() < fim:
        if janela_mostrada(pid=segunda.pid) is not None or aplicacao_do_processo(segunda.pid) is not None:
            segunda.kill()
            raise Falha('the second start shows a window or an application of its own')
        time.sleep(0.02)
    try:
        _, erros = segunda.communicate(timeout=max(0.0, fim - time.monotonic()))
    except subprocess.TimeoutExpired:
        segunda.kill()
        segunda.wait()
        raise Falha(f'the second start still runs {PRAZO_S:g} s later') from None
    return segunda.returncode, erros


def traz_a_primeira(ventara):
    with Programa(ventara) as programa:
        entra(programa, PRAZO_S, passo)
        principal = janela_mostrada('Ventara')
        abre_sobre(programa, PRAZO_S)
        sobre = espera(lambda: janela_mostrada('Sobre'), lambda j: j is not None, PRAZO_S, 'About window mapped')
        espera(janela_ativa, lambda j: j == sobre, PRAZO_S, 'About window active')
        passo('About window open and active over the measurement window')

        inicio = time.monotonic()
        status, erros = segunda_partida(ventara)
        if status != 0 or erros:
            raise Falha(f'the second start ended with status {status} and stderr {erros!r}, expected 0 and none')
        passo(f'second start ended with status 0 in {time.monotonic() - inicio:.2f} s, no window of its own')

        espera(janela_ativa, lambda j: j == principal, PRAZO_S, 'measurement window active after the second start')
        pilha = empilhamento()
        if pilha.index(principal) < pilha.index(sobre):
            raise Falha(f'the measurement window {principal:#x} stands below the About window {sobre:#x}: {pilha}')
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == programa.aplicacao.name]
        if len(apps) != 1:
            raise Falha(f'{len(apps)} applications named {programa.aplicacao.name!r} on the AT-SPI desktop')
        passo('measurement window active and above the About window; one application on AT-SPI')

        outro_display(ventara)


@contextlib.contextmanager
def xvfb_livre():
    """An Xvfb on a display number of its own choice; yields its DISPLAY name."""
    leitura, escrita = os.pipe()
    servidor = subprocess.Popen(['Xvfb', '-displayfd', str(escrita), '-noreset', '-screen', '0', '800x600x24'],
                                pass_fds=(escrita,), stderr=subprocess.DEVNULL)
    os.close(escrita)
    try:
        with os.fdopen(leitura) as numero:
            yield ':' + numero.readline().strip()
    finally:
        servidor.terminate()
        servidor.wait()


def outro_display(ventara):
    """While the first runs, a start on another X display builds its windows and stays."""
    with xvfb_livre() as display, Programa(ventara, ambiente=dict(os.environ, DISPLAY=display)) as outro:
        if outro.processo.poll() is not None:
            raise Falha(f'the start on display {display} ended with status {outro.processo.returncode}')
        passo(f'a start on display {display} runs with its own windows')


def main():
    try:
        with Gerenciador('openbox'):
            traz_a_primeira(sys.argv[1])
    except Falha as falha:
        print(f'FAIL after {time.monotonic() - INICIO:.1f} s: {falha}', file=sys.stderr)
        return 1
    print(f'tst_instancia_unica: every step passed in {time.monotonic() - INICIO:.1f} s')
    return 0


INICIO = time.monotonic()

if __name__ == '__main__':
    sys.exit(main())
