# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2003, 2026 Equipe Ventara
"""Ventara used from outside, as a person would: enter, measure a turning rotor and
a still one, stop, and leave through the exit question. Every window stands
centred on the screen, and the question offers "Yes" left of "No".

Usage: tst_ponta_a_ponta.py VENTARA [--rotor SIMULA_ROTOR] [--gerenciador openbox|xfwm4]
Run under its own X server and D-Bus session, with LC_ALL=C for a 24-hour clock:
  xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- python3 tst_ponta_a_ponta.py ...
With a window manager, started before the program, the windows are centred by
their frames, and the manager's close requests are tried too: on the measurement
window it asks the question, on the entry window it ends the program at once.
With VENTARA_RETRATOS=<dir> it saves screenshots of the entry window, the first
evaluation and the exit question there."""
import argparse
import contextlib
import re
import subprocess
import sys
import time

import pyatspi

from desktop_x11 import GERENCIADORES, Gerenciador, confere_centrada, janela_mostrada, tamanho_da_tela
from externo import Falha, Programa, Rotor, abre_sobre, entra, espera, mostrando, percorre, pressiona, retrata, texto

# The displays, by their accessible descriptions.
KMH = 'Velocidade do vento em km/h'
PICO = 'Maior pico registrado'
CONSELHO = 'Conselho de decolagem'
MS = 'Metros por segundo'
NOS = 'Nós'
PES = 'Pés por minuto'
HORA = 'Hora do sistema'

AVALIACAO_S = 5.0
FOLGA_S = 3.0  # for a loaded machine: ticks late, AT-SPI slow to answer


def avaliacao(kmh, ms, nos, pes, conselho):
    """An evaluation's displays, with the peak it leaves when it is the highest."""
    return {KMH: kmh, MS: ms, NOS: nos, PES: pes, CONSELHO: conselho, PICO: kmh}


# A rotor that pulses at every sample (100 rows per 50 ms) is faster than the
# sensor can tell: an interval of it is the ceiling, a lower bound.
ACIMA_DO_LIMITE = 'VENTO ACIMA DO LIMITE DO SENSOR'
TETO = avaliacao('18+', '5.0+', '9.7192+', '984.25+', ACIMA_DO_LIMITE)
# The first interval after a start: its first sample may come before the rotor
# moved (24 of 25 samples pulsed, an exact 17), or it reads the ceiling.
PRIMEIRAS_DO_ROTOR = [avaliacao('17', '4.7', '9.1793', '929.57', 'ÓTIMO VENTO, FAÇA UM BOM VÔO'),
                      avaliacao('17+', '4.7+', '9.1793+', '929.57+', ACIMA_DO_LIMITE),
                      TETO]
# The speeds a saturating rotor may show once it turned a whole interval.
VELOCIDADES_TETO = ('17+', '18+')
SEM_PULSOS = {KMH: '0', MS: '0.0', NOS: '0.0000', PES: '0.00',
              CONSELHO: 'POUCO VENTO PARA DECOLAR', PICO: '18+'}
PARADO = {KMH: '', MS: '', NOS: '', PES: '', CONSELHO: '', PICO: '18+', HORA: ''}


def passo(mensagem):
    print(f'[{time.monotonic() - INICIO:6.2f} s] {mensagem}', flush=True)


def confere_iguais(visto, esperado, quando):
    diferentes = {d: (visto[d], esperado[d]) for d in esperado if visto[d] != esperado[d]}
    if diferentes:
        linhas = '\n'.join(f'  {d}: {v!r}, expected {e!r}' for d, (v, e) in diferentes.items())
        raise Falha(f'{quando}:\n{linhas}')


def mostra(visto, esperado):
    """Whether the displays in esperado show what it holds."""
    return all(visto[d] == esperado[d] for d in esperado)


def confere_uma_de(visto, opcoes, quando):
    """visto is one of the evaluations in opcoes, the one of its km/h."""
    esperado = next((o for o in opcoes if o[KMH] == visto[KMH]), None)
    if esperado is None:
        raise Falha(f'{quando}: km/h {visto[KMH]!r}, expected one of {[o[KMH] for o in opcoes]}')
    confere_iguais(visto, esperado, quando)


def so_velocidades(le, velocidades):
    """le() that fails at once when km/h shows a speed outside velocidades
    ('' always passes): a wrong reading fails even if the right one follows."""
    def le_conferindo():
        leitura = le()
        if leitura[KMH] not in ('', *velocidades):
            raise Falha(f'km/h showed {leitura[KMH]!r}, expected only {velocidades}; all displays: {leitura}')
        return leitura
    return le_conferindo


