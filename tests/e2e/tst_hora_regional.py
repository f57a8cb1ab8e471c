# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""The clock of a measurement shown whole in its box under regional formats longer
than the 24-hour one: every character the program draws lies inside the clock's
box, as AT-SPI reports them (en_US "4:52:55 AM", ar_EG right to left, ko_KR
with the designator first).

Usage: tst_hora_regional.py VENTARA, under its own X server and D-Bus session.
Each locale is compiled for the run into a temporary folder (localedef, LOCPATH),
so the machine needs the locale sources of Debian's `locales`, not the locale
itself, and no root."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

from externo import Falha, Programa, entra, espera, pressiona, texto
from tst_ponta_a_ponta import FOLGA_S, HORA, Janela, passo

# Locale, and the clock's text in it: digits, separators and the designator where
# it goes. Korean writes the designator first; drawn in whatever font has Hangul,
# or as boxes where none is installed, its characters take their room all the same.
CASOS = [
    ('en_US.UTF-8', r'\d{1,2}:\d\d:\d\d [AP]M'),
    ('ar_EG.UTF-8', r'\d{1,2}:\d\d:\d\d [صم]'),
    ('ko_KR.UTF-8', r'(오전|오후) \d{1,2}:\d\d:\d\d'),
]


def compila_locale(pasta, nome):
    idioma, codificacao = nome.split('.')
    subprocess.run(['localedef', '-i', idioma, '-f', codificacao, os.path.join(pasta, nome)], check=True,
                   stdout=subprocess.DEVNULL)


def fora_da_caixa(campo):
    """The characters of the edit box's text drawn outside its box, as
    (character, x, y, width, height)."""
    caixa = campo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    conteudo = campo.queryText()
    fora = []
    for i in range(conteudo.characterCount):
        x, y, largura, altura = conteudo.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
        if x < caixa.x or y < caixa.y or x + largura > caixa.x + caixa.width or y + altura > caixa.y + caixa.height:
            fora.append((conteudo.getText(i, i + 1), x, y, largura, altura))
    return fora, (caixa.x, caixa.y, caixa.width, caixa.height)


def confere_hora(ventara, pasta, nome, formato):
    ambiente = dict(os.environ, LC_ALL=nome, LOCPATH=pasta)
    with Programa(ventara, ambiente=ambiente) as programa:
        entra(programa, FOLGA_S)
        janela = Janela(programa)
        pressiona(janela.botao('Iniciar Medição'))
        campo = janela.mostradores[HORA]
        hora = espera(lambda: texto(campo), lambda t: t != '', 1 + FOLGA_S, f'clock text under {nome}')
        if not re.fullmatch(formato, hora):
            raise Falha(f'under {nome} the clock shows {hora!r}, expected the form {formato}')
        # A text that no longer fits has scrolled its first characters away, or runs past the right edge.
        fora, caixa = fora_da_caixa(campo)
        if fora:
            raise Falha(f'under {nome} the clock {hora!r} is drawn outside its box {caixa}: {fora}')
        passo(f'{nome}: the clock {hora!r} lies whole inside its box {caixa}')


def main():
    inicio = time.monotonic()
    falhas = []
    with tempfile.TemporaryDirectory(prefix='ventara_locales_') as pasta:
        for nome, formato in CASOS:
            try:
                compila_locale(pasta, nome)
                confere_hora(sys.argv[1], pasta, nome, formato)
            except Falha as falha:
                falhas.append(str(falha))
    for falha in falhas:
        print(f'FAIL: {falha}', file=sys.stderr)
    print(f'tst_hora_regional: {len(CASOS) - len(falhas)} of {len(CASOS)} passed in {time.monotonic() - inicio:.1f} s')
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
