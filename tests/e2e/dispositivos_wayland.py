# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""The virtual mouse and keyboard of a headless sway or KWin session, through
the tests' own client (dispositivos_wayland: wlroots' virtual devices, or KWin's
fake input), with the calls of sessao_mutter.DispositivosVirtuais. Each session
adds how it takes frames of its output."""
import subprocess
import time

from comum import Falha, termina

TECLA_S = 0.03  # between two key events, at a typist's pace
CLIQUE_S = 0.1  # between a motion and a press, and a press and its release
BOTAO_ESQUERDO = 272  # BTN_LEFT of linux/input-event-codes.h
# Evdev codes of the keys the tests press, by the names xdotool gives them.
TECLAS = {'alt': 56, 'ctrl': 29, 'shift': 42, 'Return': 28, 'Escape': 1, 'Tab': 15, 'Left': 105,
          'Right': 106, 'space': 57}
for primeira, fileira in ((16, 'qwertyuiop'), (30, 'asdfghjkl'), (44, 'zxcvbnm')):
    TECLAS.update((letra, primeira + i) for i, letra in enumerate(fileira))


class ClienteDispositivos:
    """The client on the session's output of largura x altura; ends with the context."""

    def __init__(self, sessao, cliente, largura, altura):
        self.sessao = sessao
        self.cliente = subprocess.Popen([cliente, str(largura), str(altura)], env=sessao.ambiente(),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def __enter__(self):
        return self

    def __exit__(self, *excecao):
        self.fecha()

    def fecha(self):
        if self.cliente.poll() is None:
            self.cliente.stdin.close()
        termina(self.cliente)

    def _manda(self, *comando):
        """One command to the client; returns once the compositor has taken it."""
        try:
            self.cliente.stdin.write(' '.join(map(str, comando)) + '\n')
            resposta = self.cliente.stdout.readline()
        except BrokenPipeError:
            resposta = ''
        if resposta != 'ok\n':
            raise Falha(f'the virtual devices did not take {comando} (status {self.cliente.poll()})')

    def move_relativo(self, dx, dy):
        self._manda('r', dx, dy)

    def move_para(self, x, y):
        self._manda('a', x, y)

    def botao(self, pressionado, botao=BOTAO_ESQUERDO):
        self._manda('b', botao, int(pressionado))

    def clica_em(self, x, y):
        self.move_para(x, y)
        for pressionado in (True, False):
            time.sleep(CLIQUE_S)
            self.botao(pressionado)

    def tecla(self, nome):
        """A key combination as xdotool names it, e.g. 'alt+i'."""
        codigos = [TECLAS[parte] for parte in nome.split('+')]
        for pressionado, ordem in ((1, codigos), (0, reversed(codigos))):
            for codigo in ordem:
                self._manda('t', codigo, pressionado)
                time.sleep(TECLA_S)