class Janela:
    """The measurement window's displays and buttons, as AT-SPI shows them."""

    def __init__(self, programa):
        self.programa = programa
        self.mostradores = {d: programa.por_descricao(d) for d in (KMH, PICO, CONSELHO, MS, NOS, PES, HORA)}

    def le(self):
        return {d: texto(a) for d, a in self.mostradores.items()}

    def botao(self, nome):
        return self.programa.por_nome(pyatspi.ROLE_PUSH_BUTTON, nome)


def entra_pelas_molduras(programa):
    """Enters as a person does; the entry window, borderless, is its own outer
    frame and stands exactly centred, the measurement window centred by its frame."""
    entrada = programa.por_nome(pyatspi.ROLE_IMAGE, 'ENTRAR').parent
    caixa = entrada.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    largura, altura = tamanho_da_tela()
    if (caixa.x, caixa.y) != ((largura - caixa.width) // 2, (altura - caixa.height) // 2):
        raise Falha(f'entry window at {caixa.x},{caixa.y}, not centred on the {largura}x{altura} screen')
    entra(programa, FOLGA_S, passo)
    confere_centrada('Ventara', 1)
    passo('measurement window centred by its frame')


def confere_hora(janela):
    hora = espera(lambda: texto(janela.mostradores[HORA]), lambda t: t != '', 1 + FOLGA_S,
                  'clock text after the start')
    agora = time.localtime()
    achado = re.fullmatch(r'(\d\d):(\d\d):(\d\d)', hora)
    if not achado:
        raise Falha(f'clock shows {hora!r}, expected HH:MM:SS')
    h, m, s = map(int, achado.groups())
    diferenca = (agora.tm_hour * 3600 + agora.tm_min * 60 + agora.tm_sec - (h * 3600 + m * 60 + s)) % 86400
    if min(diferenca, 86400 - diferenca) > 2:
        raise Falha(f'clock shows {hora}, the local time is {time.strftime("%H:%M:%S", agora)}')
    passo(f'clock shows {hora}')


def sobre_pelo_teclado(programa):
    """The pointer is hidden and the rotor keeps moving it: the menus still answer the keyboard."""
    # The rotor moves the pointer several times while the menu is open.
    ok = abre_sobre(programa, FOLGA_S, lambda: time.sleep(0.3))
    confere_centrada('Sobre', 1)
    pressiona(ok)
    espera(lambda: mostrando(ok), lambda m: not m, FOLGA_S, 'About window hidden by "OK"')
    passo('Alt+J, Enter opened "Sobre" with the rotor turning; "OK" closed it')


def mede(janela, rotor):
    inicio = janela.botao('Iniciar Medição')
    rotor.inicia()
    pressiona(inicio)
    passo('started with the rotor turning')
    confere_hora(janela)

    espera(lambda: texto(janela.mostradores[KMH]), lambda t: t != '', AVALIACAO_S + FOLGA_S,
           'first evaluation')
    primeira, vista_em = janela.le(), time.monotonic()
    confere_uma_de(primeira, PRIMEIRAS_DO_ROTOR, 'first evaluation with the rotor turning')
    passo(f'first evaluation: {primeira[KMH]} km/h')
    retrata('medicao')
    sobre_pelo_teclado(janela.programa)

    # The first interval's value stays up until the second, a whole one, replaces it
    # an interval later; read after that, as the two may show the same.
    segunda = vista_em + AVALIACAO_S + 0.5
    espera(so_velocidades(janela.le, (primeira[KMH], '18+')),
           lambda v: time.monotonic() > segunda and mostra(v, TETO), AVALIACAO_S + FOLGA_S,
           'the ceiling of a whole interval with the rotor turning')
    passo('second evaluation: the ceiling, 18+ km/h')

    # The evaluation under way when the rotor stops may still hold a few pulses.
    rotor.para()
    espera(lambda: texto(janela.mostradores[KMH]), lambda t: t == '0', 2 * AVALIACAO_S + FOLGA_S,
           'an evaluation of 0 km/h with the rotor still')
    confere_iguais(janela.le(), SEM_PULSOS, 'evaluation with the rotor still')
    passo('rotor still: 0 km/h, peak stays 18+')

    pressiona(janela.botao('Parar Medição'))
    espera(janela.le, lambda v: v == PARADO, FOLGA_S, 'every display but the peak emptied by the stop')
    passo('stopped: displays empty, peak 18+')


def pergunta_de_saida(programa, centrada=True):
    """The exit question once shown, Yes left of No, centred by its frame where
    the program can place it (X11); returns its two buttons."""
    pergunta = programa.acha(lambda a: a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                             and a.name == 'Confirm' and mostrando(a), FOLGA_S, 'exit question "Confirm"')
    mensagem = 'Deseja encerrar o aplicativo e sair?'
    if not any(a.name == mensagem for a in percorre(pergunta)):
        raise Falha(f'the exit question does not read {mensagem!r}')
    botoes = {a.name: a for a in percorre(pergunta) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    if set(botoes) != {'Yes', 'No'}:
        raise Falha(f'the exit question offers {sorted(botoes)}, expected Yes and No')
    sim, nao = (botoes[b].queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for b in ('Yes', 'No'))
    if sim.x + sim.width > nao.x:
        raise Falha(f'"Yes" (x {sim.x}) is not left of "No" (x {nao.x})')
    if centrada:
        confere_centrada('Confirm', 1)
    return botoes['Yes'], botoes['No']


def fecha_pelo_gerenciador(janela):
    """The window manager's close request, as its close command sends it."""
    subprocess.run(['wmctrl', '-i', '-c', hex(janela)], check=True)


def fechar_pergunta(programa, janela):
    """Closing the measurement window through the window manager asks; No keeps it."""
    fecha_pelo_gerenciador(janela_mostrada('Ventara'))
    _, nao = pergunta_de_saida(programa)
    pressiona(nao)
    espera(lambda: janela_mostrada('Confirm'), lambda j: j is None, FOLGA_S, 'exit question gone after "No"')
    if not mostrando(programa.por_nome(pyatspi.ROLE_FRAME, 'Ventara')):
        raise Falha('the measurement window is gone after "No"')
    passo('window manager close asked the question; "No" kept the window')


def fecha_entrada(ventara):
    """Closing the entry window through the window manager ends the program at once."""
    with Programa(ventara) as programa:
        programa.por_nome(pyatspi.ROLE_IMAGE, 'ENTRAR')
        fecha_pelo_gerenciador(janela_mostrada(pid=programa.processo.pid))
        status = programa.espera_fim(FOLGA_S)
    if status != 0:
        raise Falha(f'the program ended with status {status} after its entry window was closed, expected 0')
    passo('window manager close of the entry window ended the program with status 0')


def sai(programa, janela, retrata=retrata, centrada=True):
    """Leaves by "Sair" and "Yes"; retrata is the screenshot of the display the
    program runs on, centrada whether the question must stand centred (X11)."""
    pressiona(janela.botao('Sair'))
    sim, _ = pergunta_de_saida(programa, centrada)
    passo('exit question shown, "Yes" left of "No"')
    retrata('pergunta')
    pressiona(sim)
    status = programa.espera_fim(FOLGA_S)
    if status != 0:
        raise Falha(f'the program ended with status {status} after "Yes", expected 0')
    passo('"Yes" ended the program with status 0')


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument('ventara')
    argumentos.add_argument('--rotor', help='simula_rotor; xdotool moves the pointer without it')
    argumentos.add_argument('--gerenciador', choices=sorted(GERENCIADORES),
                            help='window manager to run the program under')
    opcoes = argumentos.parse_args()
    try:
        with contextlib.ExitStack() as pilha:
            if opcoes.gerenciador:
                pilha.enter_context(Gerenciador(opcoes.gerenciador))
                passo(f'{opcoes.gerenciador} manages the screen')
                fecha_entrada(opcoes.ventara)
            programa = pilha.enter_context(Programa(opcoes.ventara))
            rotor = pilha.enter_context(Rotor(opcoes.rotor))
            entra_pelas_molduras(programa)
            janela = Janela(programa)
            confere_iguais(janela.le(), dict.fromkeys(PARADO, ''), 'measurement window first shown')
            if opcoes.gerenciador:
                fechar_pergunta(programa, janela)
            mede(janela, rotor)
            sai(programa, janela)
    except Falha as falha:
        print(f'FAIL after {time.monotonic() - INICIO:.1f} s: {falha}', file=sys.stderr)
        return 1
    print('tst_ponta_a_ponta: every step passed')
    return 0


INICIO = time.monotonic()

if __name__ == '__main__':
    sys.exit(main())
