# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""The Windows installer that cpack makes, under Wine: it installs silently (/S)
into Program Files with a Start-menu entry and an uninstaller, the installed
program starts and shows its title card (Alt+F4 on it ends the program with
status 0), and the uninstaller removes it all.

Usage: tst_instalador_win32.py WINE_TESTE PREFIX CPACK BUILD_FOLDER LE_JANELAS.EXE
Run under an X server of its own (xvfb-run)."""
import argparse
import os
import subprocess
import sys
import tempfile

from comum import Falha, espera, termina
from desktop_x11 import Gerenciador
from tst_ponta_a_ponta_win32 import INICIO_S, Leitor

PRAZO_S = 10.0


def existe(caminho):
    return os.path.exists(caminho)


def main():
    argumentos = argparse.ArgumentParser()
    for nome in ('wine_teste', 'prefixo', 'cpack', 'build', 'le_janelas'):
        argumentos.add_argument(nome)
    opcoes = argumentos.parse_args()
    wine = [opcoes.wine_teste, opcoes.prefixo]
    pasta = os.path.join(opcoes.prefixo, 'drive_c', 'Program Files', 'Ventara')
    programa = os.path.join(pasta, 'ventara.exe')
    atalho = os.path.join(opcoes.prefixo, 'drive_c', 'ProgramData', 'Microsoft', 'Windows', 'Start Menu',
                          'Programs', 'TCC Ventara', 'TCC Ventara.lnk')
    try:
        with tempfile.TemporaryDirectory() as saida:
            subprocess.run([opcoes.cpack, '-G', 'NSIS', '-B', saida], cwd=opcoes.build, check=True,
                           stdout=subprocess.DEVNULL)
            instalador, = [os.path.join(saida, n) for n in os.listdir(saida) if n.endswith('.exe')]
            print(f'installer: {os.path.getsize(instalador)} bytes')
            # Wine ends with status 0 even when it cannot run an installer: the files tell.
            subprocess.run([*wine, instalador, '/S'], check=True)
        for caminho in (programa, os.path.join(pasta, 'Uninstall.exe'), atalho):
            espera(lambda: existe(caminho), bool, PRAZO_S, f'{caminho} installed')
        print('installed silently: program, uninstaller, Start-menu entry')

        with Gerenciador('openbox'), Leitor(wine, opcoes.le_janelas) as leitor:
            processo = subprocess.Popen([*wine, programa])
            try:
                espera(lambda: leitor.janela('TForm_entrada'), lambda j: j is not None, INICIO_S,
                       'title card of the installed program')
                subprocess.run(['xdotool', 'key', 'alt+F4'], check=True)
                status = processo.wait(PRAZO_S)
            except subprocess.TimeoutExpired:
                raise Falha('the installed program still runs after Alt+F4 on its title card') from None
            finally:
                termina(processo)
        if status != 0:
            raise Falha(f'the installed program ended with status {status}')
        print('the installed program showed its title card and ended with status 0')

        subprocess.run([*wine, os.path.join(pasta, 'Uninstall.exe'), '/S'], check=True)
        espera(lambda: existe(programa) or existe(atalho), lambda v: not v, PRAZO_S, 'program and entry removed')
        print('uninstalled silently')
    except Falha as falha:
        print(f'FAIL: {falha}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
