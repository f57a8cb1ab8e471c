# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""What the end-to-end tests share that needs no accessibility bus: waiting for
a state, ending helper processes, the rotor as real pointer motion.

VENTARA_ESCALA_PRAZOS multiplies every wait for a program that runs slower."""
import os
import subprocess
import sys
import threading
import time

INTERVALO_S = 0.05  # between two looks at a state being waited for
ESCALA_PRAZOS = float(os.environ.get('VENTARA_ESCALA_PRAZOS', '1'))


class Falha(AssertionError):
    """What the program showed differs from what was expected."""


def espera(le, aceita, prazo_s, o_que):
    """Reads le() until aceita() takes what it read; returns that value.

    The message on timeout names what was waited for and what was seen last."""
    prazo_s *= ESCALA_PRAZOS
    fim = time.monotonic() + prazo_s
    while True:
        valor = le()
        if aceita(valor):
            return valor
        if time.monotonic() > fim:
            raise Falha(f'{o_que}: not seen within {prazo_s:g} s; last seen {valor!r}')
        time.sleep(INTERVALO_S)


def termina(processo):
    """Asks a helper process to end, and kills it if it has not within 5 s."""
    if processo.poll() is not None:
        return
    processo.terminate()
    try:
        processo.wait(5)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.wait()


def move_xdotool(linhas):
    subprocess.run(['xdotool', 'mousemove_relative', '--', '0', str(linhas)])


class Rotor:
    """Keeps moving the real pointer down, rows at a time, like the wind rotor turning
    the mouse's wheel: with simula_rotor when given, else with move(linhas), by
    default xdotool's relative motion.

    As a context manager it stops on the way out."""

    def __init__(self, simula_rotor=None, linhas=100, periodo_ms=50, move=move_xdotool):
        self.linhas, self.periodo_ms = linhas, periodo_ms
        self.simula_rotor = simula_rotor
        self.move = move
        self.processo = None
        self.linha_de_passos = None
        self.parar = threading.Event()

    def __enter__(self):
        return self

    def __exit__(self, *excecao):
        self.para()

    def inicia(self):
        self.parar.clear()
        if self.simula_rotor:
            self.processo = subprocess.Popen(
                [self.simula_rotor, '-n', str(self.linhas), '-p', str(self.periodo_ms)])
        else:
            self.linha_de_passos = threading.Thread(target=self._passos, daemon=True)
            self.linha_de_passos.start()

    def _passos(self):
        proximo = time.monotonic()
        while not self.parar.is_set():
            self.move(self.linhas)
            proximo += self.periodo_ms / 1000
            self.parar.wait(max(0.0, proximo - time.monotonic()))

    def para(self):
        self.parar.set()
        if self.linha_de_passos is not None:
            self.linha_de_passos.join()
            self.linha_de_passos = None
        if self.processo is not None:
            termina(self.processo)
            self.processo = None


class Compositor:
    """A compositor the tests start for themselves, as a context manager: started
    on the way in, ended on the way out, its log on stderr when a test failed
    inside. The subclass names what its log holds (do_registro), writes the log
    to self.registro, and gives _inicia() and encerra(); it keeps its runtime
    folder in self.pasta and its Wayland socket's name or path in self.socket,
    and names the desktop it stands for (area_de_trabalho)."""

    do_registro = 'the compositor'
    area_de_trabalho = None

    def ambiente(self):
        """What a Wayland client of this session needs in its environment, and no
        X display to fall back on."""
        ambiente = dict(os.environ, XDG_RUNTIME_DIR=self.pasta, WAYLAND_DISPLAY=self.socket,
                        XDG_SESSION_TYPE='wayland', XDG_CURRENT_DESKTOP=self.area_de_trabalho)
        ambiente.pop('DISPLAY', None)
        return ambiente

    def __enter__(self):
        try:
            self._inicia()
        except BaseException:
            self.encerra()
            raise
        return self

    def __exit__(self, tipo, *excecao):
        if tipo is not None:
            self.mostra_registro()
        self.encerra()

    def le_registro(self):
        with open(self.registro, errors='replace') as f:
            return f.read()

    def mostra_registro(self):
        """The end of the log on stderr, for a test that failed in the session."""
        print(f'--- end of the log of {self.do_registro}:\n{self.le_registro()[-3000:]}', file=sys.stderr)
